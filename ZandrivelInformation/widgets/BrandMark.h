#pragma once

#include <QIcon>
#include <QWidget>

// The product's mark: a red tile with a downward arrow, glowing amber beneath.
class BrandMark : public QWidget {
    Q_OBJECT

public:
    explicit BrandMark(QWidget* parent = nullptr);

    // The mark as the window's icon, drawn for the sizes desktops show, with the margin icons keep.
    static QIcon icon();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void paintTile(QPainter& painter, const QRectF& tile);
};
