// SPDX-License-Identifier: MIT
// The windows in the user's language. Each row runs this program again as
// the program starts: the application object, which loads the catalogues for
// the languages the environment names, then the panel and the drawing
// window; that run prints what they show, and Qt's own Cancel button, which
// the row compares. In the C locale every caption is the program's English;
// in German and French every one is translated, and each still fits its
// button.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "application.h"
#include "colornames.h"
#include "document.h"
#include "failure.h"
#include "tcolor.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <cstdio>

namespace {

// Runs in two roles, chosen in main by whether this variable is set. Without it, the process is
// the test: for each row it starts its own executable again with the variable and the row's locale
// settings, waits for it to end and compares its standard output with the expected list. With it,
// the process builds the windows and prints one line per caption. The two sides share only the
// order of those lines, so a line added to the output needs its counterpart in the same place in
// each row.
constexpr char ChildVariable[] = "VELLUMOR_LANGUAGES_CHILD";

// What the windows show, a line each, as the child run prints it.
int showWindows(int argc, char *argv[])
{
    Application application(argc, argv);
    Document document;
    TControlPanel panel(document);
    QStringList shown{ panel.windowTitle() };
    // These are object names: findChild matches name and type and returns null when neither fits,
    // so a widget renamed in the panel must be renamed here too.
    for (const char *name : { "Color_Change_Button", "AreaButton", "ExitButton" }) {
        const auto *button = panel.findChild<QPushButton *>(name);
        shown << button->text();
        // A caption wider than its button adds a line that no row expects, so the comparison fails
        // and its output names the caption.
        if (button->fontMetrics().horizontalAdvance(button->text())
            > button->contentsRect().width())
            shown << "clipped: " + button->text();
    }
    // Read through the property system, which needs only QWidget here, not the label's own class.
    shown << panel.findChild<QWidget *>("StaticText1")->property("text").toString();
    // Action texts keep their mnemonic ampersand, so the expected strings carry it too, as in
    // "Bild &kopieren".
    shown << panel.drawing()->findChild<QAction *>("copyPictureAction")->text();
    shown << colorName(shading::StartColor);
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    shown << buttons.button(QDialogButtonBox::Cancel)->text();
    // A shading is described in words of the language, with the numbers as
    // they are, and its command line is the same in every language.
    panel.AreaShading();
    // Has to follow AreaShading: the expected text speaks of the picture after shading 1.
    shown << panel.drawing()->pictureDescription();
    panel.drawing()->copyCommandLine();
    shown << QGuiApplication::clipboard()->text();
    // Why a picture cannot be opened is said in the language too.
    try {
        // The root directory stands for a path that exists but is no file. If open did not throw,
        // no line would be added and the list would come out one short.
        document.open("/");
    } catch (const Failure &failure) {
        // Keeps what follows the first blank line of the details, which is the sentence giving the
        // reason.
        shown << failure.details.section("\n\n", 1);
    }
    shown << panel.drawing()->findChild<QAction *>("showPanelAction")->text();
    // Every colour's name has its translation, where there is a catalogue.
    QTranslator catalogue;
    // This translator is asked directly and never installed. A missing entry then comes back
    // empty, where tr() would fall back to the source text and hide the gap.
    if (catalogue.load(QLocale(), "vellumor", "_",
                       QCoreApplication::applicationDirPath() + "/../share/vellumor/translations"))
        for (const char *name : ColorNames)
            if (catalogue.translate("ColorName", name).isEmpty())
                shown << QString("untranslated: ") + name;
    std::fputs(qPrintable(shown.join('\n') + '\n'), stdout);
    return 0;
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void shownInTheUsersLanguage_data();
    void shownInTheUsersLanguage();
};

// Qt Test calls this before the test of the same name, which then runs once per row. The expected
// strings stand in the order in which showWindows appends them.
void tst_Languages::shownInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("locale"); // the environment's locale variables
    QTest::addColumn<QStringList>("shown");
    const QString commandLine = "vellumor --shade 20 --output vellumor.png";
    const QStringList german{ "Bedienfeld",
                              "Farbe ändern",
                              "Schattieren",
                              "Beenden",
                              "Rauheit (0..255)",
                              "Bild &kopieren",
                              "Dunkles Khaki",
                              "Abbrechen",
                              "Bild nach Schattierung 1: Rauheit 20, Rot 200, Grün 180, Blau 80",
                              commandLine,
                              "Grund: Es ist ein Ordner, ein Gerät oder eine Pipe, keine Datei.",
                              "Bedienfeld &zeigen" };
    const QStringList english{ "Control Panel",
                               "Color Change",
                               "Area Shading",
                               "Exit",
                               "Roughness (0..255)",
                               "&Copy Picture",
                               "dark khaki",
                               "Cancel",
                               "Picture after shading 1: roughness 20, red 200, green 180, blue 80",
                               commandLine,
                               "Why: it is a folder, a device or a pipe, not a file.",
                               "Show Co&ntrol Panel" };
    QTest::newRow("C") << QStringList{ "LC_ALL=C" } << english;
    // LC_ALL names no language here, so the German can only come from LANGUAGE.
    QTest::newRow("LANGUAGE German, in the C locale")
            << QStringList{ "LANGUAGE=de", "LC_ALL=C.UTF-8" } << german;
    QTest::newRow("LANGUAGE French, then German")
            << QStringList{ "LANGUAGE=fr:de", "LANG=de_DE.UTF-8" }
            << QStringList{
                   "Panneau de commande",
                   "Couleur…",
                   "Ombrer",
                   "Quitter",
                   "Rugosité (0..255)",
                   "&Copier l’image",
                   "kaki foncé",
                   "Annuler",
                   "Image après l’ombrage 1\u00a0: rugosité 20, rouge 200, vert 180, bleu 80",
                   commandLine,
                   "Raison\u00a0: c’est un dossier, un périphérique ou un tube, pas un fichier.",
                   "Afficher le &panneau de commande"
               };
    QTest::newRow("LANGUAGE Spanish")
            << QStringList{ "LANGUAGE=es", "LC_ALL=C.UTF-8" }
            << QStringList{
                   "Panel de control",
                   "Cambiar color",
                   "Sombrear",
                   "Salir",
                   "Rugosidad (0..255)",
                   "&Copiar imagen",
                   "caqui oscuro",
                   "Cancelar",
                   "Imagen tras el sombreado 1: rugosidad 20, rojo 200, verde 180, azul 80",
                   commandLine,
                   "Motivo: es una carpeta, un dispositivo o una tubería, no un archivo.",
                   "Mostrar el pa&nel de control"
               };
    QTest::newRow("LANG Italian")
            << QStringList{ "LANG=it_IT.UTF-8" }
            << QStringList{
                   "Pannello di controllo",
                   "Cambia colore",
                   "Ombreggia",
                   "Esci",
                   "Ruvidità (0..255)",
                   "&Copia immagine",
                   "cachi scuro",
                   "Annulla",
                   "Immagine dopo l’ombreggiatura 1: ruvidità 20, rosso 200, verde 180, blu 80",
                   commandLine,
                   "Motivo: è una cartella, un dispositivo o una pipe, non un file.",
                   "Mostra pannello di c&ontrollo"
               };
    // LC_MESSAGES outranks LANG for the language of texts, so German is expected although LANG
    // says French.
    QTest::newRow("LC_MESSAGES German, LANG French")
            << QStringList{ "LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8" } << german;
}

void tst_Languages::shownInTheUsersLanguage()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, shown);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only its presence counts, not its value. Without it the child would run the tests itself and
    // start further children in turn.
    environment.insert(ChildVariable, "1");
    // Clears what the tester's own session sets, so that the row alone decides the language. This
    // must come before the row's variables are inserted.
    for (const char *variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        environment.remove(variable);
    // Splits at the first equals sign: "LANG=de_DE.UTF-8" gives the name LANG and the value
    // de_DE.UTF-8.
    for (const QString &variable : locale)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Also false when the child could not be started, not only after 30 seconds.
    QVERIFY(child.waitForFinished(30'000));
    QCOMPARE(child.exitCode(), 0);
    // Skipping empty parts drops the one after the final newline. An empty caption is dropped as
    // well, and shows up as a list that is too short.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             shown);
}

int main(int argc, char *argv[])
{
    // Decided before any application object exists: a process may have only one, and showWindows
    // creates its own.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return showWindows(argc, argv);
    // The test process needs an application object as well, since applicationFilePath, which finds
    // the program to start, relies on it.
    QApplication application(argc, argv);
    tst_Languages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
