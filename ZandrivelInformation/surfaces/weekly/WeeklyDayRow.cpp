#include "surfaces/weekly/WeeklyDayRow.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "surfaces/weekly/WeeklyDigestLabels.h"
#include "surfaces/weekly/WeeklyFocusLine.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

WeeklyDayRow::WeeklyDayRow(const SelectionDay& day, const QList<std::optional<InformationSignal>>& focus,
                           QWidget* parent)
    : QWidget(parent), m_day(day), m_label(WeeklyDigestLabels::dayLabel(day.date)),
      m_open(new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(10, QFont::DemiBold),
                                                     [](const QPalette&) { return agateStrong(); }),
                              QStringLiteral("查看当日完整精选 →"), this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(4, 6, 4, 6);
    stack->setSpacing(8);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(
        new ToneLabel(m_label, InformationTextStyle::system(13, QFont::DemiBold), primary, this));
    heading->addWidget(new ToneLabel(QStringLiteral("共 %1 条在册").arg(day.totalShown),
                                     InformationTextStyle::system(10, QFont::Medium), tertiary, this));
    heading->addStretch(1);
    m_open->setAccessibleName(QStringLiteral("查看%1的完整精选").arg(m_label));
    connect(m_open, &QAbstractButton::clicked, this, [this] { Q_EMIT dayOpened(m_day.date); });
    heading->addWidget(m_open);
    stack->addLayout(heading);
    for (qsizetype index = 0; index < day.focusSignalIds.size(); ++index) {
        auto* line = new WeeklyFocusLine(day.focusSignalIds[index], focus.value(index), this);
        stack->addWidget(line);
        m_lines.append(line);
    }
}
