#include "workbench/InformationWorkbenchView.h"

#include "sheets/addsource/AddSourceView.h"
#include "sheets/thread/InformationThreadView.h"
#include "surfaces/archive/ArchiveView.h"
#include "surfaces/kept/KeptSurface.h"
#include "surfaces/sources/SourcesView.h"
#include "surfaces/today/TodaySurfaceView.h"
#include "surfaces/weekly/WeeklyDigestView.h"
#include "widgets/WorkbenchDivider.h"
#include "workbench/ReceiptToast.h"
#include "workbench/SiteFooter.h"
#include "workbench/UpdateBanner.h"
#include "workbench/WorkbenchAlert.h"
#include "workbench/WorkbenchHeader.h"
#include "workbench/WorkbenchSheet.h"

#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using Surface = InformationModel::Surface;

namespace {

constexpr int bannerHeight = 38;

} // namespace

InformationWorkbenchView::InformationWorkbenchView(InformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_header(new WorkbenchHeader(model, this)),
      m_banner(new UpdateBanner(this)), m_bannerDivider(new WorkbenchDivider(this)),
      m_surfaces(new QStackedWidget(this)), m_footer(new SiteFooter(model.site(), this)),
      m_toast(new ReceiptToast(this)), m_bannerExit(new QPropertyAnimation(m_banner, "maximumHeight", this)) {
    setMinimumSize(820, 640);
    // The canvas is the palette's window colour; it is not copied, so a change of appearance reaches it.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(new WorkbenchDivider(this));
    column->addWidget(m_banner);
    column->addWidget(m_bannerDivider);
    column->addWidget(m_surfaces, 1);
    column->addWidget(new WorkbenchDivider(this));
    column->addWidget(m_footer);

    m_bannerExit->setDuration(180);
    m_bannerExit->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_bannerExit, &QPropertyAnimation::finished, this, [this] {
        if (!m_model.availableUpdate()) {
            m_banner->hide();
            m_bannerDivider->hide();
        }
        m_banner->setFixedHeight(bannerHeight);
    });

    connect(m_header, &WorkbenchHeader::surfacePicked, this, &InformationWorkbenchView::selectSurface);
    connect(m_header, &WorkbenchHeader::addRequested, this, &InformationWorkbenchView::presentAddSource);
    connect(m_footer, &SiteFooter::archiveRequested, this, [this] { selectSurface(Surface::archive); });
    connect(m_footer, &SiteFooter::weeklyRequested, this, [this] { selectSurface(Surface::weekly); });
    connect(m_footer, &SiteFooter::sourcesRequested, this, [this] { selectSurface(Surface::sources); });
    connect(m_banner, &UpdateBanner::dismissRequested, &m_model, &InformationModel::clearAvailableUpdate);
    connect(m_toast, &ReceiptToast::undoRequested, &m_model, &InformationModel::undoLastAction);
    connect(m_toast, &ReceiptToast::closeRequested, &m_model, &InformationModel::dismissReceipt);

    connect(&m_model, &InformationModel::surfaceChanged, this, &InformationWorkbenchView::showSurface);
    connect(&m_model, &InformationModel::availableUpdateChanged, this, &InformationWorkbenchView::showUpdate);
    connect(&m_model, &InformationModel::errorMessageChanged, this, &InformationWorkbenchView::showError);
    connect(&m_model, &InformationModel::receiptChanged, this, &InformationWorkbenchView::showReceipt);
    connect(&m_model, &InformationModel::canUndoChanged, this, &InformationWorkbenchView::showReceipt);

    m_banner->hide();
    m_bannerDivider->hide();
    showSurface();
    showUpdate();
    showError();
    showReceipt();
}

void InformationWorkbenchView::selectSurface(Surface surface) {
    m_model.setSelectedArchiveDay(std::nullopt);
    m_model.setSurface(surface);
}

void InformationWorkbenchView::presentAddSource() {
    if (m_addSourceSheet)
        return;
    closeSheets();
    auto* view = new AddSourceView(m_model);
    auto* sheet = new WorkbenchSheet(view, this);
    connect(view, &AddSourceView::dismissRequested, sheet, &QDialog::accept);
    // A closed sheet is gone at once for the frame, though it is deleted later.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        if (m_addSourceSheet == sheet)
            m_addSourceSheet = nullptr;
    });
    m_addSourceSheet = sheet;
    sheet->present();
}

void InformationWorkbenchView::presentThread(const InformationSignal& signal) {
    closeSheets();
    m_selectedSignal = signal;
    auto* view = new InformationThreadView(m_model, signal);
    auto* sheet = new WorkbenchSheet(view, this);
    connect(view, &InformationThreadView::dismissRequested, sheet, &QDialog::accept);
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        if (m_threadSheet != sheet)
            return;
        m_threadSheet = nullptr;
        m_selectedSignal.reset();
    });
    m_threadSheet = sheet;
    sheet->present();
}

void InformationWorkbenchView::setShowingRemaining(bool showing) {
    if (m_showingRemaining == showing)
        return;
    m_showingRemaining = showing;
    Q_EMIT showingRemainingChanged();
}

