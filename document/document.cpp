// SPDX-License-Identifier: MIT
#include "document.h"

#include "commandline.h"
#include "failure.h"
#include "recipefile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

#include <cstring>
#include <optional>
#include <string>

namespace {

// Paints `picture` on `canvas`, or white where there is none, and shows it.
void paint(shading::ShadingTarget &canvas, const picturefile::Picture *picture)
{
    for (int y = 0; y < shading::ImageSize; ++y) {
        const std::uint8_t *from = picture ? picture->row(y) : nullptr;
        // A canvas that hands out a row's bytes is filled with one copy; a null row falls back to
        // PutPixel() below. The choice is made afresh for each row. The copy is raw, so the canvas
        // row must hold three bytes a pixel in the picture's own order.
        if (std::uint8_t *row = canvas.rowBytes(y)) {
            if (from)
                std::memcpy(row, from, std::size_t(3) * shading::ImageSize);
            else
                std::memset(row, 0xff, std::size_t(3) * shading::ImageSize);
            continue;
        }
        for (int x = 0; x < shading::ImageSize; ++x) {
            // Pixel x starts at byte 3 * x, stored blue, green, red: for x = 2, bytes 6, 7 and 8.
            // PutPixel() takes red first, hence the reversed indexes.
            const std::uint8_t *bgr = from ? from + 3 * x : nullptr;
            canvas.PutPixel({ x, y }, bgr ? bgr[2] : 0xff, bgr ? bgr[1] : 0xff,
                            bgr ? bgr[0] : 0xff);
        }
    }
    canvas.redrawImage();
}

// The text among the formats the clipboard offers, asked for once: UTF-8
// where it is offered so, else plain text in the locale's encoding; null
// where none is offered.
QString offeredText(const QMimeData &data, const QStringList &offered)
{
    // The data is asked for under the offered spelling, since the match ignores case.
    for (const QString &format : offered)
        if (format.compare(u"text/plain;charset=utf-8", Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(data.data(format));
    if (offered.contains(QStringLiteral("text/plain")))
        return QString::fromLocal8Bit(data.data(QStringLiteral("text/plain")));
    // A null string, not an empty one: paste() tells "no text offered" by isNull().
    return {};
}

// Why a picture cannot be gone on from, in the user's words: what the
// program found, never how the file spells it.
QString reasonFor(const picturefile::CheckedFile &checked, const picturefile::ReadPicture &read)
{
    using Problem = picturefile::CheckedFile::Problem;
    switch (checked.problem) {
    case Problem::None:
        break;
    case Problem::Unreadable:
        // Here alone the reader's refusal matters. Refusal::None leaves the inner switch for the
        // general sentence after it.
        switch (read.refusal) {
        case picturefile::Refusal::System:
            return QString::fromLocal8Bit(read.error); // the system's own words
        case picturefile::Refusal::NotRegularFile:
            return QCoreApplication::translate("Document",
                                               "it is a folder, a device or a pipe, not a file");
        case picturefile::Refusal::TooLarge:
            return QCoreApplication::translate("Document",
                                               "it is far larger than any picture vellumor saves");
        case picturefile::Refusal::None:
            break;
        }
        return QCoreApplication::translate("Document",
                                           "it is no picture vellumor can read, or it is damaged");
    case Problem::NoRecipe:
        return QCoreApplication::translate("Document",
                                           "it holds no recipe: vellumor did not save it, or "
                                           "saved it as BMP, which keeps none");
    case Problem::BadRecipe:
        return QCoreApplication::translate("Document", "its recipe is damaged");
    case Problem::Differs:
        return QCoreApplication::translate(
                       "Document",
                       "its picture was changed after vellumor saved it, in %1 of its %2 pixels")
                .arg(checked.differing)
                .arg(shading::ImageSize * shading::ImageSize);
    }
    // Reached for Problem::None. paste() asks for the reason before it looks at the recipe, so a
    // picture that passed comes through here too.
    return {};
}

} // namespace

Document::Document(QObject *parent) : QObject(parent) { }

Document::~Document() = default;

void Document::setCanvas(shading::ShadingTarget *canvas)
{
    // The canvas is neither owned nor drawn on here; it must stay alive until another, or null, is
    // set.
    m_canvas = canvas;
}

void Document::setSettingsSource(std::function<ShadingSettings()> source)
{
    m_settings = std::move(source);
}

ShadingSettings Document::settings() const
{
    // With no source set, these are the defaults: roughness 0 and StartColor.
    return m_settings ? m_settings() : ShadingSettings();
}

QString Document::pictureFile() const
{
    // Opens are numbered from 0, so the latest one in effect is opens() - 1. The test keeps the
    // subtraction from going below zero.
    return m_history.opens() > 0 ? opened(m_history.opens() - 1).path : QString();
}

QString Document::stepName(shading::History::Step step, std::size_t open) const
{
    // `open` is read only for an open step, so callers may pass an index that names no open when
    // the step is a shading.
    if (step == shading::History::Step::Shading)
        return tr("Shading");
    const QString &path = opened(open).path;
    return path.isEmpty() ? tr("Paste") : tr("Open %1").arg(QFileInfo(path).fileName());
}

QString Document::undoName() const
{
    return m_history.canUndo() ? stepName(m_history.undoing(), m_history.opens() - 1) : QString();
}

QString Document::redoName() const
{
    // The next open to redo has the number opens(): its entry stays in m_opened after an undo,
    // until goOnFrom() cuts it off.
    return m_history.canRedo() ? stepName(m_history.redoing(), m_history.opens()) : QString();
}

namespace {

// A name's own "&" is no mnemonic.
QString asMenuText(QString name)
{
    // "made & kept.png" becomes "made && kept.png", which a menu shows with a single "&".
    return name.replace(u'&', QStringLiteral("&&"));
}

} // namespace

QAction *Document::historyAction(QObject *parent, const char *name, QKeySequence::StandardKey keys,
                                 void (Document::*command)(), Runner run,
                                 std::function<void(QAction *)> follow)
{
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // The command is handed to `run` as a function, not called here, so an exception it throws
    // passes through the runner, which can catch it.
    connect(action, &QAction::triggered, this, [this, command, run = std::move(run)] {
        run([this, command] { (this->*command)(); });
    });
    // This first call sets the text and enabling before any change is signalled. It must come
    // before the connect below, which moves `follow` away. That connection has the action as its
    // context, so deleting the action ends it.
    follow(action);
    connect(this, &Document::changed, action,
            [action, follow = std::move(follow)] { follow(action); });
    return action;
}

QAction *Document::createUndoAction(QObject *parent, Runner run)
{
    return historyAction(parent, "undoAction", QKeySequence::Undo, &Document::undo, std::move(run),
                         [this](QAction *action) {
                             const QString name = undoName();
                             // An empty name is the sign that there is nothing to undo. The text
                             // then falls back to "Shading", so the disabled item still reads as a
                             // whole phrase.
                             action->setEnabled(!name.isEmpty());
                             action->setText(undoLimitReached()
                                                     ? tr("&Undo: older steps were let go")
                                                     : tr("&Undo %1")
                                                               .arg(name.isEmpty()
                                                                            ? tr("Shading")
                                                                            : asMenuText(name)));
                         });
}

QAction *Document::createRedoAction(QObject *parent, Runner run)
{
    return historyAction(
            parent, "redoAction", QKeySequence::Redo, &Document::redo, std::move(run),
            [this](QAction *action) {
                const QString name = redoName();
                action->setEnabled(!name.isEmpty());
                action->setText(
                        tr("&Redo %1").arg(name.isEmpty() ? tr("Shading") : asMenuText(name)));
            });
}

void Document::rememberFolderOf(const QString &path)
{
    // A relative path is resolved against the current directory now, so a later change of
    // directory does not move the remembered folder.
    m_folder = QFileInfo(path).absolutePath();
}

void Document::save(const QString &fileName, const picturefile::Picture &picture)
{
    const std::string path = QFile::encodeName(fileName).toStdString();
    const std::optional<picturefile::Format> format = picturefile::formatFor(path);
    std::string reason;
    // An unknown extension and a failed write both leave their words in `reason` and meet at the
    // throw below. saved() runs only after a successful write, so a failure leaves m_saved and
    // m_folder as they were.
    if (!format)
        reason = picturefile::unsupportedFormat(path);
    else if (picturefile::savePicture(picture, *format, recipe().text(), path, &reason)) {
        saved(fileName);
        return;
    }
    throw Failure(
            tr("The picture could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
            tr("Why: %1.").arg(QString::fromLocal8Bit(reason)));
}

void Document::saved(const QString &path)
{
    rememberFolderOf(path);
    // The place in the history is kept, not the picture: the same shading made again after an undo
    // still counts as modified. It is set before the signal, so listeners already find modified()
    // false.
    m_saved = m_history.position();
    emit changed(Change::Saved);
}

// Must run before the history takes the step. Say the picture was saved after two shadings and one
// was undone: the next shading would stand where the saved one stood, and modified() would take
// the new picture for the saved one.
void Document::forgetSavedBeyondHere()
{
    // A new step drops every step that could have been redone.
    if (m_saved && *m_saved > m_history.position())
        m_saved.reset();
}

void Document::shade(ShadingSettings settings)
{
    if (!m_canvas)
        return;
    // The shading goes straight onto what the canvas shows and draws its noise from m_noise, so
    // show() is not needed.
    shading::shadeArea(m_noise, settings.roughness, settings.color, *m_canvas);
    forgetSavedBeyondHere();
    m_history.shade(settings.roughness, settings.color);
    emit changed(Change::Shaded);
}

void Document::open(const QByteArray &path)
{
    if (!m_canvas)
        return;
    const picturefile::ReadPicture read =
            picturefile::read(path.toStdString(), {}, picturefile::Reading::RegularFileOnly);
    const picturefile::CheckedFile checked = picturefile::check(read);
    const QString file = QFile::decodeName(path);
    // Everything that can refuse the file comes before the first change to the document, so this
    // throw leaves picture, history and folder alone.
    if (!checked.recipe)
        throw Failure(tr("%1 could not be opened.").arg(QDir::toNativeSeparators(file)),
                      tr("vellumor goes on only from the pictures it saved as PNG, PPM or PGM, "
                         "which keep the recipe that made them.\n\nWhy: %1.")
                              .arg(reasonFor(checked, read)),
                      QString::fromStdString(checked.why));
    rememberFolderOf(file);
    goOnFrom(*checked.recipe, file, &read.picture);
    // Must follow goOnFrom(), which moves the history on to the new step. paste() has no such
    // line, so a pasted picture counts as modified.
    m_saved = m_history.position(); // the picture is the file's
    emit changed(Change::Opened);
}

void Document::paste(const QMimeData *data)
{
    if (!m_canvas)
        return;
    // The clipboard's owner is asked what it offers once, and then for the
    // one thing chosen: an owner that does not answer costs one wait.
    const QStringList offered = data ? data->formats() : QStringList();
    std::optional<shading::Recipe> recipe;
    // Stays without a picture when text is pasted; goOnFrom() then gets null and the recipe is
    // drawn instead.
    picturefile::ReadPicture read;
    QString why = tr("the clipboard holds neither");
    std::string technical;
    // A PNG goes before text, and one that fails its check is not followed by a try at the text.
    if (offered.isEmpty()) {
        why = tr("the clipboard is empty, or the program holding it did not answer");
    } else if (offered.contains(QStringLiteral("image/png"))) {
        // A picture vellumor copied carries its recipe, and must hold its picture.
        const QByteArray png = data->data(QStringLiteral("image/png"));
        read = picturefile::decode(std::string_view(png.constData(), std::size_t(png.size())));
        const picturefile::CheckedFile checked = picturefile::check(read);
        recipe = checked.recipe;
        why = tr("the copied picture cannot be gone on from: %1").arg(reasonFor(checked, read));
        technical = "the copied picture " + checked.why;
    } else if (const QString text = offeredText(*data, offered); !text.isNull()) {
        // Trimmed because a copied line often brings a line break or spaces along.
        recipe = recipeOfCommandLine(text.trimmed().toStdString(), &technical);
        why = tr("the copied text is no vellumor command line that can be read");
    }
    if (!recipe)
        throw Failure(tr("Nothing could be pasted."),
                      tr("vellumor goes on from a picture it copied (Copy Picture) or from one "
                         "of its command lines (Copy Command Line).\n\nWhy: %1.")
                              .arg(why),
                      QString::fromStdString(technical));
    goOnFrom(*recipe, QString(), read.picture.isNull() ? nullptr : &read.picture);
    emit changed(Change::Pasted);
}

// The recipe must hold at least one run, as its last one becomes the user's settings. The trimming
// loop keeps one entry below oldestOpen(): from m_openedFrom 0 and oldestOpen() 3, entries 0 and 1
// go and m_opened begins with open 2.
void Document::goOnFrom(const shading::Recipe &recipe, const QString &path,
                        const picturefile::Picture *picture)
{
    // With opens() 5 and m_openedFrom 3, two entries stay and the new one becomes number 5. This
    // has to precede m_history.open(), which counts the new open, and settings() must be read
    // before settingsReplaced() overwrites them.
    m_opened.resize(m_history.opens() - m_openedFrom); // those that could have been redone go
    m_opened.push_back({ path, settings() });
    forgetSavedBeyondHere();
    m_history.open(recipe);
    // What the history let go, but for the oldest open it keeps, which names
    // the file its picture came from.
    for (; m_openedFrom + 1 < m_history.oldestOpen(); ++m_openedFrom)
        m_opened.pop_front();
    show(picture);
    const shading::ShadingRun &last = recipe.runs().back();
    emit settingsReplaced({ last.roughness, last.color });
}

void Document::undo()
{
    if (!m_canvas || !m_history.canUndo())
        return;
    // Asked before the undo, since undoing() then speaks of the step before. Afterwards opens() is
    // one lower and so is the number of the open just undone: from 2 down to 1, entry 1 holds the
    // settings to give back.
    const bool open = m_history.undoing() == shading::History::Step::Open;
    m_history.undo();
    show(nullptr);
    // An open undone gives back the user's settings from before it.
    if (open)
        emit settingsReplaced(opened(m_history.opens()).before);
    emit changed(Change::Undone);
}

void Document::redo()
{
    if (!m_canvas || !m_history.canRedo())
        return;
    const bool open = m_history.redoing() == shading::History::Step::Open;
    // The user may have changed the settings since the undo, so they are stored anew for the next
    // one. This must come before m_history.redo(), while opens() is still this open's number.
    if (open)
        opened(m_history.opens()).before = settings();
    m_history.redo();
    show(nullptr);
    // An open redone takes the picture's settings again.
    if (open) {
        const shading::ShadingRun &last = recipe().runs().back();
        emit settingsReplaced({ last.roughness, last.color });
    }
    emit changed(Change::Redone);
}

void Document::show(const picturefile::Picture *known)
{
    const shading::Recipe &shown = recipe();
    // A known picture is copied rather than drawn again from its recipe. With neither picture nor
    // shadings, paint() gets null and leaves the canvas white.
    if (known || shown.empty())
        paint(*m_canvas, known);
    else
        shading::renderRecipe(shown, *m_canvas);
    // Worked out from the recipe whichever way the picture was drawn, so after an undo the next
    // shading goes on from the shadings in effect, not from where the undone ones left the
    // generator.
    m_noise = shading::noiseAfter(shown);
}
