#include "widgets/CapsuleLabel.h"

#include "platform/ContinuousShape.h"

#include <QFontMetrics>
#include <QPainter>

CapsuleLabel::CapsuleLabel(const QString& text, const QFont& font, InformationTheme::Tone textTone,
                           InformationTheme::Tone fill, QWidget* parent)
    : QWidget(parent), m_text(text), m_font(font), m_textTone(std::move(textTone)), m_fill(std::move(fill)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void CapsuleLabel::setPadding(int across, int down) {
    m_horizontalPadding = across;
    m_verticalPadding = down;
    updateGeometry();
    update();
}

void CapsuleLabel::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void CapsuleLabel::setTones(InformationTheme::Tone textTone, InformationTheme::Tone fill) {
    m_textTone = std::move(textTone);
    m_fill = std::move(fill);
    update();
}

QSize CapsuleLabel::sizeHint() const {
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text) + 2 * m_horizontalPadding,
            metrics.height() + 2 * m_verticalPadding};
}

void CapsuleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::capsule(rect()), m_fill(palette()));
    painter.setFont(m_font);
    painter.setPen(m_textTone(palette()));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}
