// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology sees of the roughness box (spinedit.h): a spin
// box with a value and a text, and actions that step it, every route held to
// the box's rules.

// Makes every SpinEdit read so; called from its constructor.
void provideSpinEditAccessible();
