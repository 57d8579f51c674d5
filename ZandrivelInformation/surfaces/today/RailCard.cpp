#include "surfaces/today/RailCard.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"
#include "widgets/CardOutline.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int padding = 16;
constexpr qreal cornerRadius = 15;

} // namespace

RailCard::RailCard(int spacing, QWidget* parent) : QWidget(parent), m_content(new QVBoxLayout(this)) {
    m_content->setContentsMargins(padding, padding, padding, padding);
    m_content->setSpacing(spacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RailCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::roundedRect(rect(), cornerRadius), InformationTheme::card(palette()));
    CardOutline::paint(painter, rect(), cornerRadius, 0.15, palette());
}
