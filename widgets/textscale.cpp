// SPDX-License-Identifier: MIT
#include "textscale.h"

#include <QApplication>
#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr qreal UsualPointSize = 10;
// What a window manager's frame may take at a large font: its title bar and edges.
constexpr QSize FrameRoom(32, 96);
// Kept on the window as a dynamic property, so any widget inside can find it through window().
constexpr char ScaleProperty[] = "vellumorTextScale";

} // namespace

qreal textScale()
{
    const QFont font = QApplication::font();
    // A font given in pixels, at the 96 pixels per inch Qt assumes.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    // 15 points give 1.5; 8 points would give 0.8 and are raised to 1.
    return std::max<qreal>(1, points / UsualPointSize);
}

qreal roomFor(QSize size, const QRect &available)
{
    // A size of 264 by 166 needs 296 by 262 with its frame; an area of 1480 by 1048 holds that 5
    // times across and 4 times down, so the answer is 4.
    const QSize needed = size + FrameRoom;
    return std::min(qreal(available.width()) / needed.width(),
                    qreal(available.height()) / needed.height());
}

qreal fittingTextScale(QSize usual, const QRect &available)
{
    // The frame's room comes off the screen first, so it does not grow with the scale as the
    // window does.
    const QSize room = available.size() - FrameRoom;
    const qreal fits =
            std::min(qreal(room.width()) / usual.width(), qreal(room.height()) / usual.height());
    // The floor of 1 comes last, so it wins even where the usual size does not fit.
    return std::max<qreal>(1, std::min(textScale(), fits));
}

void setWindowTextScale(QWidget *window, qreal scale)
{
    window->setProperty(ScaleProperty, scale);
    QFont font = window->font();
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    // The font is only ever lowered: at scale 1.5, 20 points become 15 and 12 points stay.
    if (points > UsualPointSize * scale) {
        font.setPointSizeF(UsualPointSize * scale);
        window->setFont(font);
    }
}

qreal windowTextScale(const QWidget *widget)
{
    // Parts that ask before setWindowTextScale() has run get the uncapped scale.
    const QVariant scale = widget->window()->property(ScaleProperty);
    return scale.isValid() ? scale.toReal() : textScale();
}

int scaledToText(int pixels, qreal scale)
{
    return qRound(pixels * scale);
}

QSize scaledToText(QSize size, qreal scale)
{
    return { scaledToText(size.width(), scale), scaledToText(size.height(), scale) };
}

QRect scaledToText(const QRect &rect, qreal scale)
{
    return { scaledToText(rect.x(), scale), scaledToText(rect.y(), scale),
             scaledToText(rect.width(), scale), scaledToText(rect.height(), scale) };
}
