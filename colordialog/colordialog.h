// SPDX-License-Identifier: MIT
#pragma once

// The colour dialog.
//
// ColorDialog is the component the control panel keeps: it holds the current
// colour and the custom colours between runs, and runs a ColorDialogWindow
// modally. The window opens compact, with basic colours, sixteen custom
// colour slots, OK and Cancel; "Define Custom Colors" expands it to an editor
// with a hue and saturation field, a luminance bar and fields for hue,
// saturation, luminance, red, green and blue. Only a confirmed run changes
// the current colour or the custom colours; nothing is read from or written
// to disk, so nothing outlives the program.

// (QLabel is included here as well as by the form's header, which the build
// makes at the same time as it reads this header for Qt's meta-object code:
// that code then comes out the same whether or not the form's header is
// there yet, and so does the program, byte for byte.)
#include "colorpicker.h"
#include "tcolor.h"
#include "ui_ColorDialog.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QList>

#include <cstdint>

class FramePlacement;

// Where a dialog of `dialogSize` goes on a screen of `screenSize`: centred
// horizontally, its top at one third of the height it leaves free.
QPoint centredPlacement(QSize screenSize, QSize dialogSize);

constexpr int CustomColorCount = 16;

class ColorDialogWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ColorDialogWindow(QWidget *parent = nullptr);
    ~ColorDialogWindow() override;

    QColor currentColor() const { return m_current; }
    void setCurrentColor(const QColor &color);
    // Invalid colours are empty slots.
    QList<QColor> customColors() const;
    void setCustomColors(const QList<QColor> &colors);

    // Places the window on `screen` by centredPlacement(), and keeps it whole
    // there when it grows.
    void placeOn(const QRect &screen);

    bool isExpanded() const;
    void expand();
    void addToCustomColors();
    // What the dialog says of the colour it opens on, where none of the
    // swatches, which speak for themselves as the keyboard reaches them,
    // holds it: which it is, and where the keyboard starts. Empty otherwise.
    QString openingWords() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The scale of larger text, capped so that the dialog, expanded, fits `screen`.
    void fitScreen(const QScreen *screen);
    enum class Source { Other, HslFields };
    void showColor(const QColor &color, Source source = Source::Other);
    void takeRgbFields();
    void takeHslFields();

    Ui::ColorDialogWindow ui;
    QColor m_current;
    // The grid whose swatch holds the colour the dialog opened on, if any.
    ColorGrid *m_openedOn = nullptr;
    bool m_openingToSay = false; // until the dialog, shown, is first active
    FramePlacement *m_placement = nullptr; // a child, once placed
};

class ColorDialog
{
public:
    explicit ColorDialog(QWidget *owner);

    TColor color() const { return m_color; }
    void setColor(TColor color) { m_color = color; }
    const QList<QColor> &customColors() const { return m_customColors; }

    // Runs the dialog modally; true when the user confirmed a colour.
    bool execute();

private:
    QWidget *m_owner;
    TColor m_color = 0;
    QList<QColor> m_customColors = QList<QColor>(CustomColorCount);
};
