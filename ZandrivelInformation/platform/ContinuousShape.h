#pragma once

#include <QPainterPath>
#include <QRectF>

// Rounded rectangles whose corners blend into the straight edges without a visible kink
// (the curvature grows gradually instead of jumping at the start of a circular arc).
namespace ContinuousShape {

QPainterPath roundedRect(const QRectF& rect, qreal cornerRadius);
// A rectangle whose short sides are half circles.
QPainterPath capsule(const QRectF& rect);

} // namespace ContinuousShape
