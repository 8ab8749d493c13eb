// SPDX-License-Identifier: MIT
#include "colorpicker.h"

#include "accessible.h"
#include "tcolor.h"
#include "textscale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize CellSize(22, 20);
// The padding stays in fixed pixels while the cell grows with the text, so an unscaled 22 by 20
// cell leaves a swatch of 16 by 14.
constexpr int CellPadding = 3;
// The marks round a swatch, from the cell's edge in: the keyboard's focus
// over the outer two pixels, the chosen swatch's frame on the third.
constexpr int FocusWidth = 2;
constexpr int ChosenInset = 2;
constexpr int MaxHue = 359;
constexpr int MaxLevel = 255;
constexpr QSize FieldSize(180, 160);
constexpr int BarWidth = 14;
constexpr int MarkerWidth = 8;

// Maps a pixel in 0..extent-1 onto 0..maximum so that the last pixel reaches the maximum exactly:
// x 90 in a width of 180 gives 90 * 359 / 179 = 180. An extent of one or less yields 0 instead of
// dividing by zero, and the clamp holds positions dragged outside the widget to its edge.
int scaled(int position, int extent, int maximum)
{
    return extent <= 1 ? 0 : std::clamp(position * maximum / (extent - 1), 0, maximum);
}

// One swatch of a grid, as assistive technology sees it: a list item named
// by its colour, which can be picked.
class ColorSlotAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ColorSlotAccessible(ColorGrid *grid, int index) : m_grid(grid), m_index(index) { }

    // A slot interface may be held after the grid is destroyed, which clears the QPointer, or
    // after setColors() has shortened the list below its index; both make it invalid.
    bool isValid() const override { return m_grid && m_index < m_grid->colors().size(); }
    // A slot has no QObject of its own. Events about it are therefore sent for the grid, with the
    // slot's index as child.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid->window()->windowHandle(); }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_grid->describeSlot(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    // Assistive technology works in screen coordinates, cellRect() in the grid's own.
    QRect rect() const override
    {
        const QRect cell = m_grid->cellRect(m_index);
        return { m_grid->mapToGlobal(cell.topLeft()), cell.size() };
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // Focus follows the keyboard's slot and selection the chosen one; after an arrow key these
        // are two different items.
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == m_index;
        state.selected = m_grid->chosenIndex() == m_index;
        state.disabled = !m_grid->isEnabled();
        state.invisible = !m_grid->isVisible();
        return state;
    }

    // With two base classes the action part lies at its own address, so the cast must come before
    // the pointer turns into void *.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    // Goes through pick(), so a press from assistive technology has the same effects as a click,
    // the colorPicked signal included.
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            m_grid->pick(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    ColorGrid *grid() const { return m_grid; }
    int index() const { return m_index; }

private:
    QPointer<ColorGrid> m_grid;
    int m_index;
};

// The grid itself: a list of its swatches.
class ColorGridAccessible : public QAccessibleWidget
{
public:
    explicit ColorGridAccessible(ColorGrid *grid) : QAccessibleWidget(grid, QAccessible::List) { }
    // QAccessible owns the slot interfaces once they are registered, so they are deleted through
    // their ids and not directly.
    ~ColorGridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_slots))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(grid()->colors().size()); }
    // Slot interfaces are made on first request and kept by id, so asking again for an index
    // returns the same object. The cache is mutable because this query is const. It isn't cut when
    // the grid shrinks; the range check hides the surplus entries, and they serve again if the
    // grid grows.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Zero marks a slot whose interface has not been made yet.
        if (m_slots.size() <= index)
            m_slots.resize(index + 1, 0);
        if (!m_slots[index])
            m_slots[index] = QAccessible::registerAccessibleInterface(
                    new ColorSlotAccessible(grid(), index));
        return QAccessible::accessibleInterface(m_slots[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The cast gives null for an interface of another kind, and a slot of another grid is
        // turned down too; both answer -1.
        const auto *slot = dynamic_cast<const ColorSlotAccessible *>(child);
        return slot && slot->grid() == grid() ? slot->index() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (grid()->cellRect(i).contains(at))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With no current slot the index is -1, for which child() returns null.
        return grid()->hasFocus() ? child(grid()->currentIndex()) : nullptr;
    }

private:
    ColorGrid *grid() const { return static_cast<ColorGrid *>(widget()); }

    mutable QList<QAccessible::Id> m_slots;
};

} // namespace

ColorGrid::ColorGrid(QWidget *parent) : QWidget(parent)
{
    provideAccessible<ColorGridAccessible, ColorGrid>();
    setFocusPolicy(Qt::StrongFocus);
}

ColorGrid::~ColorGrid() = default;

