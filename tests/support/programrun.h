// SPDX-License-Identifier: MIT
#pragma once

// Runs the real program, as a shell would: with no display at all, unless
// `extra` sets one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline Run runProcess(const QString &program, const QStringList &arguments, const QString &folder,
                      const QProcessEnvironment &extra = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // It must need no display at all.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    for (const QString &name : extra.keys())
        environment.insert(name, extra.value(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

inline Run runProgram(const QStringList &arguments, const QString &folder,
                      const QProcessEnvironment &extra = {})
{
    return runProcess(VELLUMOR_BINARY, arguments, folder, extra);
}

// Runs a shell script in which $0 is the program, for what only a shell can
// arrange: redirections, pipes, FIFOs and names that are not text.
inline Run runScript(const QString &script, const QString &folder)
{
    return runProcess("/bin/sh", { "-c", script, VELLUMOR_BINARY }, folder);
}

// Whether a program started with standard output closed finds it closed:
// not where a preloaded library (libfaketime, which reprotest's time
// variation brings) opens a file of its own at start, which takes the
// lowest free descriptor. Asked of the system by starting one.
inline bool closedStandardOutputStaysClosed()
{
    return QProcess::execute("/bin/sh", { "-c", "exec >&- && exec test ! -e /proc/self/fd/1" })
            == 0;
}

inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file the command line writes for the same shadings: every route must give these bytes.
inline QByteArray commandLineFile(const QStringList &shadings, const QString &fileName)
{
    const QTemporaryDir folder;
    QStringList arguments;
    for (const QString &shading : shadings)
        arguments << "--shade" << shading;
    const Run run = runProgram(arguments << "--output" << fileName, folder.path());
    if (run.exitCode != 0)
        return {};
    QFile file(folder.filePath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removes everything in `folder`, for a test that starts from an empty one.
inline bool emptyFolder(const QString &folder)
{
    for (const QString &entry : entries(folder))
        if (!QDir(folder).remove(entry) && !QDir(folder + '/' + entry).removeRecursively())
            return false;
    return true;
}
