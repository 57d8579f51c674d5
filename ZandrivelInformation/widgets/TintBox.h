#pragma once

#include <QColor>
#include <QWidget>

class QVBoxLayout;

// A square-cornered box on a fixed tint, padded around what it holds.
class TintBox : public QWidget {
    Q_OBJECT

public:
    TintBox(const QColor& tint, int padding, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint;
    QVBoxLayout* m_content;
};
