// SPDX-License-Identifier: MIT
#include "spinedit.h"

#include "integertext.h"
#include "spineditaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int ArrowButtonWidth = 11; // leaves the field room for "-255"
constexpr int UsualHeight = 22; // the arrows' width grows with the box's height

int arrowButtonWidth(int boxHeight)
{
    return std::max(ArrowButtonWidth,
                    (ArrowButtonWidth * boxHeight + UsualHeight / 2) / UsualHeight);
}
// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;
// The arrows repeat while held: first after this delay, then at this interval.
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;
// Page Up and Page Down step this many increments at once.
constexpr int PageSteps = 10;

SpinEdit::Beeper &beeper()
{
    static SpinEdit::Beeper current = [] { QApplication::beep(); };
    return current;
}

QToolButton *makeArrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(RepeatDelayMs);
    button->setAutoRepeatInterval(RepeatIntervalMs);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QLineEdit(parent),
      m_up(makeArrowButton(Qt::UpArrow, tr("Increase"), this)),
      m_down(makeArrowButton(Qt::DownArrow, tr("Decrease"), this))
{
    provideSpinEditAccessible();
    // The arrows stand inside the frame, right of the text.
    setTextMargins(0, 0, ArrowButtonWidth, 0);

    // A press moves the focus into the box; the step itself comes with the
    // release over the button, and with every repeat while it is held.
    for (QToolButton *button : { m_up, m_down })
        connect(button, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // Text that arrives while the box is not being typed in (assistive
    // technology writes it so) is held within the limits at once.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_writing && !hasFocus())
            holdWithinLimits();
    });
}

SpinEdit::~SpinEdit() = default;

int SpinEdit::value() const
{
    return parseInteger(text()).value_or(m_minValue);
}

void SpinEdit::setValue(int value)
{
    m_writing = true;
    setText(QString::number(value));
    m_writing = false;
    QAccessibleValueChangeEvent changed(this, value);
    QAccessible::updateAccessibility(&changed);
}

void SpinEdit::stepBy(int steps)
{
    const std::int64_t next = std::int64_t(value()) + std::int64_t(steps) * m_increment;
    setValue(int(std::clamp<std::int64_t>(next, m_minValue, m_maxValue)));
}

SpinEdit::Beeper SpinEdit::setBeeper(Beeper replacement)
{
    return std::exchange(beeper(), std::move(replacement));
}

bool SpinEdit::acceptsTypedText(const QString &text) const
{
    const QChar c = text.front();
    if (c.category() == QChar::Other_Control)
        return true; // editing keys: Backspace, Ctrl+V, ...
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
        return true;
    return text == locale().decimalPoint();
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        stepBy(event->key() == Qt::Key_PageUp ? PageSteps : -PageSteps);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        beeper()(); // Enter is not part of a number
        return;
    default:
        break;
    }
    if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier)
        && !acceptsTypedText(event->text())) {
        beeper()();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Moving to another control holds the value within the limits;
    // switching to another window leaves the text alone.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        holdWithinLimits();
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    // Whole notches step, as the arrows do; a fine wheel adds up to them.
    m_wheelAngle += event->angleDelta().y();
    const int steps = m_wheelAngle / WheelNotch;
    m_wheelAngle -= steps * WheelNotch;
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

void SpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int arrowWidth = arrowButtonWidth(this->height());
    setTextMargins(0, 0, arrowWidth, 0);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const int top = frame;
    const int height = std::max(this->height() - 2 * frame, 0);
    const int x = width() - frame - arrowWidth;
    m_up->setGeometry(x, top, arrowWidth, height / 2);
    m_down->setGeometry(x, top + height / 2, arrowWidth, height - height / 2);
}

void SpinEdit::holdWithinLimits()
{
    const int current = value();
    const int held = std::clamp(current, m_minValue, m_maxValue);
    if (held != current)
        setValue(held);
}
