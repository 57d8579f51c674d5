#include "platform/WrappedText.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace WrappedText {

namespace {

struct Line {
    int start = 0;
    int length = 0;
};

// A line break in the text starts a new line of the layout.
QString prepared(const QString& text) {
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    return lines;
}

// The lines of `text` at `width`; with a limit, at most that many, the last one marked when cut.
QList<Line> breakLines(const Style& style, const QString& text, qreal width, bool* cut) {
    *cut = false;
    QList<Line> lines;
    if (text.isEmpty())
        return lines;
    QTextLayout layout(prepared(text), style.font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        if (style.maximumLines > 0 && lines.size() == style.maximumLines) {
            *cut = true;
            break;
        }
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

qreal lineHeight(const Style& style) {
    return QFontMetricsF(style.font).height();
}

qreal blockHeight(const Style& style, qsizetype lineCount) {
    if (lineCount == 0)
        return 0;
    return lineCount * lineHeight(style) + (lineCount - 1) * style.lineSpacing;
}

} // namespace

int height(const Style& style, const QString& text, qreal width) {
    bool cut = false;
    return int(std::ceil(blockHeight(style, breakLines(style, text, width, &cut).size())));
}

qreal paint(QPainter& painter, const Style& style, const QString& text, const QPointF& topLeft, qreal width,
            const QColor& color) {
    bool cut = false;
    const QString lineText = prepared(text);
    const QList<Line> lines = breakLines(style, lineText, width, &cut);
    const QFontMetricsF metrics(style.font);
    painter.save();
    painter.setFont(style.font);
    painter.setPen(color);
    qreal baseline = topLeft.y() + metrics.ascent();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const bool last = index == lines.size() - 1;
        QString shown = lineText.mid(line.start, line.length);
        if (last && cut)
            shown = metrics.elidedText(lineText.mid(line.start).simplified(), Qt::ElideRight, width);
        else
            shown = shown.trimmed();
        painter.drawText(QPointF(topLeft.x(), baseline), shown);
        baseline += lineHeight(style) + style.lineSpacing;
    }
    painter.restore();
    return blockHeight(style, lines.size());
}

} // namespace WrappedText
