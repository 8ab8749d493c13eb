// SPDX-License-Identifier: MIT
#pragma once

// Failures are the program's to show: an exception thrown by an event handler
// (a click, the creation of the control panel) is shown to the user in a
// message box, and the program goes on running. Qt's own code must not be
// unwound by an exception, so the program's handlers are connected through
// guarded(), which catches right at the handler.

#include "failure.h"

#include <QString>

#include <exception>
#include <utility>

// The program file's name up to its first ".", lower case but for its first
// character: "Vellumor" for "vellumor". Message boxes carry it, and so does
// the drawing window's caption.
QString titleForProgram(const QString &programPath);
// The title of this program.
QString applicationTitle();

// Shows a failure in a message box with the error icon and an OK button: a
// Failure's headline and details, any other exception's message.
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
