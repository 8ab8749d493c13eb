// SPDX-License-Identifier: MIT
#pragma once

// Application: the program's application object.
//
// The windows show the failures of their own handlers (failure.h). Whatever
// escapes elsewhere reaches the application object as a last net, which logs
// it and ends the program with a failure status.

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
};
