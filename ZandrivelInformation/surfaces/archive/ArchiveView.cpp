#include "surfaces/archive/ArchiveView.h"

#include "curation/ArchiveDigest.h"
#include "model/InformationModel.h"
#include "platform/InformationTextStyle.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "surfaces/archive/ArchiveDayCard.h"
#include "surfaces/archive/ArchiveDayPage.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageHeader.h"
#include "widgets/PageScrollArea.h"
#include "widgets/RoundedPanel.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace InformationTheme;
using Surface = InformationModel::Surface;

namespace {

// The first entry of the history with the selected date, while one is selected.
std::optional<SelectionDay> chosenDay(const InformationModel& model) {
    const std::optional<QString>& selected = model.selectedArchiveDay();
    if (!selected)
        return std::nullopt;
    for (const SelectionDay& day : model.selectionDays()) {
        if (day.date == *selected)
            return day;
    }
    return std::nullopt;
}

} // namespace

ArchiveView::ArchiveView(InformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_pages(new QStackedWidget(this)),
      m_index(new PageScrollArea(QMargins(30, 30, 30, 30), 920, 16, this)), m_dayCards(new LazyCardColumn),
      m_refresh(new ModelRefresh(*this, [this] { refresh(); })) {
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_pages);
    m_pages->addWidget(m_index);

    QWidget* column = m_index->columnWidget();
    m_index->column()->addWidget(new PageHeader(
        QStringLiteral("ARCHIVE · 往期精选"), QStringLiteral("回看任何一天的 Zandrivel。"),
        QStringLiteral("每天的焦点内容按日期归档。你可以回看当时的判断、对照后来的变化，也可以检验 Zandrivel "
                       "是否真的在替你挡住噪声。"),
        4, column));
    m_index->column()->addWidget(summaryBox());
    m_dayCards->setParent(column);
    m_dayCards->setSpacing(16);
    m_dayCards->setEstimatedCardHeight(300);
    m_dayCards->setCardBuilders([this](int index) { return makeDayCard(index); },
                                [this](QWidget* card, int index) { updateDayCard(card, index); });
    m_index->column()->addWidget(m_dayCards);

    m_refresh->follow(&m_model, &InformationModel::selectedArchiveDayChanged,
                      &InformationModel::selectionDaysChanged, &InformationModel::signalsChanged,
                      &InformationModel::retiredSignalsChanged);
}

ArchiveDayPage* ArchiveView::dayPage() const {
    return m_pages->currentWidget() == m_index ? nullptr : m_dayPage.data();
}

QString ArchiveView::summaryText() const {
    return m_summary->text();
}

QWidget* ArchiveView::summaryBox() {
    auto* box =
        new RoundedPanel([](const QPalette& palette) { return withOpacity(secondary(palette), 0.045); }, 13,
                         m_index->columnWidget());
    box->setOutline([](const QPalette& palette) { return withOpacity(secondary(palette), 0.14); });
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(14, 14, 14, 14);
    line->setSpacing(14);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_summary = new ToneLabel(QString(), InformationTextStyle::rounded(15, QFont::Bold), primary, box);
    texts->addWidget(m_summary);
    texts->addWidget(new ToneLabel(QStringLiteral("每日焦点 + 全部条目，不可变归档。"),
                                   InformationTextStyle::system(10), tertiary, box));
    line->addLayout(texts);
    line->addStretch(1);
    line->addSpacing(12);
    m_weekly = new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(12, QFont::DemiBold),
                                                       [](const QPalette&) { return citrineDark(); }),
                                QStringLiteral("按周折叠的视角见周报精选 →"), box);
    m_weekly->setToolTip(QStringLiteral("切到周报精选"));
    m_weekly->setAccessibleDescription(m_weekly->toolTip());
    connect(m_weekly, &QAbstractButton::clicked, this, [this] {
        m_model.setSelectedArchiveDay(std::nullopt);
        m_model.setSurface(Surface::weekly);
    });
    line->addWidget(m_weekly);
    return box;
}

void ArchiveView::refresh() {
    const std::optional<SelectionDay> day = chosenDay(m_model);
    if (!day) {
        if (m_dayPage) {
            m_dayPage->hide();
            m_dayPage->deleteLater();
        }
        m_pages->setCurrentWidget(m_index);
        refreshIndex();
        return;
    }
    // A fixed record of one day: made anew for another day or after the content changed.
    auto* page = new ArchiveDayPage(m_model, *day, m_pages);
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    if (m_dayPage) {
        m_dayPage->hide();
        m_dayPage->deleteLater();
    }
    m_dayPage = page;
    refreshIndex();
}

void ArchiveView::refreshIndex() {
    m_days = m_model.archiveDays();
    m_signalIndex = m_model.signalIndex();
    m_summary->setText(QStringLiteral("%1 天记录").arg(m_days.size()));
    QStringList dates;
    dates.reserve(m_days.size());
    for (const SelectionDay& day : std::as_const(m_days))
        dates.append(day.date);
    m_dayCards->setKeys(dates);
}

// The newest day carries the badge, whatever today's date: the archive ends where the history ends.
bool ArchiveView::isNewest(int index) const {
    return m_days[index].date == m_days.first().date;
}

QWidget* ArchiveView::makeDayCard(int index) {
    const SelectionDay& day = m_days[index];
    auto* card = new ArchiveDayCard(day, ArchiveDigest::focusSignals(day, m_signalIndex), isNewest(index));
    connect(card, &ArchiveDayCard::daySelected, this,
            [this](const QString& date) { m_model.setSelectedArchiveDay(date); });
    return card;
}

void ArchiveView::updateDayCard(QWidget* card, int index) {
    const SelectionDay& day = m_days[index];
    static_cast<ArchiveDayCard*>(card)->setContent(day, ArchiveDigest::focusSignals(day, m_signalIndex),
                                                   isNewest(index));
}