QWidget* InformationWorkbenchView::currentSurfaceView() const {
    return m_surfaces->currentWidget();
}

// Surfaces are built when first shown, so start-up pays only for the first one.
QWidget* InformationWorkbenchView::surfaceView(Surface surface) {
    if (QWidget* built = m_surfaceViews.value(surface))
        return built;
    QWidget* view = makeSurfaceView(surface);
    m_surfaces->addWidget(view);
    m_surfaceViews.insert(surface, view);
    return view;
}

QWidget* InformationWorkbenchView::makeSurfaceView(Surface surface) {
    switch (surface) {
    case Surface::today:
        return makeToday();
    case Surface::weekly:
        return new WeeklyDigestView(m_model, m_surfaces);
    case Surface::archive:
        return new ArchiveView(m_model, m_surfaces);
    case Surface::sources:
        return new SourcesView(m_model, m_surfaces);
    case Surface::kept:
        return makeKept();
    }
    return nullptr;
}

QWidget* InformationWorkbenchView::makeKept() {
    auto* kept = new KeptSurface(m_model, m_surfaces);
    connect(kept, &KeptSurface::threadRequested, this, &InformationWorkbenchView::presentThread);
    return kept;
}

QWidget* InformationWorkbenchView::makeToday() {
    auto* today = new TodaySurfaceView(m_model, m_surfaces);
    today->setShowingRemaining(m_showingRemaining);
    connect(today, &TodaySurfaceView::threadRequested, this, &InformationWorkbenchView::presentThread);
    connect(today, &TodaySurfaceView::remainingToggleRequested, this,
            [this] { setShowingRemaining(!m_showingRemaining); });
    connect(this, &InformationWorkbenchView::showingRemainingChanged, today,
            [this, today] { today->setShowingRemaining(m_showingRemaining); });
    return today;
}

void InformationWorkbenchView::showSurface() {
    m_surfaces->setCurrentWidget(surfaceView(m_model.surface()));
}

void InformationWorkbenchView::showUpdate() {
    const std::optional<InformationUpdateNotice>& notice = m_model.availableUpdate();
    if (notice) {
        m_bannerExit->stop();
        m_banner->setFixedHeight(bannerHeight);
        m_banner->setNotice(notice->version(), notice->notesZH(), notice->downloadURL());
        m_banner->show();
        m_bannerDivider->show();
        return;
    }
    if (m_banner->isHidden() || m_bannerExit->state() == QAbstractAnimation::Running)
        return;
    // The banner folds away with its divider, and the surface below moves up.
    m_banner->setMinimumHeight(0);
    m_bannerExit->setStartValue(m_banner->height());
    m_bannerExit->setEndValue(0);
    m_bannerExit->start();
}

void InformationWorkbenchView::showError() {
    const std::optional<QString>& message = m_model.errorMessage();
    if (!message) {
        if (m_alert)
            m_alert->hide();
        return;
    }
    // A failed start-up load waits for the window, so the alert opens over it and not before it.
    if (!isVisible())
        return;
    if (!m_alert) {
        m_alert =
            new WorkbenchAlert(QStringLiteral("Zandrivel 没有改动原数据"), QStringLiteral("知道了"), this);
        // Any way of closing the alert dismisses the error.
        connect(m_alert, &WorkbenchAlert::dismissed, this, [this] {
            if (m_model.errorMessage())
                m_model.clearErrorMessage();
        });
    }
    // A failed save from a sheet is reported over that sheet, which it then blocks.
    if (!m_alert->isVisible()) {
        QWidget* sheet = openSheet();
        moveAlertTo(sheet ? sheet : this);
    }
    m_alert->present(*message);
}

WorkbenchSheet* InformationWorkbenchView::openSheet() const {
    if (m_threadSheet)
        return m_threadSheet;
    return m_addSourceSheet;
}

void InformationWorkbenchView::moveAlertTo(QWidget* host) {
    if (!m_alert || m_alert->parentWidget() == host)
        return;
    const bool visible = m_alert->isVisible();
    m_alert->setParent(host);
    if (visible)
        m_alert->present(m_alert->message());
}

// One sheet at a time: presenting one closes the other. An alert over a closing sheet moves to the
// window, so it is not lost with the sheet.
void InformationWorkbenchView::closeSheets() {
    for (const QPointer<WorkbenchSheet>& sheet : {m_addSourceSheet, m_threadSheet}) {
        if (!sheet)
            continue;
        if (m_alert && m_alert->parentWidget() == sheet)
            moveAlertTo(this);
        sheet->reject();
    }
}

void InformationWorkbenchView::showReceipt() {
    m_toast->present(m_model.receipt(), m_model.canUndo());
}

void InformationWorkbenchView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showError();
}

// The update probe starts once, right after the frame first appears on screen, so the network stack's
// set-up (TLS, proxies) never delays the first picture.
void InformationWorkbenchView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    QTimer::singleShot(0, &m_model, &InformationModel::probeAppUpdateOnce);
}
