#include "platform/InformationTheme.h"

namespace InformationTheme {

namespace {

QColor fixed(double red, double green, double blue) {
    return QColor::fromRgbF(float(red), float(green), float(blue), 1.0f);
}

} // namespace

QColor agate() {
    static const QColor color = fixed(0.71, 0.20, 0.24);
    return color;
}

QColor agateStrong() {
    static const QColor color = fixed(0.95, 0.43, 0.47);
    return color;
}

QColor citrine() {
    static const QColor color = fixed(0.95, 0.73, 0.34);
    return color;
}

QColor citrineDark() {
    static const QColor color = fixed(0.54, 0.35, 0.04);
    return color;
}

QColor malachite() {
    static const QColor color = fixed(0.47, 0.74, 0.59);
    return color;
}

QColor card(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Base);
}

QColor canvas(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window);
}

QColor primary(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::WindowText);
}

QColor secondary(const QPalette& palette) {
    return withOpacity(primary(palette), 0.50);
}

QColor tertiary(const QPalette& palette) {
    return withOpacity(primary(palette), 0.26);
}

QColor regularMaterial(const QPalette& palette) {
    return withOpacity(card(palette), 0.72);
}

QColor withOpacity(QColor color, qreal opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

bool isDark(const QPalette& palette) {
    return canvas(palette).lightnessF() < primary(palette).lightnessF();
}

Tone fixedTone(const QColor& color) {
    return [color](const QPalette&) { return color; };
}

} // namespace InformationTheme
