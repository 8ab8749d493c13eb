// SPDX-License-Identifier: MIT
#include "picturefile.h"

#include "recipe.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturefile {

namespace {

// 96 dots per inch, the resolution a picture file states; never the screen's,
// which would make the same picture's files differ from machine to machine.
constexpr int DotsPerMeter = 3780;
// PNG is written with zlib's fastest level, 1 (Qt's quality q selects level
// (100 - q) * 9 / 91, so 85). The noise in a shading leaves little for the
// slower levels to find: at roughness 20 it is 4 to 6 times quicker than the
// default level and no larger (100 KB against 107 KB). A smooth picture
// (roughness 0) takes 31 KB instead of 4 KB.
constexpr int PngQuality = 85;

// The text chunks a PNG carries, and the largest picture file read back.
constexpr char SoftwareKey[] = "Software";
constexpr char RecipeKey[] = "Recipe";
constexpr qint64 MaxFileSize = 64 << 20;

QString software()
{
    return QStringLiteral("vellumor " VELLUMOR_VERSION);
}

// Binary PPM, written here rather than by Qt so that it can carry comments:
// "P6", the comments, width and height, the largest value, then the rows.
QByteArray encodePpm(const QImage &picture, const std::string &recipe)
{
    QByteArray bytes = "P6\n# " + software().toUtf8() + '\n';
    if (!recipe.empty())
        bytes += "# " + QByteArray::fromStdString(recipe) + '\n';
    bytes += QByteArray::number(picture.width()) + ' ' + QByteArray::number(picture.height())
            + "\n255\n";
    for (int y = 0; y < picture.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(picture.constScanLine(y)),
                     qsizetype(3) * picture.width());
    return bytes;
}

// Reads a binary PPM with a maximum of 255, the kind written above; a
// comment that is a recipe is the picture's.
ReadPicture readPpm(const QByteArray &bytes)
{
    ReadPicture result;
    qsizetype at = 2;
    std::optional<std::string> recipe;
    // The header's three numbers, each after white space and comments.
    const auto number = [&]() -> std::optional<int> {
        while (at < bytes.size()) {
            const char c = bytes.at(at);
            if (c == '#') {
                const qsizetype end = bytes.indexOf('\n', at);
                const QByteArray comment =
                        bytes.mid(at + 1, (end < 0 ? bytes.size() : end) - at - 1).trimmed();
                if (comment.startsWith("--shade"))
                    recipe = comment.toStdString();
                at = end < 0 ? bytes.size() : end + 1;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++at;
            } else {
                break;
            }
        }
        qsizetype end = at;
        while (end < bytes.size() && end - at < 6 && std::isdigit(uchar(bytes.at(end))))
            ++end;
        bool ok = false;
        const int value = bytes.mid(at, end - at).toInt(&ok);
        at = end;
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    const std::optional<int> width = number();
    const std::optional<int> height = number();
    const std::optional<int> maximum = number();
    if (!width || !height || !maximum || *width <= 0 || *height <= 0 || *maximum != 255
        || at >= bytes.size()) {
        result.error = "not a PPM picture of 8-bit colours";
        return result;
    }
    ++at; // the one white space before the rows
    const qsizetype rowSize = qsizetype(3) * *width;
    if (bytes.size() - at < rowSize * *height) {
        result.error = "the PPM picture is cut short";
        return result;
    }
    QImage picture(*width, *height, QImage::Format_RGB888);
    for (int y = 0; y < *height; ++y)
        std::memcpy(picture.scanLine(y), bytes.constData() + at + y * rowSize, rowSize);
    result.picture = picture;
    result.recipe = recipe;
    return result;
}

// A temporary file's name: short, so that a file whose own name is as long as
// the file system allows can still be replaced.
constexpr char TemporaryPrefix[] = ".vellumor-";
constexpr int TemporaryTries = 100;

bool fail(int error, QString *reason)
{
    *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a path names once every symbolic link is followed.
QByteArray resolved(const QByteArray &path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : path;
}

bool closeChecked(int fd, QString *reason)
{
    // After close() the descriptor is gone even when it reports an error.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno, reason);
    return true;
}

bool writeInPlace(const QByteArray &bytes, const QByteArray &path, QString *reason)
{
    const int fd =
            ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno, reason);
    if (!writeAll(fd, bytes, reason)) {
        ::close(fd);
        return false;
    }
    return closeChecked(fd, reason);
}

// Makes a new file beside `path` and returns its descriptor, or -1 with errno set.
int createTemporary(const QByteArray &path, QByteArray *temporary)
{
    const QByteArray folder = folderOf(path);
    for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
        *temporary = folder + '/' + TemporaryPrefix
                + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Made with the usual permissions, as a new file of the user's would be.
        const int fd = ::open(temporary->constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The replacement keeps the file's permissions and, where allowed, its owner.
bool keepAttributes(int fd, const struct stat &existing, QString *reason)
{
    if (::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno, reason);
    // Only root may give a file away; anyone else keeps the new file as theirs.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
        return fail(errno, reason);
    return true;
}

bool replace(const QByteArray &bytes, const QByteArray &path, const struct stat *existing,
             QString *reason)
{
    QByteArray temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0) {
        // A file the user may write in a folder they may not: only in place.
        if (existing && (errno == EACCES || errno == EPERM))
            return writeInPlace(bytes, path, reason);
        return fail(errno, reason);
    }
    bool written = !existing || keepAttributes(fd, *existing, reason);
    written = written && writeAll(fd, bytes, reason);
    // On disk before it takes the old file's place, so that a crash leaves one or the other.
    if (written && ::fsync(fd) != 0)
        written = fail(errno, reason);
    if (written)
        written = closeChecked(fd, reason);
    else
        ::close(fd);
    if (written && ::rename(temporary.constData(), path.constData()) != 0)
        written = fail(errno, reason);
    if (!written)
        ::unlink(temporary.constData());
    return written;
}

} // namespace

QImage fromSurface(const std::uint8_t *bgrRows, int width, int height)
{
    // Wrap the rows without copying, then convert: the result owns its bytes.
    const QImage surface(bgrRows, width, height, 3 * width, QImage::Format_BGR888);
    return surface.convertToFormat(QImage::Format_RGB888);
}

std::optional<Format> formatFor(const QByteArray &fileName)
{
    const QByteArray name = fileName.mid(fileName.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return Format::Png; // no extension, or a name such as ".png" that is all extension
    const QByteArray suffix = name.mid(dot).toLower();
    for (Format format : { Format::Png, Format::Bmp, Format::Ppm })
        if (suffix == extension(format))
            return format;
    return std::nullopt;
}

QString unsupportedFormat(const QByteArray &fileName)
{
    const QByteArray name = fileName.mid(fileName.lastIndexOf('/') + 1);
    return QString("unsupported format '%1': use .png, .bmp or .ppm")
            .arg(QString::fromLocal8Bit(name.mid(name.lastIndexOf('.'))));
}

QByteArray extension(Format format)
{
    switch (format) {
    case Format::Bmp:
        return ".bmp";
    case Format::Ppm:
        return ".ppm";
    case Format::Png:
        break;
    }
    return ".png";
}

QByteArray encode(const QImage &picture, Format format, const std::string &recipe)
{
    QImage fixed = picture.convertToFormat(QImage::Format_RGB888);
    if (fixed.isNull())
        return {};
    if (format == Format::Ppm)
        return encodePpm(fixed, recipe);
    fixed.setDotsPerMeterX(DotsPerMeter);
    fixed.setDotsPerMeterY(DotsPerMeter);
    if (format == Format::Png) {
        // Qt writes text longer than a line compressed (zTXt).
        fixed.setText(SoftwareKey, software());
        if (!recipe.empty())
            fixed.setText(RecipeKey, QString::fromStdString(recipe));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, extension(format).mid(1));
    if (format == Format::Png)
        writer.setQuality(PngQuality);
    if (!writer.write(fixed))
        return {};
    return bytes;
}

ReadPicture read(const QByteArray &path)
{
    ReadPicture result;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno, &result.error);
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.error = file.errorString();
        return result;
    }
    if (file.size() > MaxFileSize) {
        result.error = QString("larger than %1 bytes").arg(MaxFileSize);
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("P6"))
        return readPpm(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QString recipe = reader.text(RecipeKey);
    result.picture = reader.read();
    if (result.picture.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    if (!recipe.isEmpty())
        result.recipe = recipe.toStdString();
    return result;
}

bool savePicture(const QImage &picture, Format format, const std::string &recipe,
                 const QByteArray &path, QString *reason)
{
    const QByteArray bytes = encode(picture, format, recipe);
    if (bytes.isEmpty()) {
        *reason = "the picture is empty";
        return false;
    }
    return save(bytes, path, reason);
}

bool save(const QByteArray &bytes, const QByteArray &path, QString *reason)
{
    if (path.isEmpty())
        return fail(ENOENT, reason);
    struct stat target = {};
    if (::stat(path.constData(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            return fail(EISDIR, reason);
        if (!S_ISREG(target.st_mode))
            return writeInPlace(bytes, path, reason);
        return replace(bytes, resolved(path), &target, reason);
    }
    if (errno != ENOENT)
        return fail(errno, reason);
    struct stat link = {};
    if (::lstat(path.constData(), &link) == 0)
        return writeInPlace(bytes, path, reason); // a link to a file yet to be made: make it
    return replace(bytes, path, nullptr, reason);
}

bool writeAll(int fd, const QByteArray &bytes, QString *reason)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, reason);
        }
        data += written;
        left -= written;
    }
    return true;
}

namespace {

QString shellQuoted(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:,+=@%-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    return u'\'' + QString(word).replace(u'\'', QLatin1String("'\\''")) + u'\'';
}

} // namespace

QString commandLineFor(const shading::Recipe &recipe, const QString &output)
{
    return QString("%1 %2 --output %3")
            .arg("vellumor", QString::fromStdString(recipe.text()), shellQuoted(output));
}

} // namespace picturefile
