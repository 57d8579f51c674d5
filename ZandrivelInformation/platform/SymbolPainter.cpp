#include "platform/SymbolPainter.h"

#include <QHash>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace SymbolPainter {

namespace {

// Symbols are designed on a 24 x 24 grid; strokes are round-capped lines of this width at regular weight.
constexpr qreal gridSize = 24.0;
constexpr qreal regularStroke = 1.9;

// A symbol is lines to stroke and areas to fill, both in grid units.
struct SymbolShape {
    QPainterPath stroked;
    QPainterPath filled;
};

using Builder = std::function<SymbolShape(qreal strokeWidth)>;

void polyline(QPainterPath& path, std::initializer_list<QPointF> points) {
    auto point = points.begin();
    path.moveTo(*point);
    for (++point; point != points.end(); ++point)
        path.lineTo(*point);
}

void circle(QPainterPath& path, QPointF centre, qreal radius) {
    path.addEllipse(centre, radius, radius);
}

// An open arc from startDegrees turning by sweepDegrees (counter-clockwise on screen when positive).
void arc(QPainterPath& path, QPointF centre, qreal radius, qreal startDegrees, qreal sweepDegrees) {
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    path.arcMoveTo(bounds, startDegrees);
    path.arcTo(bounds, startDegrees, sweepDegrees);
}

QPointF onCircle(QPointF centre, qreal radius, qreal degrees) {
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

// The direction of travel along a circle at an angle, turning clockwise or counter-clockwise on screen.
QPointF tangent(qreal degrees, bool clockwise) {
    const qreal radians = degrees * std::numbers::pi / 180.0;
    const QPointF counterClockwise(-std::sin(radians), -std::cos(radians));
    return clockwise ? -counterClockwise : counterClockwise;
}

// A filled triangle whose base is centred on `base` and whose tip points along `direction`.
void triangleHead(QPainterPath& path, QPointF base, QPointF direction, qreal length, qreal halfWidth) {
    const QPointF normal(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(base + direction * length);
    head.lineTo(base + normal * halfWidth);
    head.lineTo(base - normal * halfWidth);
    head.closeSubpath();
    path.addPath(head);
}

// A four-pointed sparkle with concave sides.
void sparkle(QPainterPath& path, QPointF centre, qreal radius) {
    const qreal pinch = radius * 0.14;
    const QPointF top = centre + QPointF(0, -radius);
    const QPointF right = centre + QPointF(radius, 0);
    const QPointF bottom = centre + QPointF(0, radius);
    const QPointF left = centre + QPointF(-radius, 0);
    QPainterPath star;
    star.moveTo(top);
    star.quadTo(centre + QPointF(pinch, -pinch), right);
    star.quadTo(centre + QPointF(pinch, pinch), bottom);
    star.quadTo(centre + QPointF(-pinch, pinch), left);
    star.quadTo(centre + QPointF(-pinch, -pinch), top);
    star.closeSubpath();
    path.addPath(star);
}

QPainterPath outlineOf(const QPainterPath& lines, qreal strokeWidth) {
    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(lines);
}

SymbolShape xmark(qreal) {
    SymbolShape shape;
    polyline(shape.stroked, {{5.5, 5.5}, {18.5, 18.5}});
    polyline(shape.stroked, {{18.5, 5.5}, {5.5, 18.5}});
    return shape;
}

SymbolShape plus(qreal) {
    SymbolShape shape;
    polyline(shape.stroked, {{12, 4}, {12, 20}});
    polyline(shape.stroked, {{4, 12}, {20, 12}});
    return shape;
}

SymbolShape chevronDown(qreal) {
    SymbolShape shape;
    polyline(shape.stroked, {{5, 8.5}, {12, 15.5}, {19, 8.5}});
    return shape;
}

SymbolShape chevronUp(qreal) {
    SymbolShape shape;
    polyline(shape.stroked, {{5, 15.5}, {12, 8.5}, {19, 15.5}});
    return shape;
}

SymbolShape chevronRight(qreal) {
    SymbolShape shape;
    polyline(shape.stroked, {{8.5, 5}, {15.5, 12}, {8.5, 19}});
    return shape;
}

SymbolShape arrowUpRight(qreal) {
    SymbolShape shape;
    polyline(shape.stroked, {{6, 18}, {18, 6}});
    polyline(shape.stroked, {{8.5, 6}, {18, 6}, {18, 15.5}});
    return shape;
}

QPainterPath downArrow(qreal top, qreal bottom, qreal headWidth) {
    QPainterPath arrow;
    polyline(arrow, {{12, top}, {12, bottom}});
    polyline(arrow,
             {{12 - headWidth, bottom - headWidth}, {12, bottom}, {12 + headWidth, bottom - headWidth}});
    return arrow;
}

SymbolShape arrowDownCircle(qreal) {
    SymbolShape shape;
    circle(shape.stroked, {12, 12}, 9.6);
    shape.stroked.addPath(downArrow(7, 16.8, 4.2));
    return shape;
}

SymbolShape arrowDownCircleFill(qreal strokeWidth) {
    SymbolShape shape;
    QPainterPath disc;
    circle(disc, {12, 12}, 10.6);
    shape.filled = disc.subtracted(outlineOf(downArrow(6.6, 17, 4.4), strokeWidth * 1.1));
    return shape;
}

SymbolShape arrowDownToLineCompact(qreal) {
    SymbolShape shape;
    shape.stroked.addPath(downArrow(4, 15, 4.8));
    polyline(shape.stroked, {{6, 19.5}, {18, 19.5}});
    return shape;
}

SymbolShape arrowTriangleCirclepath(qreal) {
    SymbolShape shape;
    const QPointF centre(12, 12);
    const qreal radius = 7.8;
    // Two arcs turning clockwise, each ending in a solid head: over the top and under the bottom.
    arc(shape.stroked, centre, radius, 196, -146);
    arc(shape.stroked, centre, radius, 16, -146);
    triangleHead(shape.filled, onCircle(centre, radius, 50), tangent(50, true), 4.2, 3.4);
    triangleHead(shape.filled, onCircle(centre, radius, 230), tangent(230, true), 4.2, 3.4);
    return shape;
}

SymbolShape clockArrowCirclepath(qreal) {
    SymbolShape shape;
    const QPointF centre(12.8, 12);
    const qreal radius = 8.6;
    // The dial is open at the left; its arrow turns back (counter-clockwise) into the gap.
    arc(shape.stroked, centre, radius, 205, 315);
    const QPointF end = onCircle(centre, radius, 160);
    const QPointF direction = tangent(160, false);
    const QPointF normal(-direction.y(), direction.x());
    polyline(shape.stroked,
             {end - direction * 3.2 + normal * 3.2, end, end - direction * 3.2 - normal * 3.2});
    polyline(shape.stroked, {{12.8, 7.2}, {12.8, 12.4}, {16.2, 14.4}});
    return shape;
}

SymbolShape antennaRadiowaves(qreal) {
    SymbolShape shape;
    const QPointF centre(12, 11);
    circle(shape.filled, centre, 2.1);
    polyline(shape.stroked, {{12, 13.5}, {12, 21}});
    arc(shape.stroked, centre, 5.0, 135, 90);
    arc(shape.stroked, centre, 9.0, 142, 76);
    arc(shape.stroked, centre, 5.0, -45, 90);
    arc(shape.stroked, centre, 9.0, -38, 76);
    return shape;
}

SymbolShape sparkles(qreal) {
    SymbolShape shape;
    sparkle(shape.filled, {9.5, 14.5}, 8.2);
    sparkle(shape.filled, {18.6, 6.2}, 4.4);
    sparkle(shape.filled, {18.8, 17.6}, 2.6);
    return shape;
}

SymbolShape squareStack(qreal) {
    SymbolShape shape;
    shape.stroked.addRoundedRect(QRectF(4, 9.5, 16, 11.5), 2.6, 2.6);
    polyline(shape.stroked, {{6.2, 6.3}, {17.8, 6.3}});
    polyline(shape.stroked, {{8.4, 3.2}, {15.6, 3.2}});
    return shape;
}

SymbolShape calendar(qreal) {
    SymbolShape shape;
    const QRectF page(3.2, 4.2, 17.6, 16.4);
    QPainterPath outline;
    outline.addRoundedRect(page, 3, 3);
    shape.stroked = outline;
    QPainterPath band;
    band.addRect(QRectF(page.left(), page.top(), page.width(), 5));
    shape.filled = outline.intersected(band);
    for (const qreal x : {8.0, 12.0, 16.0})
        circle(shape.filled, {x, 13.6}, 1.05);
    for (const qreal x : {8.0, 12.0})
        circle(shape.filled, {x, 17.0}, 1.05);
    return shape;
}

SymbolShape sliderHorizontal3(qreal) {
    SymbolShape shape;
    const qreal knobRadius = 2.4;
    const qreal gap = knobRadius + 1.3;
    for (const auto& [y, knob] : {std::pair{6.0, 15.5}, std::pair{12.0, 8.5}, std::pair{18.0, 16.5}}) {
        polyline(shape.stroked, {{3, y}, {knob - gap, y}});
        circle(shape.stroked, {knob, y}, knobRadius);
        polyline(shape.stroked, {{knob + gap, y}, {21, y}});
    }
    return shape;
}

SymbolShape checkmarkShield(qreal) {
    SymbolShape shape;
    QPainterPath shield;
    shield.moveTo(12, 2.6);
    shield.cubicTo(9.6, 4.4, 7.2, 5.2, 4.4, 5.4);
    shield.lineTo(4.4, 11.2);
    shield.cubicTo(4.4, 16.2, 7.6, 19.4, 12, 21.4);
    shield.cubicTo(16.4, 19.4, 19.6, 16.2, 19.6, 11.2);
    shield.lineTo(19.6, 5.4);
    shield.cubicTo(16.8, 5.2, 14.4, 4.4, 12, 2.6);
    shield.closeSubpath();
    shape.stroked.addPath(shield);
    polyline(shape.stroked, {{8.4, 12}, {11, 14.6}, {15.8, 9.2}});
    return shape;
}

SymbolShape circleFill(qreal) {
    SymbolShape shape;
    circle(shape.filled, {12, 12}, 10);
    return shape;
}

const QHash<QString, Builder>& builders() {
    static const QHash<QString, Builder> table{
        {QStringLiteral("xmark"), xmark},
        {QStringLiteral("plus"), plus},
        {QStringLiteral("chevron.down"), chevronDown},
        {QStringLiteral("chevron.up"), chevronUp},
        {QStringLiteral("chevron.right"), chevronRight},
        {QStringLiteral("arrow.up.right"), arrowUpRight},
        {QStringLiteral("arrow.down.circle"), arrowDownCircle},
        {QStringLiteral("arrow.down.circle.fill"), arrowDownCircleFill},
        {QStringLiteral("arrow.down.to.line.compact"), arrowDownToLineCompact},
        {QStringLiteral("arrow.triangle.2.circlepath"), arrowTriangleCirclepath},
        {QStringLiteral("clock.arrow.circlepath"), clockArrowCirclepath},
        {QStringLiteral("antenna.radiowaves.left.and.right"), antennaRadiowaves},
        {QStringLiteral("sparkles"), sparkles},
        {QStringLiteral("square.stack"), squareStack},
        {QStringLiteral("calendar"), calendar},
        {QStringLiteral("slider.horizontal.3"), sliderHorizontal3},
        {QStringLiteral("checkmark.shield"), checkmarkShield},
        {QStringLiteral("circle.fill"), circleFill},
    };
    return table;
}

// One filled outline per symbol and stroke width, so a translucent colour never doubles where parts overlap.
QPainterPath symbolPath(const QString& name, const Builder& builder, qreal strokeWidth) {
    static QHash<QString, QPainterPath> cache;
    const QString key = name + u'@' + QString::number(strokeWidth, 'f', 2);
    const auto cached = cache.constFind(key);
    if (cached != cache.constEnd())
        return *cached;
    const SymbolShape shape = builder(strokeWidth);
    const QPainterPath path = outlineOf(shape.stroked, strokeWidth).united(shape.filled);
    cache.insert(key, path);
    return path;
}

} // namespace

bool knows(QStringView name) {
    return builders().contains(name.toString());
}

QStringList names() {
    QStringList all = builders().keys();
    all.sort();
    return all;
}

void paint(QPainter& painter, QStringView name, const QRectF& box, const QColor& color, qreal weight) {
    const QString key = name.toString();
    const auto builder = builders().constFind(key);
    if (builder == builders().constEnd() || box.isEmpty())
        return;
    const qreal side = std::min(box.width(), box.height());
    const qreal scale = side / gridSize;
    // Thin strokes vanish at small sizes; keep at least one device pixel.
    const qreal strokeWidth = std::max(regularStroke * weight, 1.0 / scale);
    const QPainterPath path = symbolPath(key, *builder, strokeWidth);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(scale, scale);
    painter.fillPath(path, color);
    painter.restore();
}

qreal weightFor(QFont::Weight fontWeight) {
    if (fontWeight >= QFont::Bold)
        return 1.4;
    if (fontWeight >= QFont::DemiBold)
        return 1.25;
    if (fontWeight >= QFont::Medium)
        return 1.1;
    return 1.0;
}

} // namespace SymbolPainter
