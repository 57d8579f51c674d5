#include "surfaces/today/TodaySurfaceView.h"

#include "pack/InformationSeed.h"
#include "surfaces/today/DataPill.h"
#include "surfaces/today/LaneFilterBar.h"
#include "surfaces/today/PreferenceStatusBox.h"
#include "surfaces/today/RemainingToggle.h"
#include "surfaces/today/TodayCardSlot.h"
#include "surfaces/today/TodayRail.h"
#include "surfaces/today/TodayTexts.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/EmptyCollectionView.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageIntro.h"
#include "widgets/WorkbenchDivider.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int stackSpacing = 14;
constexpr int maximumStackWidth = 920;
constexpr int horizontalPadding = 30;
constexpr int verticalPadding = 38;
constexpr int estimatedCardHeight = 420;

// The column's content: at most 920 wide plus its padding, centred in whatever width the column has.
class CentredStack : public QWidget {
public:
    explicit CentredStack(QWidget* parent) : QWidget(parent), m_stack(new QVBoxLayout(this)) {
        m_stack->setSpacing(stackSpacing);
        centre(0);
    }

    QVBoxLayout* stack() const { return m_stack; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        centre(event->size().width());
        QWidget::resizeEvent(event);
    }

private:
    void centre(int width) {
        const int spare = std::max(0, width - maximumStackWidth - 2 * horizontalPadding);
        const int side = horizontalPadding + spare / 2;
        const QMargins margins(side, verticalPadding, horizontalPadding + spare - spare / 2, verticalPadding);
        if (m_stack->contentsMargins() != margins)
            m_stack->setContentsMargins(margins);
    }

    QVBoxLayout* m_stack;
};

QStringList idsOf(const QList<InformationSignal>& signals) {
    QStringList ids;
    ids.reserve(signals.size());
    for (const InformationSignal& signal : signals)
        ids.append(signal.id);
    return ids;
}

} // namespace

TodaySurfaceView::TodaySurfaceView(InformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_mainColumn(new QScrollArea(this)), m_rail(new TodayRail(this)),
      m_refresh(new ModelRefresh(*this, [this] { refresh(); })) {
    m_mainColumn->setFrameShape(QFrame::NoFrame);
    m_mainColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mainColumn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mainColumn->setWidgetResizable(true);
    m_mainColumn->setMinimumWidth(mainColumnMinimumWidth);
    m_mainColumn->viewport()->setAutoFillBackground(false);
    m_mainColumn->setWidget(makeMainContent());

    auto* split = new QHBoxLayout(this);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);
    split->addWidget(m_mainColumn, 1);
    // The hairline between the two panes.
    auto* divider = new WorkbenchDivider(this);
    divider->setMinimumHeight(0);
    divider->setMaximumHeight(QWIDGETSIZE_MAX);
    divider->setFixedWidth(1);
    divider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    split->addWidget(divider);
    split->addWidget(m_rail);

    connect(m_rail, &TodayRail::signalChosen, this, &TodaySurfaceView::threadRequested);
    m_refresh->follow(&m_model, &InformationModel::signalsChanged, &InformationModel::retiredSignalsChanged,
                      &InformationModel::selectionDaysChanged, &InformationModel::packAsOfChanged,
                      &InformationModel::workspaceChanged, &InformationModel::activeLaneChanged);
}

QWidget* TodaySurfaceView::makeMainContent() {
    auto* content = new CentredStack(m_mainColumn);
    content->setAutoFillBackground(false);
    m_intro = new PageIntro(QString(), QString(), QString(), content);
    m_dataPill = new DataPill(content);
    m_laneFilterBar = new LaneFilterBar(content);
    m_preferenceStatus = new PreferenceStatusBox(content);
    m_emptyState = new EmptyCollectionView(
        QStringLiteral("今天暂时没有剩余条目"), QStringLiteral("重置内容调整即可重新查看今天的完整精选。"),
        QStringLiteral("重置内容调整"), [this] { m_model.resetPreferences(); }, content);
    m_focusCards = makeCardColumn(&TodaySurfaceView::m_focused, content);
    m_remainingToggle = new RemainingToggle(content);
    m_remainingCards = makeCardColumn(&TodaySurfaceView::m_remaining, content);

    QVBoxLayout* stack = content->stack();
    stack->addWidget(m_intro);
    stack->addWidget(m_dataPill, 0, Qt::AlignLeft);
    stack->addWidget(m_laneFilterBar);
    stack->addWidget(m_preferenceStatus);
    stack->addWidget(m_emptyState);
    stack->addWidget(m_focusCards);
    stack->addWidget(m_remainingToggle);
    stack->addWidget(m_remainingCards);
    stack->addStretch(1);
    for (QWidget* part : {static_cast<QWidget*>(m_preferenceStatus), static_cast<QWidget*>(m_emptyState),
                          static_cast<QWidget*>(m_focusCards), static_cast<QWidget*>(m_remainingToggle),
                          static_cast<QWidget*>(m_remainingCards)})
        part->hide();

    connect(m_laneFilterBar, &LaneFilterBar::laneChosen, this,
            [this](const std::optional<InformationLane>& lane) { m_model.setActiveLane(lane); });
    connect(m_preferenceStatus, &PreferenceStatusBox::resetRequested, &m_model,
            &InformationModel::resetPreferences);
    connect(m_remainingToggle, &QAbstractButton::clicked, this, &TodaySurfaceView::remainingToggleRequested);
    return content;
}

