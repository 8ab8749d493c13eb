// SPDX-License-Identifier: MIT
#pragma once

// Application: the program's application object.
//
// The windows show the failures of their own handlers (failure.h). Whatever
// escapes elsewhere reaches the application object as a last net, which logs
// it and ends the program with a failure status.
//
// A termination or a hang-up (logging out, kill) ends the windows as Exit
// does, once the handler at work has returned, so that whatever they hold,
// such as the file of a drag, goes with them.

#include <QApplication>

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Speaks the user's language where the program and Qt have a catalogue
    // of it (German and French, for the program's own texts).
    void installTranslations();

private:
    void endOnSignals();
};
