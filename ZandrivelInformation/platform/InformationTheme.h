#pragma once

#include <QColor>
#include <QPalette>
#include <functional>

// The palette every view shares. The five named colours are fixed; card, canvas and the hierarchical
// text styles come from the widget's palette, so light and dark appearance both follow the system.
namespace InformationTheme {

QColor agate();
QColor agateStrong();
QColor citrine();
QColor citrineDark();
QColor malachite();

// Control background (cards) and window background (the window's canvas).
QColor card(const QPalette& palette);
QColor canvas(const QPalette& palette);

// Text styles: primary is the label colour, secondary and tertiary the same colour at 50 % and 26 %.
QColor primary(const QPalette& palette);
QColor secondary(const QPalette& palette);
QColor tertiary(const QPalette& palette);

// A bar's translucent background: the control colour with the canvas showing through.
QColor regularMaterial(const QPalette& palette);

// The colour with its alpha multiplied by opacity, as layered opacities combine.
QColor withOpacity(QColor color, qreal opacity);

bool isDark(const QPalette& palette);

// A colour chosen from the palette when painting, so it follows a change of appearance.
using Tone = std::function<QColor(const QPalette&)>;
// A tone that is the same colour in every appearance (the five named colours).
Tone fixedTone(const QColor& color);

} // namespace InformationTheme
