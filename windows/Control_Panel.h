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
// The run's picture, its history and the commands on it are the document's
// (document.h), which the panel shows the drawing window and observes: it
// tells of each step where the user is, and takes the settings a step gives
// back. The roughness and the shading colour are the user's: only an open,
// and undoing or redoing one, sets them. Files dropped on the panel are
// opened, as on the drawing window, whose commands work here too.
//
// The panel does not end the program when it is closed; closing the drawing
// window, the last window that does, ends it.
//
// (spinedit.h is included here as well as by the form's header, which the
// build makes at the same time as it reads this header for Qt's meta-object
// code: that code then comes out the same whether or not the form's header
// is there yet, and so does the program, byte for byte.)

#include "colordialog.h"
#include "document.h"
#include "recipe.h"
#include "shading.h"
#include "spinedit.h"
#include "ui_Control_Panel.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class TDraw2D;

class TControlPanel : public QWidget
{
    Q_OBJECT
public:
    using DrawingFactory = std::function<std::unique_ptr<TDraw2D>()>;

    // The panel works on `document`, which outlives it. The drawing window
    // comes from `makeDrawing`, a plain TDraw2D by default.
    explicit TControlPanel(Document &document, DrawingFactory makeDrawing = {},
                           QWidget *parent = nullptr);
    ~TControlPanel() override;

    // The drawing window, or nullptr when creating it failed.
    TDraw2D *drawing() const { return m_draw2D.get(); }
    shading::Color shadingColor() const { return { AreaRed, AreaGreen, AreaBlue }; }
    // The shadings in effect, the picture's recipe.
    const shading::Recipe &recipe() const { return m_document.recipe(); }
    ColorDialog *colorDialog() { return &ColorDialog1; }

    // The creation handler: the drawing window and the start values.
    void SetDraw2D();
    void AreaShading();
    void ColorChange();
    void Finish();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void paintIndicator();
    // Has assistive technology say what a step did, where the user is.
    void tell(Document::Change change);
    // The roughness box and the shading colour.
    void setSettings(const ShadingSettings &settings);

    Ui::TControlPanel ui;
    ColorDialog ColorDialog1;
    Document &m_document;
    DrawingFactory m_makeDrawing;
    std::unique_ptr<TDraw2D> m_draw2D;

    qreal m_textScale = 1; // how much larger text has made the panel grow
    std::uint8_t AreaRed = 0;
    std::uint8_t AreaGreen = 0;
    std::uint8_t AreaBlue = 0;
};

// The program's one control panel, set once when it is created; nothing in the
// program reads it.
extern QPointer<TControlPanel> ControlPanel;
