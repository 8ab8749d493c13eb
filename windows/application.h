// SPDX-License-Identifier: MIT
#pragma once

// Application: the program's application object.
//
// Failures are the program's to show: an exception thrown by an event handler
// (a click, the creation of the control panel) is shown to the user in a
// message box, and the program goes on running. Qt's own code must not be
// unwound by an exception, so the program's handlers are connected through
// guarded(), which catches right at the handler. Whatever escapes elsewhere
// reaches the application object as a last net, which logs it and ends the
// program with a failure status.

#include <QApplication>

#include <exception>

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;
};

// Who the program is to the desktop: its name, its version, the desktop entry
// and icon id it shares with the metainfo, and (with windows) its icon, which
// every window shows. Installed, the icon comes from the theme; elsewhere
// from a copy built into the program.
constexpr char DesktopId[] = "org.vellumor.Vellumor";
void setProgramIdentity();

// The program file's name up to its first ".", lower case but for its first
// character: "Vellumor" for "vellumor". Message boxes carry it.
QString titleForProgram(const QString &programPath);
// The title of this program.
QString applicationTitle();

// Shows a failure in a message box with the error icon and an OK button.
void reportFailure(const std::exception_ptr &failure);

// `handler` as a slot whose failures are reported, after which the program goes on.
template<typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (...) {
            reportFailure(std::current_exception());
        }
    };
}
