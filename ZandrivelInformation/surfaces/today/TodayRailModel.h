#pragma once

#include "records/InformationSignal.h"

#include <QAbstractListModel>
#include <QList>

// The rail's rows: one per lane-filtered signal, with whether its thread was seen. setRows() brings the
// rows to a new list by removing, moving and inserting rows and reporting changed ones, never by a reset,
// so the view keeps its place and lays out only what changed.
class TodayRailModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct Row {
        InformationSignal signal;
        bool seen = false;
    };

    enum Role {
        LaneRole = Qt::UserRole + 1,
        KindRole,
        SeenRole,
        SignalIdRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // True when any row came, went, moved or shows something new.
    bool setRows(QList<Row> rows);
    const Row& row(int index) const { return m_rows[index]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // What a row shows; a change of anything else of the signal is no change of the row.
    static bool showsTheSame(const Row& a, const Row& b);
    int findFrom(int from, const QString& id) const;

    QList<Row> m_rows;
};
