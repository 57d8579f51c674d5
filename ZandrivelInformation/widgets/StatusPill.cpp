#include "widgets/StatusPill.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace {

constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 3;
constexpr int fadeMilliseconds = 200;
// A line of the interface's Latin design at this size: the CJK face's own line is a quarter taller and
// would push the capsule against the picker above it.
constexpr qreal lineHeightPerSize = 1.2;

} // namespace

StatusPill::StatusPill(QWidget* parent)
    : QWidget(parent), m_opacity(new QGraphicsOpacityEffect(this)), m_fade(new QVariantAnimation(this)),
      m_textChange(new QVariantAnimation(this)) {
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
    m_textChange->setDuration(fadeMilliseconds);
    m_textChange->setEasingCurve(QEasingCurve::OutCubic);
    m_textChange->setStartValue(0.0);
    m_textChange->setEndValue(1.0);
    connect(m_textChange, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_change = value.toReal();
        resize(sizeHint());
        update();
        Q_EMIT sizeHintChanged();
    });
    hide();
}

void StatusPill::setStatus(const std::optional<QString>& status) {
    if (status && *status != m_text) {
        // Only a pill on show has an old text to cross-fade from.
        if (m_showing)
            changeText(*status);
        else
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

void StatusPill::changeText(const QString& text) {
    m_previousText = isChangingText() && m_change < 0.5 ? m_previousText : m_text;
    m_text = text;
    m_change = 0;
    m_textChange->stop();
    m_textChange->start();
}

bool StatusPill::isChangingText() const {
    return m_textChange->state() == QAbstractAnimation::Running;
}

QSize StatusPill::sizeFor(const QString& text) const {
    const int line = int(std::ceil(font().pixelSize() * lineHeightPerSize));
    return {fontMetrics().horizontalAdvance(text) + 2 * horizontalPadding, line + 2 * verticalPadding};
}

QSize StatusPill::sizeHint() const {
    const QSize current = sizeFor(m_text);
    if (!isChangingText())
        return current;
    const QSize previous = sizeFor(m_previousText);
    return {int(std::lround(previous.width() + (current.width() - previous.width()) * m_change)),
            current.height()};
}

void StatusPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::capsule(rect()), InformationTheme::regularMaterial(palette()));
    // Material on the header's material: a hairline keeps the capsule's edge visible.
    painter.strokePath(
        ContinuousShape::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)),
        QPen(InformationTheme::withOpacity(InformationTheme::secondary(palette()), 0.16), 1.0));
    const QColor ink = InformationTheme::secondary(palette());
    if (isChangingText()) {
        painter.setPen(InformationTheme::withOpacity(ink, 1 - m_change));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_previousText);
    }
    painter.setPen(isChangingText() ? InformationTheme::withOpacity(ink, m_change) : ink);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