LazyCardColumn* TodaySurfaceView::makeCardColumn(QList<InformationSignal> TodaySurfaceView::*signals,
                                                 QWidget* parent) {
    auto* column = new LazyCardColumn(parent);
    column->setSpacing(stackSpacing);
    column->setEstimatedCardHeight(estimatedCardHeight);
    column->setCardBuilders(
        [this, signals](int index) { return TodayCardSlot::make(m_model, (this->*signals)[index], nullptr); },
        [this, signals](QWidget* card, int index) {
            TodayCardSlot::update(m_model, card, (this->*signals)[index]);
        });
    return column;
}

void TodaySurfaceView::setShowingRemaining(bool showing) {
    if (m_showingRemaining == showing)
        return;
    m_showingRemaining = showing;
    m_remainingToggle->setUnfolded(showing);
    showCards(!m_model.visibleSignals().isEmpty());
}

void TodaySurfaceView::refresh() {
    const QList<InformationSignal> visible = m_model.visibleSignals();
    const QList<InformationSignal> filtered = m_model.laneFilteredSignals();
    m_focused = m_model.focusedSignals();
    m_remaining = m_model.remainingSignals();
    const InformationWorkspace& workspace = m_model.workspace();
    const QString& asOf = m_model.packAsOf();
    const int hiddenCount = int(workspace.hidden.size());

    m_intro->setEyebrow(TodayTexts::eyebrow(asOf));
    m_intro->setTitle(TodayTexts::title(int(m_focused.size())));
    m_intro->setLead(TodayTexts::todayLead(InformationSeed::checkedEntryCount, int(visible.size()),
                                           int(m_focused.size()), hiddenCount));
    m_dataPill->setText(TodayTexts::dataPill(asOf));

    QList<int> laneCounts;
    for (const InformationLane lane : allCases<InformationLane>())
        laneCounts.append(m_model.laneCount(lane));
    m_laneFilterBar->setCounts(m_model.laneAllCount(), laneCounts);
    m_laneFilterBar->setActiveLane(m_model.activeLane());

    const bool adjusted = !workspace.reducedLanes.isEmpty() || !workspace.hidden.isEmpty();
    if (adjusted)
        m_preferenceStatus->setText(
            TodayTexts::preferenceStatusText(int(workspace.reducedLanes.size()), hiddenCount));
    m_preferenceStatus->setVisible(adjusted);

    m_focusCards->setKeys(idsOf(m_focused));
    m_remainingCards->setKeys(idsOf(m_remaining));
    m_remainingToggle->setCount(int(m_remaining.size()));
    showCards(!visible.isEmpty());

    const QSet<QString> seen(workspace.seenTargets.cbegin(), workspace.seenTargets.cend());
    QList<TodayRailModel::Row> rows;
    rows.reserve(filtered.size());
    for (const InformationSignal& signal : filtered)
        rows.append({signal, seen.contains(signal.followTarget.id)});
    m_rail->setRows(std::move(rows));
    m_rail->setCounts(InformationSeed::checkedEntryCount, int(filtered.size()), int(m_focused.size()));
    m_rail->setPackAsOf(asOf);
}

// The empty state depends on the unfiltered list: a lane filter that leaves nothing shows nothing at all.
void TodaySurfaceView::showCards(bool anythingVisible) {
    m_emptyState->setVisible(!anythingVisible);
    m_focusCards->setVisible(anythingVisible && m_focusCards->count() > 0);
    const bool anyRemaining = anythingVisible && m_remainingCards->count() > 0;
    m_remainingToggle->setVisible(anyRemaining);
    m_remainingCards->setVisible(anyRemaining && m_showingRemaining);
}
