// SPDX-License-Identifier: MIT
#include "safefile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturefile {

namespace {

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

// Reads what the descriptor gives, to its end, refusing more than `limit` bytes.
bool readAll(int fd, qint64 limit, QByteArray *bytes, QString *reason)
{
    struct stat file = {};
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        if (file.st_size > limit) {
            *reason = QString("larger than %1 bytes").arg(limit);
            return false;
        }
        bytes->reserve(qsizetype(file.st_size));
    }
    constexpr qsizetype Chunk = 64 << 10;
    for (;;) {
        if (bytes->size() > limit) {
            *reason = QString("larger than %1 bytes").arg(limit);
            return false;
        }
        const qsizetype had = bytes->size();
        bytes->resize(had + Chunk);
        const ssize_t got = ::read(fd, bytes->data() + had, Chunk);
        bytes->resize(had + std::max<qsizetype>(got, 0));
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return fail(errno, reason);
    }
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

bool readFile(const QByteArray &path, qint64 limit, QByteArray *bytes, QString *reason)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno, reason);
    const bool whole = readAll(fd, limit, bytes, reason);
    ::close(fd);
    return whole;
}

} // namespace picturefile
