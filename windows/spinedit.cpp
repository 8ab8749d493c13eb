// SPDX-License-Identifier: MIT
#include "spinedit.h"

#include "accessible.h"

#include "integertext.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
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

// Where a unit of text of `boundary` that holds `offset` starts and ends in
// `text`, a single line: a character, a word or sentence, or all of it.
std::pair<int, int> unitAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int size = int(text.size());
    offset = std::clamp(offset, 0, size);
    switch (boundary) {
    case QAccessible::CharBoundary:
        return { offset, std::min(offset + 1, size) };
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary
                                           ? QTextBoundaryFinder::Word
                                           : QTextBoundaryFinder::Sentence,
                                   text);
        finder.setPosition(offset);
        const int from = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
        finder.setPosition(from);
        const int to = offset == size ? size : int(finder.toNextBoundary());
        return { std::max(from, 0), to < 0 ? size : to };
    }
    default: // a line, a paragraph or the whole: the field is one line
        return { 0, size };
    }
}

// What assistive technology sees of the box: a spin box with a value and a
// text, and actions that step it. Every route keeps the box's rules: a value
// or a text set from outside is held within the limits, and Increase and
// Decrease step as the arrows do.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit SpinEditAccessible(SpinEdit *box) : QAccessibleWidget(box, QAccessible::SpinBox) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The value.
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

    // The text, its caret and its selection.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, std::max(end - start, 0));
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        const int at = unitAt(box()->text(), offset, boundary).first;
        return unit(at > 0 ? unitAt(box()->text(), at - 1, boundary) : std::pair(0, 0), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        const int after = unitAt(box()->text(), offset, boundary).second;
        return unit(after < characterCount() ? unitAt(box()->text(), after, boundary)
                                             : std::pair(after, after),
                    start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return unit(unitAt(box()->text(), offset, boundary), start, end);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Measured from the caret, which the field places for us.
        const QString text = box()->text();
        const int caret = box()->cursorPosition();
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect caretRect = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caretRect.center().x()
                + (offset >= caret ? metrics.horizontalAdvance(text.mid(caret, offset - caret))
                                   : -metrics.horizontalAdvance(text.mid(offset, caret - offset)));
        const QRect cell(x, caretRect.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                         metrics.height());
        return { box()->mapToGlobal(cell.topLeft()), cell.size() };
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        static_cast<void>(offset);
        return {};
    }

    // Editing from outside, through the box's rules.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QString edited = box()->text();
        start = std::clamp(start, 0, int(edited.size()));
        end = std::clamp(end, start, int(edited.size()));
        box()->setText(edited.replace(start, end - start, text));
    }

    // The steps.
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
    QString unit(std::pair<int, int> range, int *start, int *end) const
    {
        *start = range.first;
        *end = range.second;
        return text(range.first, range.second);
    }
};

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QLineEdit(parent),
      m_up(makeArrowButton(Qt::UpArrow, tr("Increase"), this)),
      m_down(makeArrowButton(Qt::DownArrow, tr("Decrease"), this))
{
    provideAccessible<SpinEditAccessible, SpinEdit>();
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
