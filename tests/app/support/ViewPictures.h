#pragma once

#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>

// Pictures of views for review, light and dark, saved among the test artifacts.
namespace ViewPictures {

QPalette lightPalette();
QPalette darkPalette();
QPalette palette(bool dark);

// The widget laid out at its size and drawn with its children, transparent where it paints nothing.
QImage render(QWidget& widget, qreal devicePixelRatio = 1.0);
// Saves under the artifacts folder as <name>.png; false when the folder or the file cannot be written.
bool save(const QImage& image, const QString& name);
// The widget in the light palette as <name>.png and in the dark one as <name>-dark.png; it keeps the
// dark palette afterwards.
bool saveLightAndDark(QWidget& widget, const QString& name);

} // namespace ViewPictures
