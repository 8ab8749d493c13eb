// SPDX-License-Identifier: MIT
#include "application.h"

#include "identity.h"
#include "programidentity.h"
#include "report.h"
#include "windowicon.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QSocketNotifier>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The program keeps nothing between runs but the pictures the user
    // saves; Qt's own dialogs would keep their state in the user's
    // QtProject.conf. Their settings go where nothing can be made.
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    setProgramIdentity();
    // The windows' titles are the program's own, so no display name to add to them.
    setDesktopFileName(identity::DesktopId);
    // The copy built in, read as the PNG it is: Qt then loads none of its
    // image plugins to find out, which would take a good part of a start-up.
    // The desktop shows the theme's icon through the desktop entry.
    QByteArray png = QByteArray::fromRawData(WindowIconPng, qsizetype(WindowIconPngSize));
    QBuffer file(&png);
    QImageReader icon(&file, "png");
    icon.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    installTranslations();
    endOnSignals();
}

namespace {

// The signal handler's only work: to tell the event loop, through a pipe.
int signalled[2] = { -1, -1 };

void tellEventLoop(int signal)
{
    const int error = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalled[1], &number, 1);
    errno = error;
}

} // namespace

void Application::endOnSignals()
{
    if (::pipe2(signalled, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalled[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        unsigned char number = 0;
        if (::read(signalled[0], &number, 1) == 1)
            QCoreApplication::exit(128 + number);
    });
    for (int signal : { SIGTERM, SIGHUP }) {
        struct sigaction ending = {};
        // One the user had ignored (nohup) stays ignored.
        if (::sigaction(signal, nullptr, &ending) != 0 || ending.sa_handler == SIG_IGN)
            continue;
        ending.sa_handler = tellEventLoop;
        sigemptyset(&ending.sa_mask);
        ending.sa_flags = SA_RESTART;
        ::sigaction(signal, &ending, nullptr);
    }
}

void Application::installTranslations()
{
    // The user's languages, in the order LANGUAGE, LC_ALL, LC_MESSAGES and
    // LANG give them; none for the C locale, which keeps the program's own
    // English. Qt's own texts (the file dialog, the message boxes' buttons)
    // come from Qt's catalogues, the program's from its own, installed beside
    // it as in the build folder.
    const QLocale locale;
    const QString own = applicationDirPath() + QStringLiteral("/../share/vellumor/translations");
    for (const auto &[name, folder] :
         { std::pair(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
           std::pair(QStringLiteral("vellumor"), own) }) {
        auto *translator = new QTranslator(this);
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            installTranslator(translator);
        else
            delete translator;
    }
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
    QCoreApplication::exit(EXIT_FAILURE);
    return true;
}
