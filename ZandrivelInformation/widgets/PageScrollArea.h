#pragma once

#include <QMargins>
#include <QScrollArea>

class QVBoxLayout;

// A page that scrolls vertically without scroll bars (the wheel, the keys and a drag of the touchpad
// still scroll it) on the window's canvas. Its content is one column, padded, at most a given width,
// standing at the leading edge of the page or centred in it.
class PageScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // `maximumColumnWidth` is the column's width inside its padding; 0 leaves it unbounded.
    enum class Placement { leading, centred };

    PageScrollArea(const QMargins& padding, int maximumColumnWidth, int spacing, QWidget* parent = nullptr,
                   Placement placement = Placement::leading);

    // The column's stack; add the page's blocks to it.
    QVBoxLayout* column() const { return m_column; }
    QWidget* columnWidget() const;

private:
    QVBoxLayout* m_column;
};
