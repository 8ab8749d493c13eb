// SPDX-License-Identifier: MIT
#pragma once

// Runs the real program, as a shell would: with no display at all, unless
// `extra` sets one.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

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
