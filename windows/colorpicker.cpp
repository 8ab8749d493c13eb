// SPDX-License-Identifier: MIT
#include "colorpicker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

constexpr QSize CellSize(22, 20);
constexpr int CellPadding = 3;
constexpr int MaxHue = 359;
constexpr int MaxLevel = 255;
constexpr QSize FieldSize(180, 160);
constexpr int BarWidth = 14;
constexpr int MarkerWidth = 8;

// Maps a pixel from 0 to extent - 1 onto 0 to maximum, rounding down: pixel 90 of 180 with maximum
// 359 is 90 * 359 / 179 = 180. A drag may leave the widget, so the result is clamped; an extent of
// 1 would divide by zero.
int scaled(int position, int extent, int maximum)
{
    return extent <= 1 ? 0 : std::clamp(position * maximum / (extent - 1), 0, maximum);
}

} // namespace

ColorGrid::ColorGrid(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

ColorGrid::~ColorGrid() = default;

void ColorGrid::setColors(const QList<QColor> &colors, int columns)
{
    m_colors = colors;
    // cellRect(), sizeHint() and the arrow keys divide by the column count, so it is kept at 1 or
    // more.
    m_columns = std::max(columns, 1);
    // A shorter list may leave the current slot past its end. With no colours it becomes 0, which
    // the loops over m_colors then never reach.
    m_current = std::clamp<int>(m_current, 0, std::max<int>(0, m_colors.size() - 1));
    updateGeometry();
    update();
}

void ColorGrid::setColorAt(int index, const QColor &color)
{
    if (index < 0 || index >= m_colors.size())
        return;
    m_colors[index] = color;
    update();
}

void ColorGrid::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_colors.size() || index == m_current)
        return;
    m_current = index;
    update();
}

void ColorGrid::selectColor(const QColor &color)
{
    // The first equal slot wins. QColor's comparison includes the colour model, so an HSL colour
    // does not match its RGB twin.
    const int index = m_colors.indexOf(color);
    m_chosen = index >= 0;
    if (m_chosen)
        setCurrentIndex(index);
    // Needed even after setCurrentIndex(), which returns without repainting when the slot is
    // already current, though m_chosen may have changed.
    update();
}

QSize ColorGrid::sizeHint() const
{
    // Rounds up, so that a last row only partly filled has its height: 17 colours in 8 columns
    // take (17 + 7) / 8 = 3 rows.
    const int rows = (int(m_colors.size()) + m_columns - 1) / m_columns;
    return { m_columns * CellSize.width(), rows * CellSize.height() };
}

QRect ColorGrid::cellRect(int index) const
{
    // Slots run row by row: with 8 columns, slot 10 is column 2 of row 1, at (44, 20).
    return { QPoint((index % m_columns) * CellSize.width(),
                    (index / m_columns) * CellSize.height()),
             CellSize };
}

void ColorGrid::pick(int index)
{
    setCurrentIndex(index);
    m_chosen = true;
    update();
    // An empty slot can be made current and chosen, but has no colour to report, so no signal is
    // sent for it.
    if (m_colors.value(index).isValid())
        emit colorPicked(m_colors[index]);
}

void ColorGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < m_colors.size(); ++i) {
        const QRect swatch =
                cellRect(i).adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(m_colors[i].isValid() ? m_colors[i] : palette().color(QPalette::Base));
        // A one-pixel pen draws its right and bottom edges just outside the rectangle given, hence
        // one less each way: the 16 by 14 swatch is filled exactly.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        if (i == m_current) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = cellRect(i).adjusted(1, 1, -1, -1);
            // The focus frame shows where the keyboard is and goes with the focus; the solid frame
            // below marks the choice and stays.
            if (hasFocus())
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
            if (m_chosen) {
                painter.setPen(palette().color(QPalette::Text));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void ColorGrid::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_colors.size(); ++i) {
        if (cellRect(i).contains(event->position().toPoint())) {
            pick(i);
            return;
        }
    }
}