// A current or chosen index that still fits is kept even though its slot may now hold another
// colour; one past the new end falls back to NoSlot. At least one column is enforced because the
// layout and the arrow keys divide by m_columns.
void ColorGrid::setColors(const QList<QColor> &colors, int columns)
{
    m_colors = colors;
    m_columns = std::max(columns, 1);
    if (m_current >= m_colors.size())
        m_current = NoSlot;
    if (m_chosen >= m_colors.size())
        m_chosen = NoSlot;
    updateGeometry();
    update();
}

// Replaces one colour without emitting colorPicked or moving the current or chosen slot. The
// slot's accessible name is derived from its colour, so a change of colour is reported as a change
// of name.
void ColorGrid::setColorAt(int index, const QColor &color)
{
    if (index < 0 || index >= m_colors.size())
        return;
    m_colors[index] = color;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(index);
        QAccessible::updateAccessibility(&renamed);
    }
}

// Moves the keyboard's slot only, not the chosen one. NoSlot is out of range here, so this can't
// clear the current slot, and setting the same slot again announces nothing.
void ColorGrid::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_colors.size() || index == m_current)
        return;
    m_current = index;
    update();
    if (hasFocus())
        announceCurrent();
}

bool ColorGrid::selectColor(const QColor &color)
{
    // The same colour, however it was made (QColor's == also compares how).
    const auto slot = std::find_if(m_colors.cbegin(), m_colors.cend(), [&](const QColor &held) {
        // An invalid QColor reads as black through rgb(), so without the validity test black would
        // match an empty slot.
        return held.isValid() && held.rgb() == color.rgb();
    });
    m_chosen = slot == m_colors.cend() ? NoSlot : int(slot - m_colors.cbegin());
    // Return straight after this confirms the dialog without picking the swatch again.
    m_moved = false;
    if (m_chosen >= 0)
        setCurrentIndex(m_chosen);
    update();
    return m_chosen >= 0;
}

QString ColorGrid::describeSlot(int index) const
{
    // value() gives an invalid colour for an index out of range, which is then described like an
    // empty slot.
    const QColor color = m_colors.value(index);
    if (!color.isValid())
        return tr("empty custom colour");
    return namedColorWords(toColor(color));
}

void ColorGrid::announceCurrent()
{
    // Checked again here because focusInEvent() calls this late, when the focus may have gone
    // elsewhere or the colours may have changed.
    if (m_current < 0 || m_current >= m_colors.size() || !hasFocus())
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(m_current);
    QAccessible::updateAccessibility(&focused);
}

QSize ColorGrid::sizeHint() const
{
    // Rounds up so that a partly filled last row counts: 17 colours in 8 columns give (17 + 7) / 8
    // = 3 rows.
    const int rows = (int(m_colors.size()) + m_columns - 1) / m_columns;
    const QSize cell = scaledToText(CellSize, windowTextScale(this));
    return { m_columns * cell.width(), rows * cell.height() };
}

// Slots run row by row: in 8 columns, index 10 is column 2 of row 1, at (44, 20) with unscaled
// cells. Painting, mouse hits and accessibility all use this one mapping, so they agree.
QRect ColorGrid::cellRect(int index) const
{
    const QSize cell = scaledToText(CellSize, windowTextScale(this));
    return { QPoint((index % m_columns) * cell.width(), (index / m_columns) * cell.height()),
             cell };
}

