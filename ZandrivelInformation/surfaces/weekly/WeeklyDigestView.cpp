#include "surfaces/weekly/WeeklyDigestView.h"

#include "model/InformationModel.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "surfaces/weekly/WeeklyWeekCard.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageScrollArea.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/ToneLabel.h"

#include <QSet>
#include <QVBoxLayout>

using namespace InformationTheme;

WeeklyDigestView::WeeklyDigestView(InformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model),
      m_scrollArea(new PageScrollArea(QMargins(28, 22, 28, 22), 0, 22, this)),
      m_empty(new ToneLabel(QStringLiteral("还没有归档的天数。同步站点后，每天的焦点会自动折进周报。"),
                            InformationTextStyle::system(13), secondary)),
      m_weekCards(new LazyCardColumn), m_refresh(new ModelRefresh(*this, [this] { refresh(); })) {
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_scrollArea);

    QWidget* column = m_scrollArea->columnWidget();
    auto* header = new QWidget(column);
    auto* headerStack = new QVBoxLayout(header);
    headerStack->setContentsMargins(0, 6, 0, 0);
    headerStack->setSpacing(6);
    headerStack->addWidget(new ParagraphLabel(
        QStringLiteral("周报精选"), {InformationTextStyle::rounded(30, QFont::Bold)}, primary, header));
    headerStack->addWidget(
        new ParagraphLabel(QStringLiteral("每日焦点按周折叠，由记录自动生成，不是事后改写。"),
                           {InformationTextStyle::system(13)}, secondary, header));
    m_scrollArea->column()->addWidget(header);

    m_empty->setParent(column);
    m_empty->setWordWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(0, 40, 0, 40);
    m_empty->hide();
    m_scrollArea->column()->addWidget(m_empty);

    m_weekCards->setParent(column);
    m_weekCards->setSpacing(22);
    m_weekCards->setEstimatedCardHeight(400);
    m_weekCards->setCardBuilders([this](int index) { return makeWeekCard(index); },
                                 [this](QWidget* card, int index) { updateWeekCard(card, index); });
    m_scrollArea->column()->addWidget(m_weekCards);

    m_refresh->follow(&m_model, &InformationModel::selectionDaysChanged, &InformationModel::signalsChanged,
                      &InformationModel::retiredSignalsChanged);
}

int WeeklyDigestView::laneSpread(const WeeklyDigest::Week& week,
                                 const QHash<QString, InformationSignal>& index) {
    QSet<InformationLane> lanes;
    for (const SelectionDay& day : week.days) {
        for (const QString& id : day.focusSignalIds) {
            const auto found = index.constFind(id);
            if (found != index.constEnd())
                lanes.insert(found->lane);
        }
    }
    return int(lanes.size());
}

void WeeklyDigestView::refresh() {
    m_weeks = m_model.weeklyWeeks();
    // Read once per redraw: a week turns over at midnight in Beijing, and the next redraw shows it.
    m_currentWeek = WeeklyDigest::beijingWeekOfDay(WeeklyDigest::beijingToday());
    m_empty->setVisible(m_weeks.isEmpty());
    QStringList ids;
    ids.reserve(m_weeks.size());
    for (const WeeklyDigest::Week& week : std::as_const(m_weeks))
        ids.append(week.weekId);
    m_weekCards->setKeys(ids);
}

namespace {

WeeklyWeekCard::Content weekContent(const InformationModel& model, const WeeklyDigest::Week& week,
                                    const std::optional<QString>& currentWeek) {
    WeeklyWeekCard::Content content;
    content.week = week;
    for (const SelectionDay& day : week.days) {
        QList<std::optional<InformationSignal>> focus;
        focus.reserve(day.focusSignalIds.size());
        for (const QString& id : day.focusSignalIds)
            focus.append(model.signalById(id));
        content.focus.append(focus);
    }
    content.laneSpread = WeeklyDigestView::laneSpread(week, model.signalIndex());
    content.inProgress = currentWeek && *currentWeek == week.weekId;
    return content;
}

} // namespace

QWidget* WeeklyDigestView::makeWeekCard(int index) {
    auto* card = new WeeklyWeekCard(weekContent(m_model, m_weeks[index], m_currentWeek));
    connect(card, &WeeklyWeekCard::dayOpened, &m_model, &InformationModel::openArchiveDay);
    return card;
}

void WeeklyDigestView::updateWeekCard(QWidget* card, int index) {
    static_cast<WeeklyWeekCard*>(card)->setContent(weekContent(m_model, m_weeks[index], m_currentWeek));
}
