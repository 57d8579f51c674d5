#pragma once

#include "model/InformationModel.h"

#include <QWidget>

class DataPill;
class EmptyCollectionView;
class LaneFilterBar;
class LazyCardColumn;
class ModelRefresh;
class PageIntro;
class PreferenceStatusBox;
class QScrollArea;
class RemainingToggle;
class TodayRail;

// The today surface: the main reading column (the day's heading with its counts, the lane filter, the
// status of earlier adjustments, the focus cards and the remaining ones folded behind a toggle) beside the
// rail with the day's full list and the data receipt. It follows the model, and changes it only by setting
// the lane filter and resetting the adjustments; the cards make their own changes.
class TodaySurfaceView : public QWidget {
    Q_OBJECT

public:
    static constexpr int mainColumnMinimumWidth = 480;

    explicit TodaySurfaceView(InformationModel& model, QWidget* parent = nullptr);

    // Whether the remaining cards are unfolded; the window holds the state, so it outlives a visit to
    // another surface.
    bool isShowingRemaining() const { return m_showingRemaining; }
    void setShowingRemaining(bool showing);

    QScrollArea* mainColumn() const { return m_mainColumn; }
    PageIntro* intro() const { return m_intro; }
    DataPill* dataPill() const { return m_dataPill; }
    LaneFilterBar* laneFilterBar() const { return m_laneFilterBar; }
    PreferenceStatusBox* preferenceStatus() const { return m_preferenceStatus; }
    EmptyCollectionView* emptyState() const { return m_emptyState; }
    LazyCardColumn* focusCards() const { return m_focusCards; }
    RemainingToggle* remainingToggle() const { return m_remainingToggle; }
    LazyCardColumn* remainingCards() const { return m_remainingCards; }
    TodayRail* rail() const { return m_rail; }
    ModelRefresh* refresher() const { return m_refresh; }

Q_SIGNALS:
    // A rail row was clicked: the window opens the signal's thread.
    void threadRequested(const InformationSignal& signal);
    // The remaining toggle was clicked: the window flips whether the remaining cards show.
    void remainingToggleRequested();

private:
    QWidget* makeMainContent();
    LazyCardColumn* makeCardColumn(QList<InformationSignal> TodaySurfaceView::*signals, QWidget* parent);
    void refresh();
    void showCards(bool anythingVisible);

    InformationModel& m_model;
    QScrollArea* m_mainColumn;
    PageIntro* m_intro = nullptr;
    DataPill* m_dataPill = nullptr;
    LaneFilterBar* m_laneFilterBar = nullptr;
    PreferenceStatusBox* m_preferenceStatus = nullptr;
    EmptyCollectionView* m_emptyState = nullptr;
    LazyCardColumn* m_focusCards = nullptr;
    RemainingToggle* m_remainingToggle = nullptr;
    LazyCardColumn* m_remainingCards = nullptr;
    TodayRail* m_rail;
    ModelRefresh* m_refresh;
    // The lists the cards were last given, by position.
    QList<InformationSignal> m_focused;
    QList<InformationSignal> m_remaining;
    bool m_showingRemaining = false;
};
