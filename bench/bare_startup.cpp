// SPDX-License-Identifier: MIT
// The yardstick for vellumor's start-up: a bare Qt program that shows the same
// two windows, built plainly in code: the panel's buttons, captions and a spin
// box at their places and font sizes, a swatch, and a white 256 x 256
// picture. It computes nothing and handles nothing.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace {

template<typename Widget>
Widget *place(Widget *widget, QRect geometry, int fontPixels)
{
    QFont font = widget->font();
    font.setPixelSize(fontPixels);
    widget->setFont(font);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget panel;
    panel.setWindowTitle("Control Panel");
    panel.setGeometry(6, 104, 262, 141);
    place(new QPushButton("Color Change", &panel), { 8, 8, 105, 33 }, 10);
    place(new QPushButton("Area Shading", &panel), { 8, 80, 105, 33 }, 10);
    place(new QPushButton("Exit", &panel), { 120, 80, 113, 33 }, 10);
    place(new QLabel("Roughness (0..255)", &panel), { 8, 48, 118, 20 }, 13);
    place(new QSpinBox(&panel), { 192, 48, 41, 22 }, 10)->setValue(20);
    place(new QLabel("\u00a9", &panel), { 7, 124, 11, 15 }, 9);
    place(new QLabel("Vellumor 2026", &panel), { 20, 124, 100, 15 }, 9);
    auto *swatch = place(new QLabel(&panel), { 120, 8, 113, 33 }, 10);
    QPixmap colour(113, 33);
    colour.fill(QColor(200, 180, 80));
    swatch->setPixmap(colour);

    QLabel drawing;
    drawing.setWindowTitle("Vellumor");
    drawing.setGeometry(320, 100, 256, 256);
    QImage white(256, 256, QImage::Format_RGB32);
    white.fill(Qt::white);
    drawing.setPixmap(QPixmap::fromImage(white));

    drawing.show();
    panel.show();
    return app.exec();
}
