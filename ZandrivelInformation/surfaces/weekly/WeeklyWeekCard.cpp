#include "surfaces/weekly/WeeklyWeekCard.h"

#include "platform/InformationTextStyle.h"
#include "surfaces/weekly/WeeklyDayRow.h"
#include "surfaces/weekly/WeeklyDigestLabels.h"
#include "widgets/CapsuleLabel.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

WeeklyWeekCard::WeeklyWeekCard(const Content& content, QWidget* parent)
    : RoundedPanel(regularMaterial, 16, parent), m_content(content),
      m_weekId(new ToneLabel(QString(), InformationTextStyle::monospaced(19, QFont::Bold), primary, this)),
      m_badge(new CapsuleLabel(QString(), InformationTextStyle::system(9, QFont::Bold), secondary, secondary,
                               this)),
      m_summary(new ToneLabel(QString(), InformationTextStyle::system(11, QFont::Medium), secondary, this)),
      m_rowStack(new QVBoxLayout) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(18, 18, 18, 18);
    stack->setSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(m_weekId, 0, Qt::AlignBaseline);
    heading->addWidget(m_badge);
    heading->addWidget(m_summary, 0, Qt::AlignBaseline);
    heading->addStretch(1);
    stack->addLayout(heading);
    m_rowStack->setSpacing(12);
    stack->addLayout(m_rowStack);
    fill();
}

void WeeklyWeekCard::setContent(const Content& content) {
    if (content == m_content)
        return;
    m_content = content;
    fill();
}

QString WeeklyWeekCard::badgeText() const {
    return m_badge->text();
}

QString WeeklyWeekCard::summaryText() const {
    return m_summary->text();
}

void WeeklyWeekCard::fill() {
    const WeeklyDigest::Week& week = m_content.week;
    m_weekId->setText(week.weekId);
    if (m_content.inProgress) {
        m_badge->setText(QStringLiteral("本周 · 进行中"));
        m_badge->setTones([](const QPalette&) { return citrineDark(); },
                          [](const QPalette&) { return withOpacity(citrine(), 0.18); });
    } else {
        m_badge->setText(QStringLiteral("已定格"));
        m_badge->setTones(secondary,
                          [](const QPalette& palette) { return withOpacity(secondary(palette), 0.1); });
    }
    qsizetype focusCount = 0;
    for (const SelectionDay& day : week.days)
        focusCount += day.focusSignalIds.size();
    m_summary->setText(QStringLiteral("%1 · %2 天 · %3 条焦点 · 覆盖 %4 条泳道")
                           .arg(WeeklyDigestLabels::shortRange(week.monday, week.sunday))
                           .arg(week.days.size())
                           .arg(focusCount)
                           .arg(m_content.laneSpread));

    for (WeeklyDayRow* row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    for (qsizetype index = 0; index < week.days.size(); ++index) {
        auto* row = new WeeklyDayRow(week.days[index], m_content.focus.value(index), this);
        connect(row, &WeeklyDayRow::dayOpened, this, &WeeklyWeekCard::dayOpened);
        m_rowStack->addWidget(row);
        m_rows.append(row);
    }
}
