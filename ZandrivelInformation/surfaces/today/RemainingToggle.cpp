#include "surfaces/today/RemainingToggle.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/SymbolPainter.h"
#include "surfaces/today/TodayTexts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

using namespace InformationTheme;

namespace {

constexpr int horizontalPadding = 15;
constexpr int toggleHeight = 64;
constexpr int lineSpacing = 3;
constexpr int stackSpacing = 14;
constexpr qreal cornerRadius = 13;
constexpr int turnMilliseconds = 180;

QFont titleFont() {
    return InformationTextStyle::system(14, QFont::DemiBold);
}

QFont hintFont() {
    return InformationTextStyle::caption();
}

// The chevron at body size, as the symbol stands beside text of the default size.
constexpr qreal chevronSide = 15;

} // namespace

RemainingToggle::RemainingToggle(QWidget* parent)
    : QAbstractButton(parent), m_turn(new QVariantAnimation(this)) {
    AccessibleButton::install();
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_turn->setDuration(turnMilliseconds);
    m_turn->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_rotation = value.toReal();
        update(chevronBox().toAlignedRect().adjusted(-2, -2, 2, 2));
    });
    updateAccessibleTexts();
}

void RemainingToggle::setCount(int count) {
    if (m_count == count)
        return;
    m_count = count;
    updateAccessibleTexts();
    update();
}

void RemainingToggle::setUnfolded(bool unfolded) {
    if (m_unfolded == unfolded)
        return;
    m_unfolded = unfolded;
    updateAccessibleTexts();
    AccessibleButton::notifyValueChanged(this);
    m_turn->stop();
    const qreal target = unfolded ? 180 : 0;
    if (!isVisible()) {
        m_rotation = target;
        update();
        return;
    }
    m_turn->setStartValue(m_rotation);
    m_turn->setEndValue(target);
    m_turn->start();
}

QString RemainingToggle::accessibleValue() const {
    return m_unfolded ? QStringLiteral("已展开") : QStringLiteral("已收起");
}

// Qt passes no button value to a screen reader, so the description carries it as well.
void RemainingToggle::updateAccessibleTexts() {
    setAccessibleName(TodayTexts::remainingTitle(m_count) + u'，' + TodayTexts::remainingHint());
    setAccessibleDescription(accessibleValue());
}

QRectF RemainingToggle::chevronBox() const {
    return QRectF(width() - horizontalPadding - chevronSide, (height() - chevronSide) / 2, chevronSide,
                  chevronSide);
}

int RemainingToggle::heightForWidth(int) const {
    const QFontMetricsF title(titleFont());
    const QFontMetricsF hint(hintFont());
    return std::max(toggleHeight, int(std::ceil(title.height() + lineSpacing + hint.height())));
}

QSize RemainingToggle::sizeHint() const {
    const QFontMetricsF title(titleFont());
    const QFontMetricsF hint(hintFont());
    const qreal textWidth = std::max(title.horizontalAdvance(TodayTexts::remainingTitle(m_count)),
                                     hint.horizontalAdvance(TodayTexts::remainingHint()));
    return {int(std::ceil(textWidth)) + stackSpacing + int(chevronSide) + 2 * horizontalPadding,
            heightForWidth(0)};
}

QSize RemainingToggle::minimumSizeHint() const {
    return {2 * horizontalPadding + int(chevronSide), heightForWidth(0)};
}

void RemainingToggle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void RemainingToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QRectF bounds = rect();
    painter.fillPath(ContinuousShape::roundedRect(bounds, cornerRadius), withOpacity(agate(), 0.055));
    if (isDown())
        painter.setOpacity(0.55);

    const QFontMetricsF title(titleFont());
    const QFontMetricsF hint(hintFont());
    const qreal textHeight = title.height() + lineSpacing + hint.height();
    const qreal textLeft = horizontalPadding;
    const qreal textWidth = std::max<qreal>(0, chevronBox().left() - stackSpacing - textLeft);
    const qreal top = (bounds.height() - textHeight) / 2;
    painter.setFont(titleFont());
    painter.setPen(primary(colours));
    painter.drawText(QRectF(textLeft, top, textWidth, title.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     title.elidedText(TodayTexts::remainingTitle(m_count), Qt::ElideRight, textWidth));
    painter.setFont(hintFont());
    painter.setPen(secondary(colours));
    painter.drawText(QRectF(textLeft, top + title.height() + lineSpacing, textWidth, hint.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     hint.elidedText(TodayTexts::remainingHint(), Qt::ElideRight, textWidth));

    const QRectF box = chevronBox();
    painter.save();
    painter.translate(box.center());
    painter.rotate(m_rotation);
    painter.translate(-box.center());
    SymbolPainter::paint(painter, u"chevron.down", box, agateStrong());
    painter.restore();

    painter.setOpacity(1);
    const QRectF rim = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.strokePath(ContinuousShape::roundedRect(rim, cornerRadius - 0.5),
                       QPen(withOpacity(secondary(colours), 0.16), 1.0));
    if (hasFocus()) {
        painter.strokePath(ContinuousShape::roundedRect(bounds.adjusted(1, 1, -1, -1), cornerRadius - 1),
                           QPen(withOpacity(colours.color(QPalette::Highlight), 0.8), 2.0));
    }
}
