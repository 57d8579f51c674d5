#include "widgets/ParagraphLabel.h"

#include <QFontMetrics>
#include <QPainter>

ParagraphLabel::ParagraphLabel(const QString& text, const WrappedText::Style& style,
                               InformationTheme::Tone tone, QWidget* parent)
    : QWidget(parent), m_text(text), m_style(style), m_tone(std::move(tone)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

void ParagraphLabel::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    m_heights.clear();
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ParagraphLabel::setTone(InformationTheme::Tone tone) {
    m_tone = std::move(tone);
    update();
}

int ParagraphLabel::heightForWidth(int width) const {
    return m_heights.height(width, [this](int w) { return WrappedText::height(m_style, m_text, w); });
}

// Wide enough for the text on one line; a layout that gives less makes it wrap.
QSize ParagraphLabel::sizeHint() const {
    const int width = QFontMetrics(m_style.font).horizontalAdvance(m_text) + 1;
    return {width, heightForWidth(width)};
}

// One line: layouts take the height for the width they give, and a minimum measured at a width not yet
// given (a new label is narrow) would claim a column of single characters.
QSize ParagraphLabel::minimumSizeHint() const {
    return {0, m_text.isEmpty() ? 0 : QFontMetrics(m_style.font).height()};
}

void ParagraphLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    WrappedText::paint(painter, m_style, m_text, QPointF(0, 0), width(), m_tone(palette()));
}
