#include "surfaces/today/LaneFilterBar.h"

#include "surfaces/today/LaneChip.h"
#include "surfaces/today/TodayTexts.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int chipSpacing = 8;
constexpr int bottomPadding = 2;

std::optional<InformationLane> laneOfChip(int index) {
    if (index == 0)
        return std::nullopt;
    return allCases<InformationLane>()[size_t(index - 1)];
}

} // namespace

LaneFilterBar::LaneFilterBar(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);

    auto* strip = new QWidget(this);
    strip->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, bottomPadding);
    row->setSpacing(chipSpacing);
    const int chipCount = int(allCases<InformationLane>().size()) + 1;
    for (int index = 0; index < chipCount; ++index) {
        auto* chip = new LaneChip(QString(), strip);
        connect(chip, &QAbstractButton::clicked, this,
                [this, index] { Q_EMIT laneChosen(laneOfChip(index)); });
        row->addWidget(chip, 0, Qt::AlignVCenter);
        m_chips.append(chip);
    }
    row->addStretch(1);
    setWidget(strip);
    setCounts(0, QList<int>(chipCount - 1, 0));
    setActiveLane(std::nullopt);
}

void LaneFilterBar::setCounts(int allCount, const QList<int>& laneCounts) {
    m_chips[0]->setLabel(TodayTexts::laneChipLabel(QStringLiteral("全部"), allCount));
    const auto lanes = allCases<InformationLane>();
    for (size_t index = 0; index < lanes.size(); ++index) {
        const int count = qsizetype(index) < laneCounts.size() ? laneCounts[qsizetype(index)] : 0;
        m_chips[qsizetype(index) + 1]->setLabel(TodayTexts::laneChipLabel(displayName(lanes[index]), count));
    }
}

void LaneFilterBar::setActiveLane(const std::optional<InformationLane>& lane) {
    for (int index = 0; index < m_chips.size(); ++index)
        m_chips[index]->setSelected(laneOfChip(index) == lane);
}

LaneChip* LaneFilterBar::chip(const std::optional<InformationLane>& lane) const {
    for (int index = 0; index < m_chips.size(); ++index) {
        if (laneOfChip(index) == lane)
            return m_chips[index];
    }
    return nullptr;
}

QSize LaneFilterBar::sizeHint() const {
    return {widget()->sizeHint().width(), widget()->sizeHint().height()};
}

QSize LaneFilterBar::minimumSizeHint() const {
    return {0, widget()->sizeHint().height()};
}

// A strip cut by a narrow column scrolls sideways under an ordinary wheel too; otherwise the wheel scrolls
// the page around it.
void LaneFilterBar::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = horizontalScrollBar();
    const int delta = event->angleDelta().x() != 0 ? event->angleDelta().x() : event->angleDelta().y();
    if (bar->maximum() == 0 || delta == 0) {
        event->ignore();
        return;
    }
    const int before = bar->value();
    bar->setValue(before - delta / 2);
    if (bar->value() == before)
        event->ignore();
    else
        event->accept();
}
