// SPDX-License-Identifier: MIT
#pragma once

// Larger text. The program's windows have places, sizes and font heights of
// their own, in pixels, made for the desktop's usual text size (10 points).
// A user who asks the desktop for a larger application font gets them all
// grown in proportion, so that every caption stays whole; with the usual
// size or a smaller one they stay exactly as they are. (A whole-window scale
// factor, such as QT_SCALE_FACTOR, scales everything by itself, these too.)

//
// A window grows no larger than the screen's available area, though: at a
// very large font its scale stops at what fits, and its text with it.

#include <QRect>
#include <QSize>

class QWidget;

// How much larger than usual the application's font is; 1 at most usual.
qreal textScale();

// How many times larger a window of `size`, with room for its frame, could
// be and still fit in `available`; below 1 where it does not fit.
qreal roomFor(QSize size, const QRect &available);
// textScale(), capped so that a window of `usual` size at the usual text,
// every part of it growing with the text, fits in `available`; 1 at least.
qreal fittingTextScale(QSize usual, const QRect &available);
// Makes `window` at `scale`: its parts ask windowTextScale() for it, and its
// font is no larger than the scale's.
void setWindowTextScale(QWidget *window, qreal scale);
// The scale the window of `widget` is made at: textScale(), or what
// setWindowTextScale() capped it to.
qreal windowTextScale(const QWidget *widget);

int scaledToText(int pixels, qreal scale = textScale());
QSize scaledToText(QSize size, qreal scale = textScale());
QRect scaledToText(const QRect &rect, qreal scale = textScale());
