// SPDX-License-Identifier: MIT
#include "spineditaccessible.h"

#include "accessible.h"
#include "spinedit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace {

// Where a unit of text of `boundary` that holds `offset` starts and ends in
// `text`, a single line: a character, a word or sentence, or all of it.
std::pair<int, int> unitAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int size = int(text.size());
    // An offset outside the text moves to the nearer end, so every position used below lies within
    // the text.
    offset = std::clamp(offset, 0, size);
    switch (boundary) {
    case QAccessible::CharBoundary:
        // At the end of the text the range is empty: with 4 characters, offset 4 gives 4 to 4.
        return { offset, std::min(offset + 1, size) };
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary
                                           ? QTextBoundaryFinder::Word
                                           : QTextBoundaryFinder::Sentence,
                                   text);
        finder.setPosition(offset);
        // An offset on a boundary starts its own unit; stepping back from there would give the
        // unit before. In "ab cd", word offset 4 steps back to 3 and gives 3 to 5, while offset 3
        // stays where it is.
        const int from = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
        finder.setPosition(from);
        const int to = offset == size ? size : int(finder.toNextBoundary());
        // The finder answers -1 when it has no boundary to go to, as in an empty text; that
        // becomes 0 for the start and the text's size for the end.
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
        // Each base has its own address within the object, so the cast to the matching base must
        // come before the conversion to void *; a bare this would hand the caller the wrong one.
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
        // The text as it stands, even where it spells no number; currentValue() reads such text as
        // the minimum.
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        // Plain setText() leaves text that spells no number alone. Without the focus, the box's
        // textChanged handler brings a number outside the limits back at once; with it, that waits
        // until the focus leaves.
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
        // Read in 64 bits and clamped before narrowing to int, so with a maximum of 255 a wanted
        // 5000000000 becomes 255. What is no number changes nothing.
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
        // The field has one selection at most, so only index 0 can name it; otherwise both ends
        // stay 0.
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    // The interface gives an end where QLineEdit takes a length: 2 to 5 becomes 3 characters from
    // 2.
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // A negative length would make mid() return all the rest of the text; held at 0, an end
        // before the start gives an empty text.
        return box()->text().mid(start, std::max(end - start, 0));
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        // The unit before is the one that holds the character just ahead of the unit at the
        // offset. In "120", character offset 2 starts at 2, so the unit at 1 is returned, "2".
        // With nothing ahead the range is empty at 0.
        const int at = unitAt(box()->text(), offset, boundary).first;
        return unit(at > 0 ? unitAt(box()->text(), at - 1, boundary) : std::pair(0, 0), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        // A unit ends where the next begins, so its end serves as the next offset: in "120",
        // character offset 1 ends at 2 and gives "0". Past the last unit the range is empty at the
        // end of the text.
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
        // The text between the caret and the offset is measured and added to the right or taken
        // off to the left. With the caret at 3 and offset 1, the width of characters 1 and 2 is
        // subtracted.
        const int x = caretRect.center().x()
                + (offset >= caret ? metrics.horizontalAdvance(text.mid(caret, offset - caret))
                                   : -metrics.horizontalAdvance(text.mid(offset, caret - offset)));
        // At the end of the text mid() is empty, and the cell has no width.
        const QRect cell(x, caretRect.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                         metrics.height());
        // The cell is in the box's coordinates, the interface's answer in the screen's;
        // offsetAtPoint() maps the other way.
        return { box()->mapToGlobal(cell.topLeft()), cell.size() };
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // QLineEdit scrolls to keep its caret in view, so showing a place also moves the caret there.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        // The whole text is reported as one stretch without attributes, whatever the offset.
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
        // Clamped from the start already held, the end can't fall before it: in 3 characters, 5 to
        // 1 becomes 3 to 3, an insertion at the end.
        end = std::clamp(end, start, int(edited.size()));
        // The finished text goes in with one setText(), so the limits are checked against the
        // result and not a half-made number.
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
        // These must name the keys that SpinEdit::keyPressEvent() takes as a single step.
        if (name == increaseAction())
            return { QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText) };
        if (name == decreaseAction())
            return { QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText) };
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The constructor accepts nothing but a SpinEdit, which is why the cast needs no check.
    SpinEdit *box() const { return static_cast<SpinEdit *>(widget()); }
    QString unit(std::pair<int, int> range, int *start, int *end) const
    {
        *start = range.first;
        *end = range.second;
        return text(range.first, range.second);
    }
};

} // namespace

void provideSpinEditAccessible()
{
    provideAccessible<SpinEditAccessible, SpinEdit>();
}
