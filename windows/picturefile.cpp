// SPDX-License-Identifier: MIT
#include "picturefile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace picturefile {

// Surface bytes become an independent RGB image here, and save() sends an image through write()
// into a temporary file that replaces the target only on commit.
QImage fromSurface(const std::uint8_t *bgrRows, int width, int height)
{
    // Wrap the rows without copying, then convert: the result owns its bytes.
    const QImage surface(bgrRows, width, height, 3 * width, QImage::Format_BGR888);
    return surface.convertToFormat(QImage::Format_RGB888);
}

QByteArray formatFor(const QString &fileName)
{
    // Only the part after the last dot counts, in either case: "a.ppm.BMP" gives BMP.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"bmp")
        return "BMP";
    if (suffix == u"ppm")
        return "PPM";
    return "PNG";
}

bool write(const QImage &picture, QIODevice *device, const QByteArray &format, QString *reason)
{
    QImageWriter writer(device, format);
    if (writer.write(picture))
        return true;
    *reason = writer.errorString();
    return false;
}

bool save(const QImage &picture, const QString &fileName, QString *reason)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    if (!write(picture, &file, formatFor(fileName), reason)) {
        // Discards the partly written data, so the target stays untouched.
        file.cancelWriting();
        return false;
    }
    // Errors held back during writing surface here, so success is known only after the commit.
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace picturefile
