// SPDX-License-Identifier: MIT
#include "Graph2d.h"

#include "application.h"
#include "picturefile.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

QPointer<TDraw2D> Draw2D;

TDraw2D::TDraw2D(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.copyPictureAction, &QAction::triggered, this, guarded([this] { copyPicture(); }));
    connect(ui.savePictureAction, &QAction::triggered, this, guarded([this] { savePictureAs(); }));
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

void TDraw2D::copyPicture()
{
    QGuiApplication::clipboard()->setImage(image().convertToFormat(QImage::Format_RGB888));
}

void TDraw2D::savePictureAs()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString fileName = QFileDialog::getSaveFileName(
            this, tr("Save Picture As"),
            QDir(QDir(folder).exists() ? folder : QDir::homePath()).filePath("vellumor.png"),
            tr("PNG image (*.png);;BMP image (*.bmp);;PPM image (*.ppm)"));
    if (fileName.isEmpty())
        return;
    QString reason;
    if (!picturefile::save(image().convertToFormat(QImage::Format_RGB888), fileName, &reason))
        throw std::runtime_error(tr("The picture could not be saved as %1: %2")
                                         .arg(QDir::toNativeSeparators(fileName), reason)
                                         .toLocal8Bit()
                                         .toStdString());
}
