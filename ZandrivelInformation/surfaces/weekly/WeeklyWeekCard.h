#pragma once

#include "curation/WeeklyDigest.h"
#include "records/InformationSignal.h"
#include "widgets/RoundedPanel.h"

#include <QList>
#include <optional>

class CapsuleLabel;
class QVBoxLayout;
class ToneLabel;
class WeeklyDayRow;

// One Beijing-time week of the digest: its id, whether it is the week in progress, its range and
// counts, and a row per selection day, oldest first.
class WeeklyWeekCard : public RoundedPanel {
    Q_OBJECT

public:
    struct Content {
        WeeklyDigest::Week week;
        // Per day of the week, per focus id: the signal it resolves to, if any.
        QList<QList<std::optional<InformationSignal>>> focus;
        // How many lanes the resolved signals cover.
        int laneSpread = 0;
        bool inProgress = false;
        friend bool operator==(const Content&, const Content&) = default;
    };

    explicit WeeklyWeekCard(const Content& content, QWidget* parent = nullptr);

    // Brings the card up to another state of its week; nothing happens when it is the same.
    void setContent(const Content& content);

    const Content& content() const { return m_content; }
    QString badgeText() const;
    QString summaryText() const;
    QList<WeeklyDayRow*> dayRows() const { return m_rows; }

Q_SIGNALS:
    void dayOpened(const QString& date);

private:
    void fill();

    Content m_content;
    ToneLabel* m_weekId;
    CapsuleLabel* m_badge;
    ToneLabel* m_summary;
    QVBoxLayout* m_rowStack;
    QList<WeeklyDayRow*> m_rows;
};
