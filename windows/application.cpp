// SPDX-License-Identifier: MIT
#include "application.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <cstdlib>
#include <stdexcept>

// Sets the program's identity, words its title from the program file's name and handles exceptions
// that reach it. The constructor body runs once the QApplication base exists, so
// setProgramIdentity() finds an instance and sets the icon too. notify() stands round the delivery
// of events and ends the event loop on a failure, while reportFailure() shows one and returns.
Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setProgramIdentity();
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCritical("%s: unexpected failure, ending: %s", qPrintable(applicationTitle()), e.what());
    } catch (...) {
        qCritical("%s: unexpected failure, ending", qPrintable(applicationTitle()));
    }
    // The failure has unwound Qt's own frames, after which nothing is safe
    // to show: end the program, saying it failed.
    exit(EXIT_FAILURE);
    // exit() is QCoreApplication's here: it asks the event loop to end and returns, so this line
    // is reached.
    return true;
}

void setProgramIdentity()
{
    QCoreApplication::setApplicationName("vellumor");
    QCoreApplication::setApplicationVersion(VELLUMOR_VERSION);
    // The windows' titles are the program's own, so no display name to add to them.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setDesktopFileName(DesktopId);
        QGuiApplication::setWindowIcon(QIcon::fromTheme(
                DesktopId, QIcon(QString(":/icons/%1.png").arg(QLatin1String(DesktopId)))));
    }
}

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
    // front() needs a character, hence the early return for a name such as ".x". "tool.v2.exe"
    // gives "tool", then "Tool".
    return stem.front().toUpper() + stem.mid(1);
}

void reportFailure(const std::exception_ptr &failure)
{
    QString message;
    try {
        // Throwing it again recovers its type; `failure` must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QObject::tr("An unknown failure occurred.");
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok);
    box.exec();
}
