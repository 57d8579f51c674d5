#pragma once

#include "model/InformationModel.h"

#include <QPoint>
#include <QUrl>
#include <QWidget>

class QVariantAnimation;
class SegmentedPicker;
class StatusPill;
class StyledButton;

// The window's top row: the mark and name, the surface picker, the sync button and the add button,
// with the last sync's status hanging at its bottom edge. It stands where a title bar would be:
// dragging it moves the window and a double click maximises it.
class WorkbenchHeader : public QWidget {
    Q_OBJECT

public:
    WorkbenchHeader(InformationModel& model, const QUrl& siteOrigin, QWidget* parent = nullptr);

    SegmentedPicker* picker() const { return m_picker; }
    StyledButton* syncButton() const { return m_sync; }
    StyledButton* addButton() const { return m_add; }
    StatusPill* statusPill() const { return m_pill; }

Q_SIGNALS:
    // Every pick, also of the surface already shown.
    void surfacePicked(InformationModel::Surface surface);
    void addRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* brandGroup();
    void showSurface();
    void showSyncState();
    void showSyncNote();
    void placePill();

    InformationModel& m_model;
    SegmentedPicker* m_picker;
    StyledButton* m_sync;
    StyledButton* m_add;
    StatusPill* m_pill;
    QVariantAnimation* m_spin;
    QVariantAnimation* m_settle;
    std::optional<QPoint> m_dragStart;
    QPoint m_windowStart;
};
