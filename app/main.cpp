// SPDX-License-Identifier: MIT
#include "Control_Panel.h"
#include "application.h"
#include "commandline.h"
#include "startup.h"

#include "noise.h"

#include <optional>

int main(int argc, char *argv[])
{
    // With arguments the program works on the command line and needs no display.
    if (argc > 1)
        return runCommandLine(argc, argv);

    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"),
                                               qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    std::optional<StartupGuard> startup(std::in_place);
    Application app(argc, argv);
    startup.reset();

    shading::NoiseGenerator noise;
    TControlPanel panel(noise);
    panel.show();
    return app.exec();
}
