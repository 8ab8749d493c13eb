// SPDX-License-Identifier: MIT
#pragma once

// A test's files, whole: written from bytes and read back, with Qt's own
// file class, independently of the program's.

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Empty when the file cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
