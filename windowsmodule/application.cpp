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
#include <QTranslator>

#include <cstdlib>
#include <stdexcept>
#include <utility>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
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
