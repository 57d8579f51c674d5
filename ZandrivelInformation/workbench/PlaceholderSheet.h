#pragma once

#include <QDialog>

// A sheet that stands in for one not built yet: it says what will be there and closes.
class PlaceholderSheet : public QDialog {
    Q_OBJECT

public:
    PlaceholderSheet(const QString& title, const QString& description, QWidget* parent);
};
