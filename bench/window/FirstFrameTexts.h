#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

class QWidget;

// Every text a window's frame paints, with its face, size, weight, colour and place: what a reference
// window must paint to draw the same text as the application's first frame. The texts are taken from
// the frame itself, so whatever a surface shows (the today surface's cards and rail included) comes
// along without a list kept by hand.
struct FirstFrameTexts {
    struct Run {
        QString text;
        QFont font;
        QColor color;
        QPointF baseline; // the run's origin in window coordinates
    };

    QSize windowSize;
    QList<Run> runs;

    // Paints the window into a recording device and keeps each text run it draws.
    static FirstFrameTexts record(QWidget& window);

    bool save(const QString& path) const;
    static FirstFrameTexts load(const QString& path);
};
