// SPDX-License-Identifier: MIT
#pragma once

// SpinEdit: an integer edit field with up and down arrow buttons.
//
// Unlike QSpinBox it keeps whatever text the user types and reads its value
// from that text only when asked: a decimal integer, with leading blanks and
// one sign allowed, that fits 32 bits; any other text reads as the minimum.
// The value is held within its limits only when the focus moves on to
// another control, and when the arrows, the Up and Down keys or Page Up and
// Page Down (ten steps) step it. Typed characters that cannot belong to a
// number are refused with a beep. The mouse wheel steps it as the arrows do.
//
// The box is the field itself, with its arrows inside its frame, so that one
// object takes the focus, holds the text and the value, and tells of their
// changes: to assistive technology it is a spin box with a value and a
// text, which keeps the same rules.

#include <QLineEdit>

#include <cstdint>
#include <functional>

class QToolButton;

class SpinEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(int value READ value WRITE setValue USER true)
public:
    using Beeper = std::function<void()>;

    explicit SpinEdit(QWidget *parent = nullptr);
    ~SpinEdit() override;

    int minValue() const { return m_minValue; }
    void setMinValue(int value) { m_minValue = value; }
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int value) { m_maxValue = value; }
    int increment() const { return m_increment; }
    void setIncrement(int value) { m_increment = value; }

    // The integer the text spells, or the minimum if it spells none.
    int value() const;
    // Writes the value as decimal text.
    void setValue(int value);

    // Adds `steps` increments to the value, held within the limits.
    void stepBy(int steps);
    // Writes a value outside the limits back as the nearer limit, as leaving
    // the box does; text that spells no number stays.
    void holdWithinLimits();

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    // What a refused key does; QApplication::beep() unless replaced.
    // Returns the previous one.
    static Beeper setBeeper(Beeper beeper);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool acceptsTypedText(const QString &text) const;

    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_increment = 1;
    bool m_writing = false; // setValue() is writing the text
    int m_wheelAngle = 0; // turned but not yet stepped, in eighths of a degree
};
