#include "widgets/SignalStrataView.h"

#include "curation/SignalStrata.h"
#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"
#include "platform/LaneColor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cmath>

namespace {

constexpr qreal canvasSide = 48.0;
constexpr qreal bandGap = 1.5;

// The drawing adds nothing a screen reader should stop at: it reports itself invisible, which the
// platforms' bridges pass over, and has no name, description or children.
class HiddenDrawing : public QAccessibleWidget {
public:
    explicit HiddenDrawing(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State hidden;
        hidden.invisible = true;
        return hidden;
    }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* hiddenDrawingFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SignalStrataView") && object && object->isWidgetType())
        return new HiddenDrawing(static_cast<QWidget*>(object));
    return nullptr;
}

void installHiddenDrawingFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(hiddenDrawingFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// At fractional scale factors the bands' edges would fall between device pixels and show as half-tinted
// rows. Where a gap spans most of a pixel, the square and the band edges are put on whole device pixels,
// every gap the same whole number of pixels; finer gaps keep their exact geometry.
class DevicePixelGrid {
public:
    DevicePixelGrid(const QTransform& toDevice, qreal scale) : m_toDevice(toDevice) {
        const qreal deviceScale = std::min(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
        const qreal deviceGap = bandGap * scale * deviceScale;
        m_enabled = toDevice.type() <= QTransform::TxScale && deviceGap >= 0.75;
        m_gap = std::max(1.0, std::round(deviceGap)) / deviceScale;
    }

    QRectF square(const QRectF& square) const { return snapped(square); }

    // The band in logical units; its gap lies below it, so its lower edge sits one gap above the next
    // band's upper edge.
    QRectF band(const QRectF& band, qreal gap) const {
        if (!m_enabled)
            return band;
        const QRectF withGap = snapped(band.adjusted(0, 0, 0, gap));
        return withGap.adjusted(0, 0, 0, -m_gap);
    }

private:
    QRectF snapped(const QRectF& rect) const {
        if (!m_enabled)
            return rect;
        const QRectF device = m_toDevice.mapRect(rect);
        const QRectF rounded(QPointF(std::round(device.left()), std::round(device.top())),
                             QPointF(std::round(device.right()), std::round(device.bottom())));
        return m_toDevice.inverted().mapRect(rounded);
    }

    QTransform m_toDevice;
    bool m_enabled = false;
    qreal m_gap = 0;
};

} // namespace

SignalStrataView::SignalStrataView(const QString& signalID, InformationLane lane, int size, QWidget* parent)
    : QWidget(parent), m_signalID(signalID), m_lane(lane) {
    installHiddenDrawingFactory();
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

SignalStrataView::SignalStrataView(const InformationSignal& signal, int size, QWidget* parent)
    : SignalStrataView(signal.id, signal.lane, size, parent) {}

void SignalStrataView::setSignal(const QString& signalID, InformationLane lane) {
    if (signalID == m_signalID && lane == m_lane)
        return;
    m_signalID = signalID;
    m_lane = lane;
    update();
}

void SignalStrataView::paint(QPainter& painter, const QRectF& square, QStringView signalID,
                             InformationLane lane) {
    const SignalStrata::Spec spec = SignalStrata::spec(signalID);
    const QColor color = laneColor(lane);
    const qreal scale = square.width() / canvasSide;

    const DevicePixelGrid grid(painter.deviceTransform(), scale);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath background = ContinuousShape::roundedRect(grid.square(square), 9 * scale);
    painter.fillPath(background, InformationTheme::withOpacity(color, 0.06));
    painter.setClipPath(background, Qt::IntersectClip);

    for (const SignalStrata::Band& band : SignalStrata::bands(signalID)) {
        const QRectF rect = grid.band(QRectF(square.left() + band.x * scale, square.top() + band.y * scale,
                                             band.width * scale, band.height * scale),
                                      bandGap * scale);
        painter.fillPath(ContinuousShape::roundedRect(rect, 1.5 * scale),
                         InformationTheme::withOpacity(color, SignalStrata::bandOpacity(spec, band.index)));
    }
    painter.restore();
}

void SignalStrataView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_signalID, m_lane);
}
