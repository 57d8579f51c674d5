#include "surfaces/today/TodayRailModel.h"

#include <QSet>

bool TodayRailModel::setRows(QList<Row> rows) {
    bool changed = false;
    QSet<QString> wanted;
    wanted.reserve(rows.size());
    for (const Row& row : std::as_const(rows))
        wanted.insert(row.signal.id);

    // Rows that go, from the end, a run at a time.
    for (int end = int(m_rows.size()) - 1; end >= 0;) {
        if (wanted.contains(m_rows[end].signal.id)) {
            --end;
            continue;
        }
        int start = end;
        while (start > 0 && !wanted.contains(m_rows[start - 1].signal.id))
            --start;
        changed = true;
        beginRemoveRows({}, start, end);
        m_rows.remove(start, end - start + 1);
        endRemoveRows();
        end = start - 1;
    }

    // Then, position by position: keep a row in place, move a kept one up, or insert a run of new ones.
    for (int at = 0; at < rows.size(); ++at) {
        const Row& next = rows[at];
        if (at < m_rows.size() && m_rows[at].signal.id == next.signal.id) {
            if (!showsTheSame(m_rows[at], next)) {
                changed = true;
                m_rows[at] = next;
                Q_EMIT dataChanged(index(at), index(at));
            } else {
                m_rows[at].signal = next.signal;
            }
            continue;
        }
        const int found = findFrom(at + 1, next.signal.id);
        if (found >= 0) {
            changed = true;
            beginMoveRows({}, found, found, {}, at);
            m_rows.move(found, at);
            endMoveRows();
            --at; // compare the moved row again
            continue;
        }
        int runEnd = at;
        while (runEnd + 1 < rows.size() && findFrom(at, rows[runEnd + 1].signal.id) < 0)
            ++runEnd;
        changed = true;
        // The run spliced in at once: inserting row by row would shift the rows below once per row.
        beginInsertRows({}, at, runEnd);
        QList<Row> spliced = m_rows.first(at);
        spliced.reserve(m_rows.size() + runEnd - at + 1);
        spliced.append(rows.mid(at, runEnd - at + 1));
        spliced.append(m_rows.sliced(at));
        m_rows = std::move(spliced);
        endInsertRows();
        at = runEnd;
    }
    return changed;
}

int TodayRailModel::findFrom(int from, const QString& id) const {
    for (int index = from; index < m_rows.size(); ++index) {
        if (m_rows[index].signal.id == id)
            return index;
    }
    return -1;
}

bool TodayRailModel::showsTheSame(const Row& a, const Row& b) {
    return a.seen == b.seen && a.signal.title == b.signal.title && a.signal.lane == b.signal.lane &&
           a.signal.kind == b.signal.kind;
}

int TodayRailModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TodayRailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.signal.title;
    case Qt::AccessibleTextRole:
        return QStringLiteral("打开脉络：") + row.signal.title;
    case LaneRole:
        return int(row.signal.lane);
    case KindRole:
        return int(row.signal.kind);
    case SeenRole:
        return row.seen;
    case SignalIdRole:
        return row.signal.id;
    default:
        return {};
    }
}
