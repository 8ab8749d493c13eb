// SPDX-License-Identifier: MIT
// The entry of the windows' module (windowsmodule.h).
#include "Control_Panel.h"
#include "application.h"
#include "startup.h"
#include "windowsmodule.h"

#include "document.h"
#include "report.h"

#include <type_traits>

__attribute__((visibility("default"))) int vellumor_windows_entry(WindowsStart &start)
{
    const QByteArray platform = chosenPlatform(qgetenv("QT_QPA_PLATFORM"),
                                               qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    StartupGuard startup(start.platform, start.display);
    Application app(start.argc, start.argv);
    startup.release();

    // The run's document outlives its windows.
    Document document;
    TControlPanel panel(document);
    panel.show();
    // Opened once the windows are up, so that a file that cannot be opened
    // is said in them, as from the menu.
    if (start.picture) {
        // As the bytes given, which need be no text in the locale's encoding.
        const QByteArray path(start.picture);
        QMetaObject::invokeMethod(
                &document, [&document, path] { guarded([&] { document.open(path); })(); },
                Qt::QueuedConnection);
    }
    return app.exec();
}

// The entry's type and name are those the program looks up.
static_assert(std::is_same_v<decltype(&vellumor_windows_entry), WindowsEntryFunction>);
