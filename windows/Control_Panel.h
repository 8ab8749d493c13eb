#pragma once

// The control panel: the program's commands and start-up.
//
// TControlPanel holds the commands (Color Change, Area Shading, Exit), the
// roughness box, the swatch that shows the shading colour, and the colour
// dialog. Creating it creates the drawing window Draw2D, the application's
// main window, prepares its white 256 x 256 picture and sets the shading
// colour. Area Shading runs the shading loop with the box's roughness and the
// shading colour; Color Change lets the user choose a new shading colour.

#include "colordialog.h"
#include "noise.h"
#include "shading.h"
#include "ui_Control_Panel.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class TDraw2D;

class TControlPanel : public QWidget
{
    Q_OBJECT
public:
    // Shadings draw their noise from `noise`, which outlives the panel.
    explicit TControlPanel(shading::NoiseGenerator &noise, QWidget *parent = nullptr);
    ~TControlPanel() override;

    shading::Color shadingColor() const { return { AreaRed, AreaGreen, AreaBlue }; }
    ColorDialog *colorDialog() { return &ColorDialog1; }

    // The creation handler: the drawing window and the start values.
    void SetDraw2D();
    void AreaShading();
    void ColorChange();
    void Finish();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void paintIndicator(TColor color);

    Ui::TControlPanel ui;
    ColorDialog ColorDialog1;
    shading::NoiseGenerator &m_noise;
    std::unique_ptr<TDraw2D> m_draw2D;

    std::uint8_t AreaRed = 0;
    std::uint8_t AreaGreen = 0;
    std::uint8_t AreaBlue = 0;
};

// The program's one control panel.
extern QPointer<TControlPanel> ControlPanel;
