// SPDX-License-Identifier: MIT
#pragma once

// Failures are the program's to show: an exception thrown by an event handler
// (a click, the creation of the control panel) is shown to the user in a
// message box, and the program goes on running. Qt's own code must not be
// unwound by an exception, so the program's handlers are connected through
// guarded(), which catches right at the handler.

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

// The program file's name up to its first ".", lower case but for its first
// character: "Vellumor" for "vellumor". Message boxes carry it, and so does
// the drawing window's caption.
QString titleForProgram(const QString &programPath);
// The title of this program.
QString applicationTitle();

// A failure told for a person: what could not be done, and under it why,
// in the exact words of what found it, and what to do.
class Failure : public std::runtime_error
{
public:
    Failure(const QString &what, const QString &details);
    QString headline;
    QString details;
};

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
