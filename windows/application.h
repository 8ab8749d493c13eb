#pragma once

// Application: the program's application object.
//
// Besides running the event loop it is the program's last line of failure
// handling: an exception thrown by any event handler (a click, the creation of
// the control panel) is caught where the event is delivered and shown to the
// user in a message box, and the program goes on running.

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

// The program file's name up to its first ".", lower case but for its first
// character: "Vellumor" for "vellumor". Message boxes carry it.
QString titleForProgram(const QString &programPath);
// The title of this program.
QString applicationTitle();

// Shows a failure in a message box with the error icon and an OK button.
void reportFailure(std::exception_ptr failure);
