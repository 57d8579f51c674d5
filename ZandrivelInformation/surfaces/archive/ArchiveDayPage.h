#pragma once

#include "records/SelectionDay.h"

#include <QList>
#include <QWidget>
#include <optional>

class ArchiveFocusCard;
class InformationModel;
class PageScrollArea;
class StyledButton;

// The page of one archived day: what Zandrivel chose that day, with its reasons, caveats and sources,
// its counts as recorded, and the way to the neighbouring days, the index, the week and today. Its
// buttons change only the model's selected archive day and surface.
class ArchiveDayPage : public QWidget {
    Q_OBJECT

public:
    ArchiveDayPage(InformationModel& model, const SelectionDay& day, QWidget* parent = nullptr);

    struct Neighbours {
        std::optional<SelectionDay> older;
        std::optional<SelectionDay> newer;
    };
    // The days before and after this one in the archive, newest first.
    Neighbours adjacentDays() const;

    const SelectionDay& day() const { return m_day; }
    PageScrollArea* scrollArea() const { return m_scrollArea; }
    QList<ArchiveFocusCard*> focusCards() const { return m_cards; }
    QString title() const;
    QString countLine() const;
    // The week strip's "本周周报 →"; null when the day has no week.
    StyledButton* weeklyButton() const { return m_weekly; }
    // "后一天 · {date}", or "回今日工作台" on the newest day.
    StyledButton* leadingButton() const { return m_leading; }
    StyledButton* indexButton() const { return m_index; }
    // "前一天 · {date}"; null on the oldest day.
    StyledButton* olderButton() const { return m_older; }

private:
    QWidget* weekStrip();
    QWidget* navigation();

    InformationModel& m_model;
    SelectionDay m_day;
    PageScrollArea* m_scrollArea;
    QList<ArchiveFocusCard*> m_cards;
    QWidget* m_header = nullptr;
    QString m_countLine;
    StyledButton* m_weekly = nullptr;
    StyledButton* m_leading = nullptr;
    StyledButton* m_index = nullptr;
    StyledButton* m_older = nullptr;
};
