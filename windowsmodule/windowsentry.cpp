// SPDX-License-Identifier: MIT
// The entry of the windows' module (windowsmodule.h).
#include "Control_Panel.h"
#include "application.h"
#include "startup.h"
#include "windowsmodule.h"

#include "document.h"
#include "report.h"

#include <type_traits>

__attribute__((visibility("default"))) int vellumor_windows_entry(int argc, char *argv[])
{
    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"),
                                               qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    // What follows "--" is a picture's name, whatever it looks like: Qt sees
    // only the arguments before it, and takes its own options from them.
    int qtArgc = argc;
    const char *picture = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (QByteArrayView(argv[i]) == "--") {
            qtArgc = i;
            picture = i + 1 < argc ? argv[i + 1] : nullptr;
            break;
        }
    }
    StartupGuard startup(qtArgc, argv);
    Application app(qtArgc, argv);
    startup.release();
    // Without "--", what Qt has left is the picture, if any.
    if (qtArgc == argc && qtArgc > 1)
        picture = argv[1];

    // The run's document outlives its windows.
    Document document;
    TControlPanel panel(document);
    panel.show();
    // Opened once the windows are up, so that a file that cannot be opened
    // is said in them, as from the menu.
    if (picture) {
        // As the bytes given, which need be no text in the locale's encoding.
        const QByteArray path(picture);
        QMetaObject::invokeMethod(
                &document, [&document, path] { guarded([&] { document.open(path); })(); },
                Qt::QueuedConnection);
    }
    return app.exec();
}

// The entry's type and name are those the program looks up.
static_assert(std::is_same_v<decltype(&vellumor_windows_entry), WindowsEntryFunction>);
