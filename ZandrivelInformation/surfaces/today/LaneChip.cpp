#include "surfaces/today/LaneChip.h"

#include "platform/AccessibleButton.h"
#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

using namespace InformationTheme;

namespace {

constexpr int horizontalPadding = 12;
constexpr int chipHeight = 30;
constexpr int blendMilliseconds = 150;

QColor blend(const QColor& from, const QColor& to, qreal progress) {
    const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

// The selected chip is filled with the label colour; its text is white on the dark fill of a light
// appearance, and the canvas colour on the light fill of a dark one, so it never vanishes.
QColor selectedText(const QPalette& palette) {
    return isDark(palette) ? canvas(palette) : QColor(Qt::white);
}

} // namespace

LaneChip::LaneChip(const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_blend(new QVariantAnimation(this)) {
    AccessibleButton::install();
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_blend->setDuration(blendMilliseconds);
    m_blend->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_selection = value.toReal();
        update();
    });
    setLabel(label);
}

void LaneChip::setLabel(const QString& label) {
    if (text() == label && !accessibleName().isEmpty())
        return;
    setText(label);
    setAccessibleName(QStringLiteral("筛选：") + label);
    updateGeometry();
    update();
}

void LaneChip::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    AccessibleButton::notifyStateChanged(this);
    updateGeometry();
    m_blend->stop();
    // A chip not on screen takes its new look at once.
    if (!isVisible()) {
        m_selection = selected ? 1 : 0;
        update();
        return;
    }
    m_blend->setStartValue(m_selection);
    m_blend->setEndValue(selected ? 1.0 : 0.0);
    m_blend->start();
}

QFont LaneChip::labelFont() const {
    return InformationTextStyle::system(12, m_selected ? QFont::DemiBold : QFont::Normal);
}

QSize LaneChip::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    return {metrics.horizontalAdvance(text()) + 2 * horizontalPadding,
            std::max(chipHeight, metrics.height())};
}

QSize LaneChip::minimumSizeHint() const {
    return sizeHint();
}

void LaneChip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void LaneChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QColor fill = blend(withOpacity(secondary(colours), 0.09), primary(colours), m_selection);
    QColor label = blend(secondary(colours), selectedText(colours), m_selection);
    if (isDown())
        label = withOpacity(label, 0.55);
    painter.fillPath(ContinuousShape::capsule(rect()), fill);
    painter.setFont(labelFont());
    painter.setPen(label);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    // Chips take the focus from the keyboard only, so a focused chip always shows its ring.
    if (hasFocus()) {
        painter.strokePath(ContinuousShape::capsule(QRectF(rect()).adjusted(1, 1, -1, -1)),
                           QPen(withOpacity(colours.color(QPalette::Highlight), 0.8), 2.0));
    }
}
