#include "widgets/LeadingBarBox.h"

#include <QPainter>

namespace {

constexpr int barWidth = 3;

} // namespace

LeadingBarBox::LeadingBarBox(InformationTheme::Tone fillTone, InformationTheme::Tone barTone, int padding,
                             int spacing, QWidget* parent)
    : QWidget(parent), m_fillTone(std::move(fillTone)), m_barTone(std::move(barTone)),
      m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(spacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void LeadingBarBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_fillTone(palette()));
    painter.fillRect(QRect(0, 0, barWidth, height()), m_barTone(palette()));
}
