#pragma once

#include "records/InformationSignal.h"
#include "records/SelectionDay.h"

#include <QList>
#include <QWidget>
#include <optional>

class StyledButton;
class WeeklyFocusLine;

// One selection day in a week of the digest: its date, how many signals it had, the way to its archive
// page, and a line per focus id.
class WeeklyDayRow : public QWidget {
    Q_OBJECT

public:
    // `focus` holds, per focus id of the day in order, its signal when the id resolves to one.
    WeeklyDayRow(const SelectionDay& day, const QList<std::optional<InformationSignal>>& focus,
                 QWidget* parent = nullptr);

    const SelectionDay& day() const { return m_day; }
    QString label() const { return m_label; }
    StyledButton* openButton() const { return m_open; }
    QList<WeeklyFocusLine*> lines() const { return m_lines; }

Q_SIGNALS:
    void dayOpened(const QString& date);

private:
    SelectionDay m_day;
    QString m_label;
    StyledButton* m_open;
    QList<WeeklyFocusLine*> m_lines;
};
