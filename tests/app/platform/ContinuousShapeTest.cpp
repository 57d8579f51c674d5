#include "platform/ContinuousShape.h"

#include <QTest>

class ContinuousShapeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundedRectFillsItsBounds_data();
    void roundedRectFillsItsBounds();
    void cornerBlendsFurtherIntoTheEdgesThanAnArc();
    void capsuleEndsAreHalfCircles();
};

namespace {

bool sameRect(const QRectF& actual, const QRectF& expected) {
    constexpr qreal tolerance = 1e-6;
    return std::abs(actual.left() - expected.left()) < tolerance &&
           std::abs(actual.top() - expected.top()) < tolerance &&
           std::abs(actual.right() - expected.right()) < tolerance &&
           std::abs(actual.bottom() - expected.bottom()) < tolerance;
}

} // namespace

void ContinuousShapeTest::roundedRectFillsItsBounds_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("radius");
    QTest::newRow("signal card") << QRectF(0, 0, 420, 180) << 18.0;
    QTest::newRow("citrine button") << QRectF(0.5, 0.5, 120, 38) << 10.0;
    QTest::newRow("quiet button") << QRectF(10, 20, 64, 36) << 9.0;
    QTest::newRow("too small for the smooth corner") << QRectF(0, 0, 24, 20) << 9.0;
    QTest::newRow("radius beyond half the side") << QRectF(0, 0, 30, 30) << 40.0;
    QTest::newRow("square corners") << QRectF(0, 0, 100, 40) << 0.0;
}

void ContinuousShapeTest::roundedRectFillsItsBounds() {
    QFETCH(QRectF, rect);
    QFETCH(qreal, radius);
    const QPainterPath path = ContinuousShape::roundedRect(rect, radius);
    QVERIFY2(sameRect(path.boundingRect(), rect), "the shape touches all four edges and stays inside them");
    QVERIFY(path.contains(rect.center()));
    // Each straight edge is reached at its middle; the very corners are cut off only when rounded.
    const qreal inset = 0.01;
    for (const QPointF& middle :
         {QPointF(rect.center().x(), rect.top() + inset), QPointF(rect.center().x(), rect.bottom() - inset),
          QPointF(rect.left() + inset, rect.center().y()), QPointF(rect.right() - inset, rect.center().y())})
        QVERIFY(path.contains(middle));
    for (const QPointF& corner :
         {rect.topLeft() + QPointF(inset, inset), rect.topRight() + QPointF(-inset, inset),
          rect.bottomLeft() + QPointF(inset, -inset), rect.bottomRight() + QPointF(-inset, -inset)})
        QCOMPARE(path.contains(corner), radius <= 0);
}

void ContinuousShapeTest::cornerBlendsFurtherIntoTheEdgesThanAnArc() {
    const QRectF rect(0, 0, 400, 200);
    const qreal radius = 40;
    QPainterPath arc;
    arc.addRoundedRect(rect, radius, radius);
    const QPainterPath continuous = ContinuousShape::roundedRect(rect, radius);
    // Where a circular corner meets the edge, the continuous corner still curves away from it.
    const QPointF alongTop(radius, 0.1);
    const QPointF alongLeft(0.1, radius);
    QVERIFY(arc.contains(alongTop) && arc.contains(alongLeft));
    QVERIFY(!continuous.contains(alongTop) && !continuous.contains(alongLeft));
    // Further along, both have reached the straight edge.
    QVERIFY(continuous.contains(QPointF(1.6 * radius, 0.1)));
}

void ContinuousShapeTest::capsuleEndsAreHalfCircles() {
    const QRectF rect(0, 0, 100, 26);
    const QPainterPath capsule = ContinuousShape::capsule(rect);
    QVERIFY(sameRect(capsule.boundingRect(), rect));
    const qreal radius = rect.height() / 2;
    // On the half circle at 45 degrees, just inside and just outside.
    const QPointF centre(radius, radius);
    const QPointF direction(-std::sqrt(0.5), -std::sqrt(0.5));
    QVERIFY(capsule.contains(centre + direction * (radius - 0.1)));
    QVERIFY(!capsule.contains(centre + direction * (radius + 0.1)));
}

QTEST_GUILESS_MAIN(ContinuousShapeTest)
#include "ContinuousShapeTest.moc"
