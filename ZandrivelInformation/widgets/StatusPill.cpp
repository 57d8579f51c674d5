#include "widgets/StatusPill.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 3;
constexpr int fadeMilliseconds = 200;

} // namespace

StatusPill::StatusPill(QWidget* parent)
    : QWidget(parent), m_opacity(new QGraphicsOpacityEffect(this)), m_fade(new QVariantAnimation(this)) {
    setFont(InformationTextStyle::system(10, QFont::DemiBold));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fade->setDuration(fadeMilliseconds);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_opacity->setOpacity(value.toReal()); });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_showing)
            hide();
    });
    hide();
}

void StatusPill::setStatus(const std::optional<QString>& status) {
    if (status) {
        m_text = *status;
        setAccessibleName(m_text);
        resize(sizeHint());
        updateGeometry();
        update();
    }
    const bool showing = status.has_value();
    if (showing == m_showing)
        return;
    m_showing = showing;
    if (showing)
        show();
    fadeTo(showing ? 1.0 : 0.0);
}

void StatusPill::fadeTo(qreal opacity) {
    m_fade->stop();
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

QSize StatusPill::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_text) + 2 * horizontalPadding,
            fontMetrics().height() + 2 * verticalPadding};
}

void StatusPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::capsule(rect()), InformationTheme::regularMaterial(palette()));
    // Material on the header's material: a hairline keeps the capsule's edge visible.
    painter.strokePath(
        ContinuousShape::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)),
        QPen(InformationTheme::withOpacity(InformationTheme::secondary(palette()), 0.16), 1.0));
    painter.setPen(InformationTheme::secondary(palette()));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
