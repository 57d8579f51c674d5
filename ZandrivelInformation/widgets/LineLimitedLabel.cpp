#include "widgets/LineLimitedLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

LineLimitedLabel::LineLimitedLabel(const QString& text, const QFont& font, InformationTheme::Tone tone,
                                   int maximumLines, QWidget* parent)
    : QWidget(parent), m_text(text), m_tone(std::move(tone)), m_maximumLines(std::max(1, maximumLines)) {
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

void LineLimitedLabel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Wraps at word boundaries, and anywhere inside a run of Chinese text.
QStringList LineLimitedLabel::linesAt(int width) const {
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == m_maximumLines) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = m_text.mid(line.textStart()).simplified();
            lines.append(fontMetrics().elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QStringList LineLimitedLabel::shownLines() const {
    return linesAt(width());
}

int LineLimitedLabel::heightForWidth(int width) const {
    return int(linesAt(width).size()) * fontMetrics().lineSpacing();
}

QSize LineLimitedLabel::sizeHint() const {
    const int width = std::min(fontMetrics().horizontalAdvance(m_text), 400);
    return {width, heightForWidth(std::max(width, 1))};
}

QSize LineLimitedLabel::minimumSizeHint() const {
    return {0, m_text.isEmpty() ? 0 : fontMetrics().lineSpacing()};
}

void LineLimitedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_tone(palette()));
    const int lineSpacing = fontMetrics().lineSpacing();
    int top = 0;
    for (const QString& line : linesAt(width())) {
        painter.drawText(QRect(0, top, width(), lineSpacing), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineSpacing;
    }
}
