#include "surfaces/archive/ArchiveDayPage.h"

#include "curation/ArchiveDigest.h"
#include "curation/WeeklyDigest.h"
#include "model/InformationModel.h"
#include "platform/InformationTextStyle.h"
#include "platform/PlainButtonStyle.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "surfaces/archive/ArchiveDateLabels.h"
#include "surfaces/archive/ArchiveFocusCard.h"
#include "widgets/PageHeader.h"
#include "widgets/PageScrollArea.h"
#include "widgets/RoundedPanel.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;
using Surface = InformationModel::Surface;

namespace {

// The quiet style with the neighbour's date in 12-unit semibold.
ButtonLook neighbourLook(const QPalette& palette, bool pressed) {
    ButtonLook look = QuietButtonStyle::look(palette, pressed);
    look.font = InformationTextStyle::system(12, QFont::DemiBold);
    return look;
}

} // namespace

ArchiveDayPage::ArchiveDayPage(InformationModel& model, const SelectionDay& day, QWidget* parent)
    : QWidget(parent), m_model(model), m_day(day),
      m_scrollArea(new PageScrollArea(QMargins(30, 30, 30, 30), 920, 18, this)) {
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_scrollArea);
    QWidget* column = m_scrollArea->columnWidget();
    const qsizetype focusCount = day.focusSignalIds.size();

    m_header = new PageHeader(QStringLiteral("ARCHIVE · 每日精选"),
                              ArchiveDateLabels::longDate(day.date) + QStringLiteral(" 的精选"),
                              QStringLiteral("这一天 Zandrivel 在册 %1 条信号，先看 %2 "
                                             "条焦点。本页是不可变归档：记录当时的选择，方便对照后来的变化。")
                                  .arg(day.totalShown)
                                  .arg(focusCount),
                              0, column);
    m_scrollArea->column()->addWidget(m_header);
    m_scrollArea->column()->addWidget(weekStrip());

    auto* cards = new QVBoxLayout;
    cards->setSpacing(14);
    const QList<InformationSignal> focus = ArchiveDigest::focusSignals(day, model.signalIndex());
    for (qsizetype index = 0; index < focus.size(); ++index) {
        auto* card = new ArchiveFocusCard(focus[index], int(index + 1), column);
        cards->addWidget(card);
        m_cards.append(card);
    }
    m_scrollArea->column()->addLayout(cards);

    m_countLine = QStringLiteral("当日共 %1 条在册信号").arg(day.totalShown);
    auto* count =
        new ToneLabel(m_countLine, InformationTextStyle::monospaced(11, QFont::DemiBold), tertiary, column);
    count->setContentsMargins(0, 2, 0, 0);
    m_scrollArea->column()->addWidget(count);
    m_scrollArea->column()->addWidget(navigation());
}

ArchiveDayPage::Neighbours ArchiveDayPage::adjacentDays() const {
    const QList<SelectionDay> days = m_model.archiveDays();
    for (qsizetype index = 0; index < days.size(); ++index) {
        if (days[index].date != m_day.date)
            continue;
        Neighbours neighbours;
        if (index + 1 < days.size())
            neighbours.older = days[index + 1];
        if (index > 0)
            neighbours.newer = days[index - 1];
        return neighbours;
    }
    return {};
}

QString ArchiveDayPage::title() const {
    return static_cast<PageHeader*>(m_header)->title();
}

QString ArchiveDayPage::countLine() const {
    return m_countLine;
}

QWidget* ArchiveDayPage::weekStrip() {
    auto* strip =
        new RoundedPanel([](const QPalette& palette) { return withOpacity(secondary(palette), 0.045); }, 13,
                         m_scrollArea->columnWidget());
    strip->setOutline([](const QPalette& palette) { return withOpacity(secondary(palette), 0.14); });
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(14, 14, 14, 14);
    line->setSpacing(14);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(
        new ToneLabel(m_day.date, InformationTextStyle::monospaced(13, QFont::Bold), primary, strip));
    texts->addWidget(new ToneLabel(ArchiveDateLabels::weekday(m_day.date), InformationTextStyle::system(10),
                                   tertiary, strip));
    line->addLayout(texts);
    line->addStretch(1);
    if (const std::optional<QString> week = WeeklyDigest::beijingWeekOfDay(m_day.date)) {
        line->addSpacing(12);
        m_weekly = new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(12, QFont::DemiBold),
                                                           [](const QPalette&) { return citrineDark(); }),
                                    QStringLiteral("本周周报 →"), strip);
        m_weekly->setToolTip(QStringLiteral("在周报里看 %1 这一周").arg(*week));
        m_weekly->setAccessibleDescription(m_weekly->toolTip());
        connect(m_weekly, &QAbstractButton::clicked, this, [this] {
            m_model.setSelectedArchiveDay(std::nullopt);
            m_model.setSurface(Surface::weekly);
        });
        line->addWidget(m_weekly);
    }
    return strip;
}

QWidget* ArchiveDayPage::navigation() {
    auto* row = new QWidget(m_scrollArea->columnWidget());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 0);
    const Neighbours neighbours = adjacentDays();
    if (neighbours.newer) {
        m_leading =
            new StyledButton(neighbourLook, QStringLiteral("后一天 · ") + neighbours.newer->date, row);
        connect(m_leading, &QAbstractButton::clicked, this,
                [this, date = neighbours.newer->date] { m_model.setSelectedArchiveDay(date); });
    } else {
        m_leading = new StyledButton(QuietButtonStyle::look, QStringLiteral("回今日工作台"), row);
        connect(m_leading, &QAbstractButton::clicked, this, [this] {
            m_model.setSelectedArchiveDay(std::nullopt);
            m_model.setSurface(Surface::today);
        });
    }
    line->addWidget(m_leading);
    line->addStretch(1);
    m_index = new StyledButton(QuietButtonStyle::look, QStringLiteral("回往期索引"), row);
    connect(m_index, &QAbstractButton::clicked, this,
            [this] { m_model.setSelectedArchiveDay(std::nullopt); });
    line->addWidget(m_index);
    line->addStretch(1);
    if (neighbours.older) {
        m_older = new StyledButton(neighbourLook, QStringLiteral("前一天 · ") + neighbours.older->date, row);
        connect(m_older, &QAbstractButton::clicked, this,
                [this, date = neighbours.older->date] { m_model.setSelectedArchiveDay(date); });
        line->addWidget(m_older);
    }
    return row;
}
