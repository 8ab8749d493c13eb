// SPDX-License-Identifier: MIT
#pragma once

// A run's document: the picture, what made it, and the commands on it.
//
// The document owns the run's noise generator and its history (history.h):
// each step is a shading, an open of a picture the program wrote, or a paste,
// and Undo and Redo step through them, the picture and the generator together.
// An open knows what it replaced: undoing it gives back the roughness and the
// colour the user had before it, redoing it the picture's again. The picture
// itself is drawn on a canvas, the drawing window's surface; each step draws
// it once.
//
// The windows observe the document: it says what changed (changed()), and
// when a step replaces the user's settings (settingsReplaced()), and they
// show it. It reads the settings from whoever holds them (the control panel)
// only when an open must keep them.

#include "history.h"
#include "noise.h"
#include "picturefile.h"
#include "recipe.h"
#include "shading.h"

#include <QByteArray>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QAction;
class QMimeData;

// What the next shading is made with.
struct ShadingSettings
{
    std::int32_t roughness = 0;
    shading::Color color = shading::StartColor;
};

class Document : public QObject
{
    Q_OBJECT
public:
    enum class Change { Shaded, Opened, Pasted, Undone, Redone, Saved };

    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // The surface the picture is drawn on, or none: without one, no step is taken.
    void setCanvas(shading::ShadingTarget *canvas);
    // Where the user's settings are read when an open must keep them.
    void setSettingsSource(std::function<ShadingSettings()> source);

    // The shadings in effect, the picture's recipe.
    const shading::Recipe &recipe() const { return m_history.current(); }
    // Where the next shading draws its noise from.
    const shading::NoiseGenerator &noise() const { return m_noise; }
    // The file the picture in effect was opened from; empty for none.
    QString pictureFile() const;
    // What Undo and Redo would step over, in words ("Shading", "Open a.png",
    // "Paste"); empty where there is nothing.
    QString undoName() const;
    QString redoName() const;
    // Whether Undo stops where it does because older steps gave way, so that
    // the history's memory stays bounded.
    bool undoLimitReached() const { return m_history.forgotten(); }

    // The folder of the last picture opened or saved, empty for none yet.
    QString folder() const { return m_folder; }
    void rememberFolderOf(const QString &path);
    // Whether the picture in effect is another than the one last saved or
    // opened; a blank picture needs no saving.
    bool modified() const
    {
        return !recipe().empty() && (!m_saved || *m_saved != m_history.position());
    }
    // Writes `picture`, the one in effect, with its recipe to the file named
    // `fileName`, in the format its extension names, and remembers it as
    // saved; otherwise throws a Failure saying why.
    void save(const QString &fileName, const picturefile::Picture &picture);
    // Says that the picture in effect was saved as `path`.
    void saved(const QString &path);

    // One more shading, drawn on the canvas as it is made.
    void shade(ShadingSettings settings);
    // Goes on from the picture in the file at `path` (bytes, as the file
    // system spells it), which must hold the picture its recipe makes;
    // otherwise changes nothing and throws a Failure (failure.h) saying why.
    void open(const QByteArray &path);
    // The same from a picture the program copied (its PNG, holding the
    // picture its recipe makes) or from a command line it wrote.
    void paste(const QMimeData *data);
    void undo();
    void redo();

    // Undo and Redo as actions, as a QUndoStack gives them: each names the
    // step it would take ("&Undo Shading", "&Undo Open a.png") and is
    // enabled only where there is one, with the desktop's own keys (Ctrl+Z;
    // Ctrl+Shift+Z, and Ctrl+Y where the desktop gives Redo that too). Each
    // runs its command through `run`, so that the caller catches what fails.
    using Runner = std::function<void(const std::function<void()> &command)>;
    QAction *createUndoAction(QObject *parent, Runner run);
    QAction *createRedoAction(QObject *parent, Runner run);

signals:
    void changed(Document::Change change);
    void settingsReplaced(const ShadingSettings &settings);

private:
    // Goes on from `recipe` as a new step, whose picture is `picture` where
    // that is known already: opened from `path`, or pasted where that is empty.
    void goOnFrom(const shading::Recipe &recipe, const QString &path,
                  const picturefile::Picture *picture);
    // Draws the picture of the shadings in effect, `known` where it is known
    // already, and sets the noise generator where they leave it.
    void show(const picturefile::Picture *known);
    ShadingSettings settings() const;
    QString stepName(shading::History::Step step, std::size_t open) const;
    // An action running `command`, its text and enabling set by `follow` now
    // and at each change.
    QAction *historyAction(QObject *parent, const char *name, QKeySequence::StandardKey keys,
                           void (Document::*command)(), Runner run,
                           std::function<void(QAction *)> follow);

    shading::NoiseGenerator m_noise;
    shading::History m_history;
    // Each open the history holds, in order (History::opens()): the file, or
    // none for a paste, and the settings the user had before it.
    struct Opened
    {
        QString path;
        ShadingSettings before;
    };
    std::deque<Opened> m_opened;
    std::size_t m_openedFrom = 0; // the open m_opened begins with
    Opened &opened(std::size_t open) { return m_opened.at(open - m_openedFrom); }
    const Opened &opened(std::size_t open) const { return m_opened.at(open - m_openedFrom); }
    QString m_folder;
    // Where the picture last saved or opened stands in the history; none
    // once a new step has dropped it.
    std::optional<shading::History::Position> m_saved = shading::History::Position{};
    // Drops m_saved where the new step about to be taken drops its place.
    void forgetSavedBeyondHere();
    shading::ShadingTarget *m_canvas = nullptr;
    std::function<ShadingSettings()> m_settings;
};
