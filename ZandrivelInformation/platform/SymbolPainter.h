#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QStringView>

// Draws the window's symbols ("sparkles", "xmark", "chevron.down", ...) as vector paths, so they stay
// crisp at any size and take any colour. Unknown names draw nothing.
namespace SymbolPainter {

bool knows(QStringView name);
QStringList names();

// Draws the symbol in the largest square centred in box. weight scales the stroke (1 = regular).
void paint(QPainter& painter, QStringView name, const QRectF& box, const QColor& color, qreal weight = 1.0);

// The stroke weight that matches text of the given font weight.
qreal weightFor(QFont::Weight fontWeight);

} // namespace SymbolPainter
