// SPDX-License-Identifier: MIT
#pragma once

// A failure told for a person: what could not be done, and under it why and
// what to do, in the user's language; and, where there are any, the exact
// words of what found it, for whoever looks further (the command line's,
// in English). The windows show it (report.h); its what() joins the first
// two for whoever shows it as one line.

#include <QString>

#include <stdexcept>

class Failure : public std::runtime_error
{
public:
    Failure(const QString &what, const QString &details, const QString &technical = {})
        : std::runtime_error(QString(what + u' ' + details).toLocal8Bit().toStdString()),
          headline(what),
          details(details),
          technical(technical)
    {
    }
    QString headline;
    QString details;
    QString technical;
};
