// SPDX-License-Identifier: MIT
#pragma once

// ImageView: an image control that shows a 24-bit picture.
//
// The picture is the program's drawing surface: rows of blue, green, red bytes
// that callers write directly through row(). Writing touches memory only. The
// control paints from a second, 32-bit copy of the picture that is brought up
// to date only for the rows written since the last redraw, so a pixel shows on
// the screen at the next redraw() and never earlier, and a redraw costs a
// plain blit of the rows that changed rather than a format conversion of the
// whole picture.
//
// To assistive technology the control is an image: its description says what
// the picture shows, and it reports the picture's size and place. When it has
// the keyboard focus from the keyboard (Tab, a shortcut) it marks that with a
// dotted line over the outermost pixels of what the screen shows; the picture
// itself is untouched.
//
// The picture may be shown zoomed, each pixel a square of whole screen
// pixels (setZoom()); the control then takes that larger size, and the
// picture itself stays as it is.

#include <QImage>
#include <QWidget>

class ImageView : public QWidget
{
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);
    ~ImageView() override;

    const QImage &picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

    // Gives the control a white picture of the given size and takes that size itself.
    void setPictureSize(QSize size);
    // Address of the first byte of row y, or nullptr outside the picture.
    uchar *row(int y);
    // Paints the whole picture in one colour; shown at the control's next paint.
    void fill(QColor color);
    // Shows every row written so far on the screen before it returns.
    void redraw();
    // How many screen pixels each side of a picture's pixel takes; 1 at first.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void copyWrittenRows();

    QImage m_picture; // Format_BGR888
    QImage m_shown; // Format_RGB32, what the screen shows
    int m_firstWrittenRow = 0;
    int m_lastWrittenRow = -1;
    bool m_focusMarked = false;
    int m_zoom = 1;
};
