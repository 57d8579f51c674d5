#include "surfaces/archive/ArchiveDayCard.h"

#include "platform/InformationTextStyle.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "surfaces/archive/ArchiveDateLabels.h"
#include "surfaces/archive/ArchiveFocusRow.h"
#include "widgets/CapsuleLabel.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

ArchiveDayCard::ArchiveDayCard(const SelectionDay& day, const QList<InformationSignal>& focus, bool isNewest,
                               QWidget* parent)
    : RoundedPanel([](const QPalette& palette) { return withOpacity(secondary(palette), 0.03); }, 15, parent),
      m_day(day), m_focus(focus), m_isNewest(isNewest),
      m_monthDay(new ToneLabel(QString(), InformationTextStyle::rounded(15, QFont::Bold), primary, this)),
      m_weekday(new ToneLabel(QString(), InformationTextStyle::system(11), tertiary, this)),
      m_badge(new CapsuleLabel(
          QStringLiteral("今天"), InformationTextStyle::system(9, QFont::Bold),
          [](const QPalette&) { return citrineDark(); },
          [](const QPalette&) { return withOpacity(citrine(), 0.18); }, this)),
      m_rowStack(new QVBoxLayout),
      m_footer(new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(11, QFont::Medium),
                                                       [](const QPalette&) { return agateStrong(); }),
                                QString(), this)) {
    setOutline([](const QPalette& palette) { return withOpacity(secondary(palette), 0.12); });
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(10);
    auto* dateLine = new QHBoxLayout;
    dateLine->setSpacing(10);
    dateLine->addWidget(m_monthDay);
    dateLine->addWidget(m_weekday);
    dateLine->addWidget(m_badge);
    dateLine->addStretch(1);
    stack->addLayout(dateLine);
    m_rowStack->setSpacing(8);
    stack->addLayout(m_rowStack);
    stack->addWidget(m_footer, 0, Qt::AlignLeft);
    connect(m_footer, &QAbstractButton::clicked, this, [this] { Q_EMIT daySelected(m_day.date); });
    fill();
}

void ArchiveDayCard::setContent(const SelectionDay& day, const QList<InformationSignal>& focus,
                                bool isNewest) {
    if (day == m_day && focus == m_focus && isNewest == m_isNewest)
        return;
    m_day = day;
    m_focus = focus;
    m_isNewest = isNewest;
    fill();
}

bool ArchiveDayCard::hasBadge() const {
    return !m_badge->isHidden();
}

void ArchiveDayCard::fill() {
    const QString monthDay = ArchiveDateLabels::monthDay(m_day.date);
    m_monthDay->setText(monthDay);
    m_weekday->setText(ArchiveDateLabels::weekday(m_day.date));
    m_badge->setVisible(m_isNewest);

    for (ArchiveFocusRow* row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    for (qsizetype index = 0; index < m_focus.size(); ++index) {
        auto* row = new ArchiveFocusRow(m_focus[index], int(index + 1), monthDay, this);
        connect(row, &QAbstractButton::clicked, this, [this] { Q_EMIT daySelected(m_day.date); });
        m_rowStack->addWidget(row);
        m_rows.append(row);
    }

    m_footer->setText(QStringLiteral("当日共 %1 条 · 先看 %2 条 · 查看这一天 →")
                          .arg(m_day.totalShown)
                          .arg(m_day.focusSignalIds.size()));
    m_footer->setAccessibleName(QStringLiteral("查看%1的完整精选").arg(monthDay));
}
