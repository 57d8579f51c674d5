#pragma once

#include "model/InformationModel.h"

#include <QPoint>
#include <QUrl>
#include <QWidget>

class QVariantAnimation;
class SegmentedPicker;
class StatusPill;
class StyledButton;
class WindowControls;

// The window's top row: the mark and name, the surface picker, the sync button and the add button,
// with the last sync's status hanging at its bottom edge. It stands where a title bar would be:
// dragging it moves the window (a maximised one is restored under the pointer first), a double click
// maximises it, and the window's own buttons stand at its end.
class WorkbenchHeader : public QWidget {
    Q_OBJECT

public:
    WorkbenchHeader(InformationModel& model, QWidget* parent = nullptr);

    SegmentedPicker* picker() const { return m_picker; }
    StyledButton* syncButton() const { return m_sync; }
    StyledButton* addButton() const { return m_add; }
    StatusPill* statusPill() const { return m_pill; }
    WindowControls* windowControls() const { return m_windowControls; }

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
    void restoreUnderPointer(QPoint globalPosition);

    InformationModel& m_model;
    SegmentedPicker* m_picker;
    StyledButton* m_sync;
    StyledButton* m_add;
    StatusPill* m_pill;
    WindowControls* m_windowControls;
    QVariantAnimation* m_spin;
    QVariantAnimation* m_settle;
    std::optional<QPoint> m_dragStart;
    QPoint m_windowStart;
    // Where in the header the drag began, to keep it under the pointer when the window is restored.
    QPoint m_pressedAt;
};
