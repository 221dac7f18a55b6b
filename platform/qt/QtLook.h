// SPDX-License-Identifier: MIT
#pragma once
// The described colours, fonts and icon as Qt sees them.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QWidget>
#include <functional>

#include "shell/window/WindowDescription.h"

namespace batch {

// Sets `role` of `palette` to a described colour. Here the theme stands where
// Windows has fixed looks: the look that the description gives the role on
// Windows (black text, a white box) and the system colour slot that plays
// the role leave it the theme's own colour. Any other system slot takes the
// colour of the role that plays its part; any other colour is fixed.
void SetDescribedColour(QPalette& palette, QPalette::ColorRole role, Colour colour, Colour windowsLook);

// Gives the widget the palette that `colours` makes of the application's
// palette, now and whenever the theme changes it.
void FollowTheme(QWidget& widget, std::function<void(QPalette&)> colours);

// A height is taken as the character height in pixels, whatever its sign
// (Qt sizes fonts by that alone); an empty face is the application's default.
QFont FontOf(const FontSpec& wanted);
// The program's icon in its three sizes.
QIcon ProgramIcon();

}  // namespace batch
