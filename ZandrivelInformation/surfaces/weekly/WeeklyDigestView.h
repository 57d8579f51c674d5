#pragma once

#include "curation/WeeklyDigest.h"
#include "records/InformationSignal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class InformationModel;
class LazyCardColumn;
class ModelRefresh;
class PageScrollArea;
class ToneLabel;

// The weekly digest surface: the selection history folded into Beijing-time weeks, newest first, one card
// per week with a row per day, from which a day opens on its archive page. It reads the model and calls
// only its openArchiveDay.
class WeeklyDigestView : public QWidget {
    Q_OBJECT

public:
    explicit WeeklyDigestView(InformationModel& model, QWidget* parent = nullptr);

    // The number of distinct lanes among the signals the week's focus ids resolve to.
    static int laneSpread(const WeeklyDigest::Week& week, const QHash<QString, InformationSignal>& index);

    PageScrollArea* scrollArea() const { return m_scrollArea; }
    LazyCardColumn* weekCards() const { return m_weekCards; }
    // The sentence shown while there is no week; hidden otherwise.
    ToneLabel* emptyNote() const { return m_empty; }
    ModelRefresh& refresher() const { return *m_refresh; }

private:
    void refresh();
    QWidget* makeWeekCard(int index);
    void updateWeekCard(QWidget* card, int index);

    InformationModel& m_model;
    PageScrollArea* m_scrollArea;
    ToneLabel* m_empty;
    LazyCardColumn* m_weekCards;
    ModelRefresh* m_refresh;
    // The weeks as the cards show them, and the week in progress.
    QList<WeeklyDigest::Week> m_weeks;
    std::optional<QString> m_currentWeek;
};
