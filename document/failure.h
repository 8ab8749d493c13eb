// SPDX-License-Identifier: MIT
#pragma once

// A failure told for a person: what could not be done, and under it why, in
// the exact words of what found it, and what to do. The windows show it
// (report.h); its what() joins the two for whoever shows it as one line.

#include <QString>

#include <stdexcept>

class Failure : public std::runtime_error
{
public:
    Failure(const QString &what, const QString &details)
        : std::runtime_error(QString(what + u' ' + details).toLocal8Bit().toStdString()),
          headline(what),
          details(details)
    {
    }
    QString headline;
    QString details;
};
