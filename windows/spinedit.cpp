// SPDX-License-Identifier: MIT
#include "spinedit.h"

#include "accessible.h"

#include "integertext.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int ArrowButtonWidth = 11; // leaves the field room for "-255"
// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;
// The arrows repeat while held: first after this delay, then at this interval.
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;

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
    button->setFixedWidth(ArrowButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

// What assistive technology sees of the box: a spin box with a value, and
// actions that step it. Every route keeps the box's rules: a value set from
// outside is held within the limits, and Increase and Decrease step as the
// arrows do.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SpinEditAccessible(SpinEdit *box) : QAccessibleWidget(box, QAccessible::SpinBox) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return box()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        const qlonglong wanted = value.toLongLong(&isNumber);
        if (isNumber)
            box()->setValue(
                    int(std::clamp<qlonglong>(wanted, box()->minValue(), box()->maxValue())));
    }
    QVariant maximumValue() const override { return box()->maxValue(); }
    QVariant minimumValue() const override { return box()->minValue(); }
    QVariant minimumStepSize() const override { return box()->increment(); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString &name) override
    {
        if (name == increaseAction())
            box()->stepBy(1);
        else if (name == decreaseAction())
            box()->stepBy(-1);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == increaseAction())
            return { QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText) };
        if (name == decreaseAction())
            return { QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText) };
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    SpinEdit *box() const { return static_cast<SpinEdit *>(widget()); }
};

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QWidget(parent),
      m_edit(new QLineEdit(this)),
      m_up(makeArrowButton(Qt::UpArrow, tr("Increase"), this)),
      m_down(makeArrowButton(Qt::DownArrow, tr("Decrease"), this))
{
    auto *arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addLayout(arrows);

    provideAccessible<SpinEditAccessible, SpinEdit>();

    m_edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_edit->setTextMargins(0, 0, 0, 0);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);

    // A press moves the focus into the field; the step itself comes with the
    // release over the button, and with every repeat while it is held.
    for (QToolButton *button : { m_up, m_down })
        connect(button, &QToolButton::pressed, this,
                [this] { m_edit->setFocus(Qt::MouseFocusReason); });
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    // Text that arrives while the field is not being typed in (assistive
    // technology writes it so) is held within the limits at once.
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (!m_writing && !m_edit->hasFocus())
            holdWithinLimits();
    });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

SpinEdit::~SpinEdit() = default;

int SpinEdit::value() const
{
    return parseInteger(m_edit->text()).value_or(m_minValue);
}

void SpinEdit::setValue(int value)
{
    m_writing = true;
    m_edit->setText(QString::number(value));
    m_writing = false;
    QAccessibleValueChangeEvent changed(this, value);
    QAccessible::updateAccessibility(&changed);
}

QString SpinEdit::text() const
{
    return m_edit->text();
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
    if (c == u'\r' || c == u'\n')
        return false; // Enter is not part of a number
    if (c.category() == QChar::Other_Control)
        return true; // editing keys: Backspace, Ctrl+V, ...
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
        return true;
    return text == locale().decimalPoint();
}

bool SpinEdit::event(QEvent *event)
{
    // The field is what takes the focus, so assistive technology asks it for
    // the box's name.
    if (event->type() == QEvent::Polish) {
        m_edit->setAccessibleName(accessibleName());
        m_edit->setAccessibleDescription(accessibleDescription());
    }
    return QWidget::event(event);
}

bool SpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || (!key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier)
                && !acceptsTypedText(key->text()))) {
            beeper()();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Moving to another control holds the value within the limits;
        // switching to another window leaves the text alone.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            holdWithinLimits();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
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

void SpinEdit::holdWithinLimits()
{
    const int current = value();
    const int held = std::clamp(current, m_minValue, m_maxValue);
    if (held != current)
        setValue(held);
}
