#pragma once

#include "records/InformationLane.h"

#include <QList>
#include <QScrollArea>
#include <optional>

class LaneChip;

// The row of lane chips: "全部" and one chip per lane in the fixed lane order, each with its count, in a
// strip that scrolls sideways when the column is narrow. A click reports the chip's lane (none for
// "全部"), also for the chip already selected.
class LaneFilterBar : public QScrollArea {
    Q_OBJECT

public:
    explicit LaneFilterBar(QWidget* parent = nullptr);

    // The count of every visible signal, then one per lane in the lanes' order.
    void setCounts(int allCount, const QList<int>& laneCounts);
    void setActiveLane(const std::optional<InformationLane>& lane);

    // The chip of `lane`; none is the "全部" chip.
    LaneChip* chip(const std::optional<InformationLane>& lane) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void laneChosen(const std::optional<InformationLane>& lane);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QList<LaneChip*> m_chips;
};
