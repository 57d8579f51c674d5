#pragma once

#include <QString>
#include <QStringList>

// One day of a pack's selection history: its focus signals in order and how many it showed.
struct SelectionDay {
    QString date;
    QStringList focusSignalIds;
    qint64 totalShown = 0;

    friend bool operator==(const SelectionDay&, const SelectionDay&) = default;
};
