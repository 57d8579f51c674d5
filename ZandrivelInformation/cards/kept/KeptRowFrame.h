#pragma once

#include <QWidget>

class QHBoxLayout;

// The frame both rows of the kept surface share: content padded 20 on the card colour, in a rounded
// rectangle of radius 15 with the card outline on its rim.
class KeptRowFrame : public QWidget {
    Q_OBJECT

public:
    explicit KeptRowFrame(QWidget* parent = nullptr);

protected:
    // The row's line: its texts, then its buttons, spaced 24 apart and centred vertically.
    QHBoxLayout* row() const { return m_row; }
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_row;
};
