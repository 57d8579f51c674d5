#pragma once

#include "model/InformationModel.h"
#include "widgets/PageScrollArea.h"

class EmptyCollectionView;
class LazyCardColumn;
class ModelRefresh;
class PageIntro;
class QLineEdit;

// What the user keeps: a row per kept thread and per handed-in item, under a search over both, or an
// empty state that says why nothing is listed. It follows the model and changes the workspace only
// through the model's operations; opening a thread is the frame's, asked for with threadRequested().
class KeptSurface : public PageScrollArea {
    Q_OBJECT

public:
    explicit KeptSurface(InformationModel& model, QWidget* parent = nullptr);

    PageIntro* intro() const { return m_intro; }
    QLineEdit* searchField() const { return m_search; }
    LazyCardColumn* rows() const { return m_rows; }
    // Nothing kept at all, or nothing that matches the search; at most one of them shows.
    EmptyCollectionView* nothingKeptState() const { return m_nothingKept; }
    EmptyCollectionView* noMatchState() const { return m_noMatch; }
    ModelRefresh* refresh() const { return m_refresh; }

    // The keys of the rows: "signal:" and the signal's id, "source:" and the item's id.
    static QString rowKey(const InformationSignal& signal);
    static QString rowKey(const CustomInformationSource& source);

Q_SIGNALS:
    void threadRequested(const InformationSignal& signal);

private:
    QWidget* makeRow(int index);
    void updateRow(QWidget* row, int index);
    void redraw();

    InformationModel& m_model;
    PageIntro* m_intro;
    QLineEdit* m_search;
    LazyCardColumn* m_rows;
    EmptyCollectionView* m_nothingKept;
    EmptyCollectionView* m_noMatch;
    ModelRefresh* m_refresh;
    // What the rows show, kept threads first.
    QList<InformationSignal> m_signals;
    QList<CustomInformationSource> m_sources;
};
