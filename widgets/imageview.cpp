// SPDX-License-Identifier: MIT
#include "imageview.h"

#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

class ImageViewAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit ImageViewAccessible(ImageView *view)
        : QAccessibleWidget(view, QAccessible::Graphic) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return view()->picture().size(); }
    QPoint imagePosition() const override { return view()->mapToGlobal(QPoint(0, 0)); }

private:
    ImageView *view() const { return static_cast<ImageView *>(widget()); }
};

} // namespace

ImageView::ImageView(QWidget *parent) : QWidget(parent)
{
    provideAccessible<ImageViewAccessible, ImageView>();
}

ImageView::~ImageView() = default;

void ImageView::setPictureSize(QSize size)
{
    m_picture = QImage(size, QImage::Format_BGR888);
    m_shown = QImage(size, QImage::Format_RGB32);
    m_picture.fill(Qt::white);
    m_shown.fill(Qt::white);
    m_lastWrittenRow = -1;
    resize(size * m_zoom);
    update();
}

void ImageView::setZoom(int zoom)
{
    m_zoom = std::max(zoom, 1);
    resize(m_picture.size() * m_zoom);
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
    const int first = m_firstWrittenRow;
    const int last = m_lastWrittenRow;
    copyWrittenRows();
    // Only the written rows differ from what the screen already shows.
    repaint(0, first * m_zoom, width(), (last - first + 1) * m_zoom);
}

void ImageView::copyWrittenRows()
{
    const int width = m_picture.width();
    for (int y = m_firstWrittenRow; y <= m_lastWrittenRow; ++y) {
        const uchar *bgr = m_picture.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(m_shown.scanLine(y));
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
    // The picture's pixels under the area to paint, each drawn as a square
    // of m_zoom screen pixels: no smoothing, so each keeps its exact colour.
    const QRect area = event->rect();
    const QRect source(QPoint(area.left() / m_zoom, area.top() / m_zoom),
                       QPoint(area.right() / m_zoom, area.bottom() / m_zoom));
    painter.drawImage(QRect(source.topLeft() * m_zoom, source.size() * m_zoom), m_shown, source);
    if (m_focusMarked && hasFocus()) {
        // A dotted black and white line along the outermost pixels, which
        // shows on any picture and hides no more of it than that.
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 0));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(edge);
    }
}

void ImageView::focusInEvent(QFocusEvent *event)
{
    // The mark is for the keyboard's user: it shows once the focus comes with
    // Tab or a shortcut, and stays while the focus leaves for a menu or
    // another window and comes back; a click needs none.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_focusMarked = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        m_focusMarked = false;
        break;
    }
    update();
    QWidget::focusInEvent(event);
}

bool ImageView::focusNextPrevChild(bool next)
{
    // Alone in its window, the control keeps the focus through Tab: that asks
    // where the focus is, so show it.
    const bool moved = QWidget::focusNextPrevChild(next);
    if (hasFocus() && !m_focusMarked) {
        m_focusMarked = true;
        update();
    }
    return moved;
}

void ImageView::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    if (m_focusMarked) {
        m_focusMarked = false;
        update();
    }
    QWidget::mousePressEvent(event);
}
