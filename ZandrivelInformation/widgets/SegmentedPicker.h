#pragma once

#include <QList>
#include <QWidget>

// A segmented control: segments of a symbol and a title, one of them selected. A click on a
// segment reports it through picked(), also when it is already the selected one.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    struct Item {
        QString title;
        QString symbol;
    };

    SegmentedPicker(const QString& accessibleTitle, QList<Item> items, QWidget* parent = nullptr);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    int count() const { return int(m_items.size()); }
    QString title(int index) const { return m_items.value(index).title; }
    // What a click on a segment does: select it and report it.
    void pick(int index);
    // Where segment index lies, for painting and for tests that click it.
    QRect segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int segmentAt(QPoint position) const;
    int contentWidth(int index) const;
    // The content widths of the segments before index, together.
    int contentWidthBefore(int index) const;

    QList<Item> m_items;
    // Measured once per font: every layout pass and every paint asks for them.
    mutable QList<int> m_contentWidths;
    int m_current = 0;
    int m_pressed = -1;
    // The focus ring shows only when the keyboard brought the focus here.
    bool m_keyboardFocus = false;
};
