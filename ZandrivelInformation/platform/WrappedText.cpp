#include "platform/WrappedText.h"

#include <QCache>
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

// The lines as painted: each trimmed, the last one of a cut text ending in an ellipsis.
QStringList shownLines(const Style& style, const QString& text, qreal width) {
    bool cut = false;
    const QString lineText = prepared(text);
    const QList<Line> lines = breakLines(style, lineText, width, &cut);
    const QFontMetricsF metrics(style.font);
    QStringList shown;
    shown.reserve(lines.size());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        if (index == lines.size() - 1 && cut)
            shown.append(metrics.elidedText(lineText.mid(line.start).simplified(), Qt::ElideRight, width));
        else
            shown.append(lineText.mid(line.start, line.length).trimmed());
    }
    return shown;
}

// Lists measure their rows and then paint the ones on screen, at the same widths, again on every frame of
// a scroll; the lines of a text are broken once per font, limit and width.
const QStringList& cachedLines(const Style& style, const QString& text, qreal width) {
    static QCache<QString, QStringList> cache(4000);
    const QString key = style.font.key() + u'\x1f' + QString::number(style.maximumLines) + u'\x1f' +
                        QString::number(qRound(width * 4)) + u'\x1f' + text;
    if (const QStringList* found = cache.object(key))
        return *found;
    auto* lines = new QStringList(shownLines(style, text, width));
    cache.insert(key, lines);
    return *lines;
}

} // namespace

int height(const Style& style, const QString& text, qreal width) {
    return int(std::ceil(blockHeight(style, cachedLines(style, text, width).size())));
}

qreal paint(QPainter& painter, const Style& style, const QString& text, const QPointF& topLeft, qreal width,
            const QColor& color) {
    const QStringList lines = cachedLines(style, text, width);
    const QFontMetricsF metrics(style.font);
    painter.save();
    painter.setFont(style.font);
    painter.setPen(color);
    qreal baseline = topLeft.y() + metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPointF(topLeft.x(), baseline), line);
        baseline += lineHeight(style) + style.lineSpacing;
    }
    painter.restore();
    return blockHeight(style, lines.size());
}

} // namespace WrappedText
