#pragma once

#include "records/InformationSignal.h"
#include "records/SelectionDay.h"
#include "widgets/RoundedPanel.h"

#include <QList>

class ArchiveFocusRow;
class CapsuleLabel;
class QVBoxLayout;
class StyledButton;
class ToneLabel;

// One archived day on the archive index: its date and weekday, the "今天" badge on the newest day, a row
// per focus signal found, and a footer with the day's counts. Every row and the footer open the day.
class ArchiveDayCard : public RoundedPanel {
    Q_OBJECT

public:
    // `focus` is the day's focus signals that resolve, in the day's order.
    ArchiveDayCard(const SelectionDay& day, const QList<InformationSignal>& focus, bool isNewest,
                   QWidget* parent = nullptr);

    // Brings the card up to another state of its day; nothing happens when it is the same.
    void setContent(const SelectionDay& day, const QList<InformationSignal>& focus, bool isNewest);

    const SelectionDay& day() const { return m_day; }
    QList<ArchiveFocusRow*> rows() const { return m_rows; }
    StyledButton* footer() const { return m_footer; }
    bool hasBadge() const;

Q_SIGNALS:
    void daySelected(const QString& date);

private:
    void fill();

    SelectionDay m_day;
    QList<InformationSignal> m_focus;
    bool m_isNewest;
    ToneLabel* m_monthDay;
    ToneLabel* m_weekday;
    CapsuleLabel* m_badge;
    QVBoxLayout* m_rowStack;
    QList<ArchiveFocusRow*> m_rows;
    StyledButton* m_footer;
};
