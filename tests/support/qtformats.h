// SPDX-License-Identifier: MIT
#pragma once

// The picture files' functions with Qt's types, as the tests hold their
// bytes and names.

#include "picturefile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <string_view>

inline QByteArray encoded(const picturefile::Picture &picture, picturefile::Format format,
                          const std::string &recipe = {})
{
    return QByteArray::fromStdString(picturefile::encode(picture, format, recipe));
}

inline picturefile::ReadPicture decoded(const QByteArray &bytes, picturefile::Size size = {})
{
    return picturefile::decode(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                               size);
}

// A name as the file system spells it.
inline std::string pathBytes(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}
