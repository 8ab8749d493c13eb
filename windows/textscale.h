// SPDX-License-Identifier: MIT
#pragma once

// Larger text. The program's windows have places, sizes and font heights of
// their own, in pixels, made for the desktop's usual text size (10 points).
// A user who asks the desktop for a larger application font gets them all
// grown in proportion, so that every caption stays whole; with the usual
// size or a smaller one they stay exactly as they are. (A whole-window scale
// factor, such as QT_SCALE_FACTOR, scales everything by itself, these too.)

#include <QRect>
#include <QSize>

// How much larger than usual the application's font is; 1 at most usual.
qreal textScale();

int scaledToText(int pixels, qreal scale = textScale());
QSize scaledToText(QSize size, qreal scale = textScale());
QRect scaledToText(const QRect &rect, qreal scale = textScale());