void ColorGrid::keyPressEvent(QKeyEvent *event)
{
    // Left and right stop at the ends of a row instead of wrapping. Where next stays the same, as
    // at those ends or with Space, the current slot is picked again and its colour sent again.
    int next = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        next = m_current % m_columns > 0 ? m_current - 1 : m_current;
        break;
    case Qt::Key_Right:
        next = m_current % m_columns < m_columns - 1 ? m_current + 1 : m_current;
        break;
    case Qt::Key_Up:
        next = m_current - m_columns;
        break;
    case Qt::Key_Down:
        next = m_current + m_columns;
        break;
    case Qt::Key_Space:
        break;
    default:
        // Other keys are left to the base class, so that the parent can still act on them.
        QWidget::keyPressEvent(event);
        return;
    }
    // Catches up and down past the first or last row, and right from the last slot of a row that
    // is not full.
    if (next >= 0 && next < m_colors.size())
        pick(next);
}

HueSatField::HueSatField(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

HueSatField::~HueSatField() = default;

void HueSatField::setHueSat(int hue, int saturation)
{
    m_hue = hue;
    m_saturation = saturation;
    update();
}

QSize HueSatField::sizeHint() const
{
    return FieldSize;
}

void HueSatField::resizeEvent(QResizeEvent *)
{
    // The picture depends on the size alone, so it is made here once and merely copied at each
    // repaint. Its 32-bit format is what lets a scan line be written as QRgb values.
    m_field = QImage(size(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(m_field.scanLine(y));
        const int saturation = MaxLevel - scaled(y, height(), MaxLevel);
        for (int x = 0; x < width(); ++x)
            row[x] = QColor::fromHsl(scaled(x, width(), MaxHue), saturation, 128).rgb();
    }
}

void HueSatField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_field);
    // The reverse of pickAt(), with saturation 255 at the top. Both round down, so a trip there
    // and back can lose a little: at width 180, hue 180 is drawn at x 89, where a click gives 178.
    const QPoint at((m_hue * (width() - 1)) / MaxHue,
                    ((MaxLevel - m_saturation) * (height() - 1)) / MaxLevel);
    painter.setPen(Qt::black);
    painter.drawLine(at.x() - 8, at.y(), at.x() - 3, at.y());
    painter.drawLine(at.x() + 3, at.y(), at.x() + 8, at.y());
    painter.drawLine(at.x(), at.y() - 8, at.x(), at.y() - 3);
    painter.drawLine(at.x(), at.y() + 3, at.x(), at.y() + 8);
}

void HueSatField::pickAt(QPoint position)
{
    // The marker does not move by itself: whoever receives the signal passes the values back
    // through setHueSat().
    emit picked(scaled(position.x(), width(), MaxHue),
                MaxLevel - scaled(position.y(), height(), MaxLevel));
}

void HueSatField::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->position().toPoint());
}

void HueSatField::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is left off, so moves arrive while a button is held, which makes this the
    // drag.
    pickAt(event->position().toPoint());
}

LuminanceBar::LuminanceBar(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

LuminanceBar::~LuminanceBar() = default;

void LuminanceBar::setColor(int hue, int saturation, int luminance)
{
    m_hue = hue;
    m_saturation = saturation;
    m_luminance = luminance;
    update();
}

QSize LuminanceBar::sizeHint() const
{
    // Bar, gap and marker: 14 + 8 + 2 = 24. The marker's tip is at x 15 and its back at 23, the
    // last column.
    return { BarWidth + MarkerWidth + 2, FieldSize.height() };
}

QRect LuminanceBar::barRect() const
{
    return { 0, 0, BarWidth, height() };
}

void LuminanceBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bar = barRect();
    for (int y = 0; y < bar.height(); ++y) {
        painter.setPen(
                QColor::fromHsl(m_hue, m_saturation, MaxLevel - scaled(y, bar.height(), MaxLevel)));
        painter.drawLine(bar.left(), y, bar.right(), y);
    }
    // Luminance 255 is at the top and 0 on the last row; at height 160, 128 gives 127 * 159 / 255
    // = 79.
    const int y = ((MaxLevel - m_luminance) * (bar.height() - 1)) / MaxLevel;
    const int x = bar.right() + 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    const QPoint marker[] = { { x, y }, { x + MarkerWidth, y - 4 }, { x + MarkerWidth, y + 4 } };
    painter.drawPolygon(marker, 3);
}

void LuminanceBar::pickAt(QPoint position)
{
    // Only the height counts, so a drag may stray sideways off the bar.
    emit picked(MaxLevel - scaled(position.y(), height(), MaxLevel));
}

void LuminanceBar::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->position().toPoint());
}

void LuminanceBar::mouseMoveEvent(QMouseEvent *event)
{
    pickAt(event->position().toPoint());
}
