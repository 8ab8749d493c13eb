// SPDX-License-Identifier: MIT
// The entry of the windows' module (windowsmodule.h).
#include "Control_Panel.h"
#include "application.h"
#include "startup.h"
#include "windowsmodule.h"

#include "failure.h"
#include "noise.h"

#include <QFile>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int VELLUMOR_WINDOWS_ENTRY(int argc, char *argv[])
{
    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"),
                                               qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    StartupGuard startup(argc, argv);
    Application app(argc, argv);
    startup.release();

    shading::NoiseGenerator noise;
    TControlPanel panel(noise);
    panel.show();
    // Qt has taken its own options: what is left, past "--", is a picture to
    // go on from. Opened once the windows are up, so that a file that cannot
    // be opened is said in them, as from the menu.
    const int first = argc > 1 && QByteArrayView(argv[1]) == "--" ? 2 : 1;
    if (first < argc) {
        const QString picture = QFile::decodeName(argv[first]);
        QMetaObject::invokeMethod(
                &panel, [&panel, picture] { guarded([&] { panel.openPicture(picture); })(); },
                Qt::QueuedConnection);
    }
    return app.exec();
}

// The entry's type and name are those the program looks up.
static_assert(std::is_same_v<decltype(&VELLUMOR_WINDOWS_ENTRY), WindowsEntryFunction>);
