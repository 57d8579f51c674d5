#pragma once

#include <QWidget>

// The hairline between the rows of the window.
class WorkbenchDivider : public QWidget {
    Q_OBJECT

public:
    explicit WorkbenchDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
