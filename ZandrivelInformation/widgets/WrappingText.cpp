#include "widgets/WrappingText.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace {

// Lays the text out in lines of the width; returns the height it takes.
qreal layOut(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

WrappingText::WrappingText(const QFont& font, InformationTheme::Tone tone, QWidget* parent)
    : QWidget(parent), m_tone(std::move(tone)) {
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingText::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

int WrappingText::heightForWidth(int width) const {
    QTextLayout layout(m_text, font());
    return int(std::ceil(layOut(layout, width)));
}

QSize WrappingText::sizeHint() const {
    const int width = 360;
    return {width, heightForWidth(width)};
}

QSize WrappingText::minimumSizeHint() const {
    return {80, fontMetrics().height()};
}

void WrappingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_tone(palette()));
    QTextLayout layout(m_text, font());
    layOut(layout, width());
    layout.draw(&painter, QPointF());
}
