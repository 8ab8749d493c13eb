// SPDX-License-Identifier: MIT
#include "report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

#include <stdexcept>

QString applicationTitle()
{
    return titleForProgram(QCoreApplication::applicationFilePath());
}

QString titleForProgram(const QString &programPath)
{
    const QString program = QFileInfo(programPath).fileName();
    QString stem = program.section(u'.', 0, 0).toLower();
    if (stem.isEmpty())
        return stem;
    return stem.front().toUpper() + stem.mid(1);
}

void reportFailure(const std::exception_ptr &failure)
{
    QString message;
    QString details;
    QString technical;
    try {
        std::rethrow_exception(failure);
    } catch (const Failure &e) {
        message = e.headline;
        details = e.details;
        technical = e.technical;
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QObject::tr("An unknown failure occurred.");
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok);
    // A message may quote a file's name or a word of its recipe, which come
    // from outside and are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty()) {
        box.setInformativeText(details);
        if (auto *label = box.findChild<QLabel *>("qt_msgbox_informativelabel"))
            label->setTextFormat(Qt::PlainText);
    }
    // Shown as plain text, behind "Show Details...".
    if (!technical.isEmpty())
        box.setDetailedText(technical);
    box.exec();
}
