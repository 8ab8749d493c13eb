// SPDX-License-Identifier: MIT
#pragma once

// The pickers of the colour dialog.
//
// ColorGrid shows a grid of colour swatches, some of which may be empty; a
// click or the arrow keys pick one. HueSatField shows every hue from left to
// right and every saturation from top to bottom, LuminanceBar every luminance
// of one hue and saturation from top to bottom; a click or drag picks a point.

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

    // The slot the keyboard is on; it is marked as chosen once picked.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Makes the slot that holds `color` current and chosen; without one, none is chosen.
    void selectColor(const QColor &color);

    QSize sizeHint() const override;

signals:
    void colorPicked(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect cellRect(int index) const;
    void pick(int index);

    QList<QColor> m_colors;
    int m_columns = 1;
    int m_current = 0;
    bool m_chosen = false;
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
