#pragma once

#include "model/InformationModel.h"
#include "workbench/WorkbenchAlert.h"
#include "workbench/WorkbenchSheet.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QStackedWidget;
class ReceiptToast;
class SiteFooter;
class UpdateBanner;

class WorkbenchDivider;
class WorkbenchHeader;

// The window's content: one column of header, update banner (while an update is offered), the current
// surface and the site footer, with the error alert, the receipt toast and the window's sheets.
// It changes the workspace only through the model's operations.
class InformationWorkbenchView : public QWidget {
    Q_OBJECT

public:
    explicit InformationWorkbenchView(InformationModel& model, QWidget* parent = nullptr);

    InformationModel& model() const { return m_model; }

    // What the picker and the footer's buttons do: leave any open archive day, then show the surface.
    void selectSurface(InformationModel::Surface surface);
    // The sheet for handing in a link or a sentence.
    void presentAddSource();
    bool isAddSourcePresented() const { return m_addSourceSheet != nullptr; }
    // The sheet with one signal's thread.
    void presentThread(const InformationSignal& signal);
    const std::optional<InformationSignal>& selectedSignal() const { return m_selectedSignal; }
    // Whether today's remaining cards are unfolded.
    bool isShowingRemaining() const { return m_showingRemaining; }
    void setShowingRemaining(bool showing);

    WorkbenchHeader* header() const { return m_header; }
    UpdateBanner* updateBanner() const { return m_banner; }
    WorkbenchDivider* updateBannerDivider() const { return m_bannerDivider; }
    SiteFooter* siteFooter() const { return m_footer; }
    ReceiptToast* receiptToast() const { return m_toast; }
    WorkbenchAlert* errorAlert() const { return m_alert; }
    QWidget* currentSurfaceView() const;
    // The sheet shown over the window, if any.
    WorkbenchSheet* presentedSheet() const { return openSheet(); }

Q_SIGNALS:
    void showingRemainingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* surfaceView(InformationModel::Surface surface);
    QWidget* makeSurfaceView(InformationModel::Surface surface);
    QWidget* makeToday();
    QWidget* makeKept();
    void showSurface();
    void showUpdate();
    void showError();
    void showReceipt();
    WorkbenchSheet* openSheet() const;
    void closeSheets();
    void moveAlertTo(QWidget* host);

    InformationModel& m_model;
    WorkbenchHeader* m_header;
    UpdateBanner* m_banner;
    WorkbenchDivider* m_bannerDivider;
    QStackedWidget* m_surfaces;
    SiteFooter* m_footer;
    ReceiptToast* m_toast;
    // Over the sheet it reports for, so it may go with that sheet.
    QPointer<WorkbenchAlert> m_alert;
    QPropertyAnimation* m_bannerExit;
    QHash<InformationModel::Surface, QWidget*> m_surfaceViews;
    QPointer<WorkbenchSheet> m_addSourceSheet;
    QPointer<WorkbenchSheet> m_threadSheet;
    std::optional<InformationSignal> m_selectedSignal;
    bool m_showingRemaining = false;
    bool m_appeared = false;
};
