#include "surfaces/today/DataPill.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

#include <QPainter>

namespace {

constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 4;

} // namespace

DataPill::DataPill(QWidget* parent) : QWidget(parent) {
    setFont(InformationTextStyle::monospaced(10, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DataPill::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize DataPill::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_text) + 2 * horizontalPadding,
            fontMetrics().height() + 2 * verticalPadding};
}

void DataPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::capsule(rect()),
                     InformationTheme::withOpacity(InformationTheme::secondary(palette()), 0.07));
    painter.setPen(InformationTheme::tertiary(palette()));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
