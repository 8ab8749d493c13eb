// SPDX-License-Identifier: MIT
#pragma once

// The control panel: the program's commands and start-up.
//
// TControlPanel holds the commands (Color Change, Area Shading, Exit), the
// roughness box, the swatch that shows the shading colour, and the colour
// dialog. Creating it creates the drawing window, the application's main
// window, which the panel owns and hands out through drawing(); it prepares
// the window's white 256 x 256 picture and sets the shading colour. Area
// Shading runs the shading loop with the box's roughness and the shading
// colour; Color Change lets the user choose a new shading colour, which
// reaches the panel as a TColor (tcolor.h) and is kept as three bytes.
//
// The shadings of the run are kept as a history (history.h): the drawing
// window's Undo Shading and Redo Shading step through it, picture and noise
// generator together, and opening a picture that the program wrote (from the
// drawing window, or dropped on either window) goes on from its recipe. The
// roughness and the shading colour are the user's: only an open sets them,
// to the picture's last ones.
//
// The panel does not end the program when it is closed; closing the drawing
// window, the last window that does, ends it.
//
// (spinedit.h is included here as well as by the form's header, which the
// build makes at the same time as it reads this header for Qt's meta-object
// code: that code then comes out the same whether or not the form's header
// is there yet, and so does the program, byte for byte.)

#include "colordialog.h"
#include "history.h"
#include "noise.h"
#include "recipe.h"
#include "shading.h"
#include "spinedit.h"
#include "ui_Control_Panel.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDraw2D;

class TControlPanel : public QWidget
{
    Q_OBJECT
public:
    using DrawingFactory = std::function<std::unique_ptr<TDraw2D>()>;

    // Shadings draw their noise from `noise`, which outlives the panel. The
    // drawing window comes from `makeDrawing`, a plain TDraw2D by default.
    explicit TControlPanel(shading::NoiseGenerator &noise, DrawingFactory makeDrawing = {},
                           QWidget *parent = nullptr);
    ~TControlPanel() override;

    // The drawing window, or nullptr when creating it failed.
    TDraw2D *drawing() const { return m_draw2D.get(); }
    shading::Color shadingColor() const { return { AreaRed, AreaGreen, AreaBlue }; }
    // The shadings in effect, the picture's recipe.
    const shading::Recipe &recipe() const { return m_history.current(); }
    ColorDialog *colorDialog() { return &ColorDialog1; }

    // The creation handler: the drawing window and the start values.
    void SetDraw2D();
    void AreaShading();
    void ColorChange();
    void Finish();

    // Goes on from the picture in the file at `path`, which must hold the
    // picture its recipe makes; otherwise changes nothing and throws with
    // the reason.
    void openPicture(const QString &path);
    // The same for a path as the file system spells it, whatever the bytes.
    void openPicture(const QByteArray &path);
    // Goes on from the picture on the clipboard, which must be one the
    // program copied (its PNG, holding the picture its recipe makes), or from
    // a command line it wrote; otherwise changes nothing and throws with why.
    void pastePicture();
    void undoShading();
    void redoShading();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void paintIndicator();
    // Has assistive technology say `what` happened, where the user is.
    void tell(const QString &what);
    // Shows the picture of the shadings in effect, and sets the noise
    // generator where they leave it.
    void showHistory();
    // Goes on from `recipe`, one step in the history: opened from the file
    // at `path`, or pasted where that is empty.
    void goOnFrom(const shading::Recipe &recipe, const QString &path);
    // Names the steps Undo and Redo would take, or greys them out.
    void showSteps();
    // The roughness box and the shading colour.
    void setSettings(std::int32_t roughness, shading::Color color);

    Ui::TControlPanel ui;
    ColorDialog ColorDialog1;
    shading::NoiseGenerator &m_noise;
    DrawingFactory m_makeDrawing;
    // The shadings so far, whose recipe the drawing window reads: it goes first.
    shading::History m_history;
    // Each open the history holds, in order (History::opens()): the file, or
    // none for a paste, and the roughness and colour the user had before it,
    // which an undo of the open gives back.
    struct Opened
    {
        QString path;
        std::int32_t roughness;
        shading::Color color;
    };
    std::vector<Opened> m_opened;
    std::unique_ptr<TDraw2D> m_draw2D;

    qreal m_textScale = 1; // how much larger text has made the panel grow
    std::uint8_t AreaRed = 0;
    std::uint8_t AreaGreen = 0;
    std::uint8_t AreaBlue = 0;
};

// The program's one control panel, set once when it is created; nothing in the
// program reads it.
extern QPointer<TControlPanel> ControlPanel;