// An empty slot can be picked too: it becomes current and chosen, but no colour is emitted. The
// state is updated before the signal, so receivers already see the new choice.
void ColorGrid::pick(int index)
{
    if (index < 0 || index >= m_colors.size())
        return;
    setCurrentIndex(index);
    m_chosen = index;
    m_moved = false;
    update();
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
        // A one pixel pen draws a rectangle one pixel wider and taller than its size, hence the -1
        // on the right and bottom.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::NoBrush);
        // The chosen swatch: a thin frame close round it.
        if (i == m_chosen) {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawRect(cellRect(i).adjusted(ChosenInset, ChosenInset, -ChosenInset - 1,
                                                  -ChosenInset - 1));
        }
        // The swatch the keyboard is on: a broad frame on the cell's edge,
        // drawn whenever the grid has the focus, however it came by it.
        if (i == m_current && hasFocus()) {
            painter.setPen(palette().color(QPalette::Highlight));
            for (int inset = 0; inset < FocusWidth; ++inset)
                painter.drawRect(cellRect(i).adjusted(inset, inset, -inset - 1, -inset - 1));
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
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
            || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // With no swatch taken yet, any arrow goes to the first.
    if (arrow && m_current == NoSlot) {
        // Arriving at the first swatch counts as a move, so Return then picks it.
        m_moved = true;
        setCurrentIndex(0);
        return;
    }
    int next = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right stop at the ends of a row and don't wrap: in 8 columns, Left on slot 8
        // stays there.
        next = m_current % m_columns > 0 ? m_current - 1 : m_current;
        break;
    case Qt::Key_Right:
        next = m_current % m_columns < m_columns - 1 ? m_current + 1 : m_current;
        break;
    case Qt::Key_Up:
        // Up and Down may leave the list, as 3 - 8 = -5 does; the range check after the switch
        // then keeps the keyboard where it is.
        next = m_current - m_columns;
        break;
    case Qt::Key_Down:
        next = m_current + m_columns;
        break;
    case Qt::Key_Space:
        pick(m_current);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Takes the swatch the user has moved to, and goes on to the
        // dialog, which takes the key as confirming; without a move it
        // confirms the colour as it is.
        if (m_moved)
            pick(m_current);
        // pick() has emitted the colour by now, so the dialog holds it before the ignored key
        // reaches it and confirms.
        event->ignore();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (next >= 0 && next < m_colors.size()) {
        // Stays set once a move has happened, even if the arrows come back to the starting slot,
        // until pick() or selectColor() clears it.
        m_moved = m_moved || next != m_current;
        setCurrentIndex(next);
    }
}

void ColorGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Qt tells of the grid once this returns; then say which swatch in it
    // has the focus, so that the swatch is heard last.
    QTimer::singleShot(0, this, &ColorGrid::announceCurrent);
}

HueSatField::HueSatField(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

HueSatField::~HueSatField() = default;

// Emits nothing, so the owner can call it in answer to picked() without starting a loop.
void HueSatField::setHueSat(int hue, int saturation)
{
    m_hue = hue;
    m_saturation = saturation;
    update();
}

QSize HueSatField::sizeHint() const
{
    return scaledToText(FieldSize, windowTextScale(this));
}

// The colours depend only on the widget's size, so they are computed here once and merely copied
// on each paint. Format_RGB32 stores a pixel in 32 bits, which is what lets a scan line be written
// as QRgb.
void HueSatField::resizeEvent(QResizeEvent *)
{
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
    // The inverse of pickAt(). Both divisions truncate, so the mark can land a pixel off the
    // click: in a width of 180, x 90 picks hue 180, which is drawn at 180 * 179 / 359 = 89.
    const QPoint at((m_hue * (width() - 1)) / MaxHue,
                    ((MaxLevel - m_saturation) * (height() - 1)) / MaxLevel);
    painter.setPen(Qt::black);
    // The four strokes of the cross stop three pixels short of the centre, leaving the picked
    // point itself uncovered.
    painter.drawLine(at.x() - 8, at.y(), at.x() - 3, at.y());
    painter.drawLine(at.x() + 3, at.y(), at.x() + 8, at.y());
    painter.drawLine(at.x(), at.y() - 8, at.x(), at.y() - 3);
    painter.drawLine(at.x(), at.y() + 3, at.x(), at.y() + 8);
}

// Only reports the point; the cross moves when the owner calls setHueSat().
void HueSatField::pickAt(QPoint position)
{
    emit picked(scaled(position.x(), width(), MaxHue),
                MaxLevel - scaled(position.y(), height(), MaxLevel));
}

void HueSatField::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->position().toPoint());
}

// Unless mouse tracking is on, Qt sends moves only while a button is held, which makes this the
// drag.
void HueSatField::mouseMoveEvent(QMouseEvent *event)
{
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
    // The two extra pixels hold the gap between bar and marker; the height matches the field's, so
    // the two pickers line up.
    return scaledToText(QSize(BarWidth + MarkerWidth + 2, FieldSize.height()),
                        windowTextScale(this));
}

QRect LuminanceBar::barRect() const
{
    return { 0, 0, scaledToText(BarWidth, windowTextScale(this)), height() };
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
    // Luminance 255 is at the top and 0 on the last row: at a height of 160, luminance 128 gives
    // 127 * 159 / 255 = 79.
    const int y = ((MaxLevel - m_luminance) * (bar.height() - 1)) / MaxLevel;
    // right() is the bar's last column, so adding 2 leaves one column blank before the marker's
    // tip.
    const int x = bar.right() + 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    const qreal scale = windowTextScale(this);
    const int width = scaledToText(MarkerWidth, scale), half = scaledToText(4, scale);
    // A triangle pointing left at the bar. At either end of the range half of it falls outside the
    // widget and is clipped.
    const QPoint marker[] = { { x, y }, { x + width, y - half }, { x + width, y + half } };
    painter.drawPolygon(marker, 3);
}

void LuminanceBar::pickAt(QPoint position)
{
    // The horizontal position is ignored, so a press beside the bar, on the marker's side, picks
    // as well.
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
