#pragma once

#include "platform/InformationTheme.h"

#include <QFont>
#include <QWidget>

// Two texts on one line sharing the first one's baseline: the leading text in a frame of its own width
// (aligned to its trailing edge when it is a fixed column), then the second text, either right after it or
// pushed to the trailing edge. The rail's list heading and the receipt's count lines.
class BaselineRow : public QWidget {
    Q_OBJECT

public:
    struct Part {
        QString text;
        QFont font;
        InformationTheme::Tone tone;
    };
    enum class Placement { afterLeading, trailingEdge };

    // leadingWidth 0: the leading text's own width.
    BaselineRow(Part leading, Part trailing, Placement placement, int leadingWidth = 0, int spacing = 0,
                QWidget* parent = nullptr);

    QString leadingText() const { return m_leading.text; }
    QString trailingText() const { return m_trailing.text; }
    void setLeadingText(const QString& text);
    void setTrailingText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();
    qreal ascent() const;

    Part m_leading;
    Part m_trailing;
    Placement m_placement;
    int m_leadingWidth;
    int m_spacing;
};
