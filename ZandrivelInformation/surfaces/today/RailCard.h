#pragma once

#include <QWidget>

class QVBoxLayout;

// The rail's card frame: its content stacked with the given spacing, padded 16 on every edge, on the card
// colour with a rounded outline.
class RailCard : public QWidget {
    Q_OBJECT

public:
    explicit RailCard(int spacing, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_content;
};
