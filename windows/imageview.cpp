// SPDX-License-Identifier: MIT
#include "imageview.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

// Shows a picture that callers write straight into memory. Two images are kept: the BGR888 one
// whose rows row() hands out, and an RGB32 copy that paintEvent() draws. row() widens a range of
// written rows, and redraw() copies that range across and paints it at once, so written pixels
// stay off the screen until redraw() is called.
ImageView::ImageView(QWidget *parent) : QWidget(parent) { }

ImageView::~ImageView() = default;

void ImageView::setPictureSize(QSize size)
{
    m_picture = QImage(size, QImage::Format_BGR888);
    m_shown = QImage(size, QImage::Format_RGB32);
    m_picture.fill(Qt::white);
    m_shown.fill(Qt::white);
    // -1 lies below any row that row() records, so the range reads as empty.
    m_lastWrittenRow = -1;
    resize(size);
    update();
}

uchar *ImageView::row(int y)
{
    if (y < 0 || y >= m_picture.height())
        return nullptr;
    if (m_lastWrittenRow < m_firstWrittenRow) {
        m_firstWrittenRow = y;
        m_lastWrittenRow = y;
    } else {
        m_firstWrittenRow = std::min(m_firstWrittenRow, y);
        m_lastWrittenRow = std::max(m_lastWrittenRow, y);
    }
    return m_picture.scanLine(y);
}

void ImageView::fill(QColor color)
{
    m_picture.fill(color);
    m_shown.fill(color);
    m_lastWrittenRow = -1;
    update();
}

void ImageView::redraw()
{
    if (m_lastWrittenRow < m_firstWrittenRow) {
        repaint();
        return;
    }
    // Saved first, because copyWrittenRows() empties the range.
    const int first = m_firstWrittenRow;
    const int last = m_lastWrittenRow;
    copyWrittenRows();
    // Only the written rows differ from what the screen already shows.
    repaint(0, first, width(), last - first + 1);
}

void ImageView::copyWrittenRows()
{
    const int width = m_picture.width();
    for (int y = m_firstWrittenRow; y <= m_lastWrittenRow; ++y) {
        const uchar *bgr = m_picture.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(m_shown.scanLine(y));
        // Three bytes per pixel, blue first, so red is bgr[2].
        for (int x = 0; x < width; ++x, bgr += 3)
            out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    m_lastWrittenRow = -1;
}

void ImageView::paintEvent(QPaintEvent *event)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_shown, event->rect());
}
