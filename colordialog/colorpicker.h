// SPDX-License-Identifier: MIT
#pragma once

// The pickers of the colour dialog.
//
// ColorGrid shows a grid of colour swatches, some of which may be empty; a
// click picks one, and so do Space and Return on the swatch the arrow keys
// have moved to. Return on a swatch the keyboard has not moved to picks
// nothing and is left to the dialog. The swatch the keyboard is on is framed
// while the grid has the focus, the chosen one marked apart. To assistive
// technology the grid is a list whose items are the swatches, each named by
// its colour; the arrow keys move the focus from item to item. HueSatField shows every hue from
// left to right and every saturation from top to bottom, LuminanceBar every luminance of one hue
// and saturation from top to bottom; a click or drag picks a point.

#include <QColor>
#include <QList>
#include <QWidget>

class ColorGrid : public QWidget
{
    Q_OBJECT
public:
    explicit ColorGrid(QWidget *parent = nullptr);
    ~ColorGrid() override;

    // An invalid colour is an empty slot.
    void setColors(const QList<QColor> &colors, int columns);
    QList<QColor> colors() const { return m_colors; }
    void setColorAt(int index, const QColor &color);

    static constexpr int NoSlot = -1;
    // The slot the keyboard is on; NoSlot until it is put on one.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // The slot picked last, marked as chosen; NoSlot for none.
    int chosenIndex() const { return m_chosen; }
    // Makes the slot that holds `color` current and chosen, and says whether
    // there is one; without one, none is chosen.
    bool selectColor(const QColor &color);
    // Picks a slot as a click on it does.
    void pick(int index);

    // "red 255, green 0, blue 0", or what an empty slot is.
    QString describeSlot(int index) const;
    // Where a slot lies in the grid.
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void colorPicked(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void announceCurrent();

    QList<QColor> m_colors;
    int m_columns = 1;
    int m_current = NoSlot;
    int m_chosen = NoSlot;
    bool m_moved = false; // the arrow keys moved to the current slot since a pick
};

class HueSatField : public QWidget
{
    Q_OBJECT
public:
    explicit HueSatField(QWidget *parent = nullptr);
    ~HueSatField() override;

    void setHueSat(int hue, int saturation);
    QSize sizeHint() const override;

signals:
    void picked(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void pickAt(QPoint position);

    QImage m_field;
    int m_hue = 0;
    int m_saturation = 0;
};

class LuminanceBar : public QWidget
{
    Q_OBJECT
public:
    explicit LuminanceBar(QWidget *parent = nullptr);
    ~LuminanceBar() override;

    void setColor(int hue, int saturation, int luminance);
    QSize sizeHint() const override;

signals:
    void picked(int luminance);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect barRect() const;
    void pickAt(QPoint position);

    int m_hue = 0;
    int m_saturation = 0;
    int m_luminance = 0;
};
