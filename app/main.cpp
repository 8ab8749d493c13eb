// SPDX-License-Identifier: MIT
#include "Control_Panel.h"
#include "application.h"
#include "commandline.h"
#include "startup.h"

#include "noise.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();

    // The program's own options mean the command line, which needs no display;
    // anything else is for the windows, and Qt takes its own options from it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    switch (chooseMode(arguments, &error)) {
    case Mode::CommandLine:
        return runCommandLine(argc, argv);
    case Mode::Wrong:
        std::fputs(qPrintable(wrongArguments(error) + u'\n'), stderr);
        return 2;
    case Mode::Windows:
        break;
    }

    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"),
                                               qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    StartupGuard startup;
    Application app(argc, argv);
    startup.release();

    shading::NoiseGenerator noise;
    TControlPanel panel(noise);
    panel.show();
    return app.exec();
}
