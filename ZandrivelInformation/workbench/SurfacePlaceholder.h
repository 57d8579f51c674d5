#pragma once

#include <QWidget>

// Stands in for a surface that is not built yet and says plainly what will be there.
class SurfacePlaceholder : public QWidget {
    Q_OBJECT

public:
    SurfacePlaceholder(const QString& title, const QString& description, QWidget* parent = nullptr);
};
