#include "platform/ContinuousShape.h"

#include <algorithm>

namespace ContinuousShape {

namespace {

// How far along each edge the smoothed corner reaches, in multiples of the radius.
constexpr qreal cornerReach = 1.52866483;

// One corner, from the end of the top edge to the start of the right edge, in corner-local units:
// x runs from the right edge inward, y from the top edge downward.
struct CornerCurve {
    QPointF control1, control2, end;
};
constexpr QPointF cornerStart{cornerReach, 0.0};
constexpr CornerCurve cornerCurves[] = {
    {{1.08849323, 0.0}, {0.86840689, 0.0}, {0.66993427, 0.06549600}},
    // a short straight piece, written as a curve whose control points lie on its end
    {{0.63149399, 0.07491100}, {0.63149399, 0.07491100}, {0.63149399, 0.07491100}},
    {{0.37282392, 0.16905899}, {0.16906013, 0.37282401}, {0.07491176, 0.63149399}},
    {{0.0, 0.86840701}, {0.0, 1.08849299}, {0.0, cornerReach}},
};

// Maps a corner-local point onto one of the four corners; the quarter turn keeps the path clockwise.
QPointF place(const QRectF& rect, qreal radius, int corner, QPointF local) {
    const qreal inward = local.x() * radius;
    const qreal down = local.y() * radius;
    switch (corner) {
    case 0: // top right
        return {rect.right() - inward, rect.top() + down};
    case 1: // bottom right
        return {rect.right() - down, rect.bottom() - inward};
    case 2: // bottom left
        return {rect.left() + inward, rect.bottom() - down};
    default: // top left
        return {rect.left() + down, rect.top() + inward};
    }
}

} // namespace

QPainterPath roundedRect(const QRectF& rect, qreal cornerRadius) {
    QPainterPath path;
    const qreal shortSide = std::min(rect.width(), rect.height());
    if (cornerRadius <= 0 || rect.isEmpty()) {
        path.addRect(rect);
        return path;
    }
    // Too little room for the smoothed corner: fall back to plain arcs, which still look round.
    if (cornerRadius * cornerReach > shortSide / 2) {
        const qreal radius = std::min(cornerRadius, shortSide / 2);
        path.addRoundedRect(rect, radius, radius);
        return path;
    }
    path.moveTo(place(rect, cornerRadius, 3, {0.0, cornerReach}));
    for (int corner = 0; corner < 4; ++corner) {
        path.lineTo(place(rect, cornerRadius, corner, cornerStart));
        for (const CornerCurve& curve : cornerCurves) {
            path.cubicTo(place(rect, cornerRadius, corner, curve.control1),
                         place(rect, cornerRadius, corner, curve.control2),
                         place(rect, cornerRadius, corner, curve.end));
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect) {
    QPainterPath path;
    const qreal radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace ContinuousShape
