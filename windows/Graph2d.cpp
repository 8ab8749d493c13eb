#include "Graph2d.h"

#include <QCloseEvent>
#include <QLayout>

#include <algorithm>

QPointer<TDraw2D> Draw2D;

TDraw2D::TDraw2D(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
}

TDraw2D::~TDraw2D() = default;

void TDraw2D::PrepareImage(std::int32_t width, std::int32_t height)
{
    const QSize size(std::max(width, 0), std::max(height, 0));
    // The panel stops filling the window: it keeps the picture's size at the
    // top left, and a larger window shows its white background around it.
    layout()->setAlignment(ui.Panel1, Qt::AlignLeft | Qt::AlignTop);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    ui.Panel1->setFixedSize(size);
    ui.Image1->setPictureSize(size);
    setVisible(true);
}

void TDraw2D::FillImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    ui.Image1->fill(QColor(red, green, blue));
}

void TDraw2D::PutPixel(shading::PixelPoint point, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue)
{
    if (point.x < 0 || point.x >= ui.Image1->picture().width())
        return;
    uchar *row = ui.Image1->row(point.y);
    if (!row)
        return;
    // Surface rows hold blue, green, red.
    uchar *pixel = row + 3 * point.x;
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
}

std::uint8_t *TDraw2D::rowBytes(int y)
{
    // The kernel writes whole rows of exactly the shading's width.
    if (ui.Image1->picture().width() != shading::ImageSize)
        return nullptr;
    return ui.Image1->row(y);
}

void TDraw2D::redrawImage()
{
    ui.Image1->redraw();
}

void TDraw2D::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}
