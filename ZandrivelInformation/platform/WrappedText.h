#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

// Plain text broken into lines at a width, for views that paint their own text: CJK text breaks between
// characters, Latin text between words (or anywhere when a word is wider than the line). With a line
// limit, the last line that fits ends in an ellipsis when text is left over.
namespace WrappedText {

struct Style {
    QFont font;
    // Added between two lines, in the same units as the font's size.
    qreal lineSpacing = 0;
    // 0: as many lines as the text needs.
    int maximumLines = 0;
};

int height(const Style& style, const QString& text, qreal width);
// Paints from `topLeft` down; returns the height used.
qreal paint(QPainter& painter, const Style& style, const QString& text, const QPointF& topLeft, qreal width,
            const QColor& color);

} // namespace WrappedText
