#pragma once

#include <QWidget>

// The product's mark: a red tile with a downward arrow, glowing amber beneath.
class BrandMark : public QWidget {
    Q_OBJECT

public:
    explicit BrandMark(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
