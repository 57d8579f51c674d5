#pragma once

#include "records/InformationSignal.h"
#include "records/SelectionDay.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class ArchiveDayPage;
class InformationModel;
class LazyCardColumn;
class ModelRefresh;
class PageScrollArea;
class QStackedWidget;
class StyledButton;
class ToneLabel;

// The archive surface: the index of every archived day, newest first, or the page of the day the model
// has selected while that day is in the selection history. It reads the model and writes only its
// selected archive day and surface.
class ArchiveView : public QWidget {
    Q_OBJECT

public:
    explicit ArchiveView(InformationModel& model, QWidget* parent = nullptr);

    // The day page on screen; null while the index shows.
    ArchiveDayPage* dayPage() const;
    PageScrollArea* indexScrollArea() const { return m_index; }
    LazyCardColumn* dayCards() const { return m_dayCards; }
    // "{N} 天记录".
    QString summaryText() const;
    StyledButton* weeklyButton() const { return m_weekly; }
    ModelRefresh& refresher() const { return *m_refresh; }

private:
    void refresh();
    void refreshIndex();
    QWidget* summaryBox();
    QWidget* makeDayCard(int index);
    void updateDayCard(QWidget* card, int index);
    bool isNewest(int index) const;

    InformationModel& m_model;
    QStackedWidget* m_pages;
    PageScrollArea* m_index;
    ToneLabel* m_summary = nullptr;
    StyledButton* m_weekly = nullptr;
    LazyCardColumn* m_dayCards;
    // The archive as the day cards show it.
    QList<SelectionDay> m_days;
    QHash<QString, InformationSignal> m_signalIndex;
    QPointer<ArchiveDayPage> m_dayPage;
    ModelRefresh* m_refresh;
};
