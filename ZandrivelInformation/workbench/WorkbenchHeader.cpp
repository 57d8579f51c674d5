#include "workbench/WorkbenchHeader.h"

#include "platform/CitrineButtonStyle.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/StyledButton.h"
#include "platform/SyncButtonStyle.h"
#include "widgets/BrandMark.h"
#include "widgets/SegmentedPicker.h"
#include "widgets/StatusPill.h"
#include "widgets/ToneLabel.h"
#include "workbench/WindowControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

using namespace InformationTheme;
using Surface = InformationModel::Surface;

namespace {

constexpr int headerHeight = 68;
constexpr int sidePadding = 24;

QString surfaceSymbol(Surface surface) {
    switch (surface) {
    case Surface::today:
        return QStringLiteral("sparkles");
    case Surface::kept:
        return QStringLiteral("square.stack");
    case Surface::weekly:
        return QStringLiteral("calendar");
    case Surface::archive:
        return QStringLiteral("clock.arrow.circlepath");
    case Surface::sources:
        return QStringLiteral("antenna.radiowaves.left.and.right");
    }
    return {};
}

QList<SegmentedPicker::Item> surfaceItems() {
    QList<SegmentedPicker::Item> items;
    for (const Surface surface : allCases<Surface>())
        items.append({rawValue(surface), surfaceSymbol(surface)});
    return items;
}

} // namespace

WorkbenchHeader::WorkbenchHeader(InformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model),
      m_picker(new SegmentedPicker(QStringLiteral("信息工作台"), surfaceItems(), this)),
      m_sync(new StyledButton(SyncButtonStyle::look, QString(), this)),
      m_add(new StyledButton(CitrineButtonStyle::look, QStringLiteral("添加信息"), this)),
      m_pill(new StatusPill(this)), m_windowControls(new WindowControls(this)),
      m_spin(new QVariantAnimation(this)), m_settle(new QVariantAnimation(this)) {
    setFixedHeight(headerHeight);

    m_sync->setToolTip(QStringLiteral("从 ") + model.site().host() + QStringLiteral(" 拉取最新精选内容"));
    m_add->setSymbol(QStringLiteral("plus"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sidePadding, 0, sidePadding, 0);
    row->setSpacing(18);
    row->addWidget(brandGroup());
    row->addStretch(1);
    row->addWidget(m_picker, 1);
    row->addWidget(m_sync);
    row->addWidget(m_add);
    row->addSpacing(12 - row->spacing());
    row->addWidget(m_windowControls);

    // The sync symbol turns a full circle every 0.9 s while a sync runs, and settles back when it ends.
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(900);
    m_spin->setLoopCount(-1);
    m_settle->setDuration(350);
    m_settle->setEasingCurve(QEasingCurve::InOutQuad);
    for (QVariantAnimation* animation : {m_spin, m_settle}) {
        connect(animation, &QVariantAnimation::valueChanged, m_sync,
                [this](const QVariant& degrees) { m_sync->setSymbolRotation(degrees.toReal()); });
    }

    connect(m_picker, &SegmentedPicker::picked, this,
            [this](int index) { Q_EMIT surfacePicked(static_cast<Surface>(index)); });
    connect(m_sync, &QAbstractButton::clicked, this, [this] { m_model.refreshPackFromSite(); });
    connect(m_add, &QAbstractButton::clicked, this, &WorkbenchHeader::addRequested);
    connect(m_pill, &StatusPill::sizeHintChanged, this, &WorkbenchHeader::placePill);
    connect(&m_model, &InformationModel::surfaceChanged, this, &WorkbenchHeader::showSurface);
    connect(&m_model, &InformationModel::isSyncingPackChanged, this, &WorkbenchHeader::showSyncState);
    connect(&m_model, &InformationModel::packSyncNoteChanged, this, &WorkbenchHeader::showSyncNote);

    showSurface();
    showSyncState();
    showSyncNote();
}

QWidget* WorkbenchHeader::brandGroup() {
    auto* group = new QWidget(this);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new BrandMark(group));
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    names->addStretch(1);
    names->addWidget(new ToneLabel(QStringLiteral("zandrivel"),
                                   InformationTextStyle::rounded(15, QFont::Bold), primary, group));
    names->addWidget(new ToneLabel(QStringLiteral("AI 时代的信息管理工作台"),
                                   InformationTextStyle::system(9, QFont::Medium), tertiary, group));
    names->addStretch(1);
    row->addLayout(names);
    return group;
}

void WorkbenchHeader::showSurface() {
    m_picker->setCurrentIndex(static_cast<int>(m_model.surface()));
}

void WorkbenchHeader::showSyncState() {
    const bool syncing = m_model.isSyncingPack();
    m_sync->setText(syncing ? QStringLiteral("同步中") : QStringLiteral("同步站点"));
    m_sync->setSymbol(syncing ? QStringLiteral("arrow.triangle.2.circlepath")
                              : QStringLiteral("arrow.down.circle"));
    m_sync->setEnabled(!syncing);
    m_sync->updateGeometry();
    if (syncing) {
        m_settle->stop();
        m_spin->start();
    } else if (m_spin->state() == QAbstractAnimation::Running) {
        m_spin->stop();
        m_settle->setStartValue(m_sync->symbolRotation());
        m_settle->setEndValue(0.0);
        m_settle->start();
    }
}

void WorkbenchHeader::showSyncNote() {
    m_pill->setStatus(m_model.packSyncNote());
    placePill();
}

void WorkbenchHeader::placePill() {
    // A hidden pill has no text to measure; it is placed when a note shows it.
    if (m_pill->isHidden())
        return;
    // Centred at the bottom edge, shifted toward the leading side by the trailing padding.
    const QSize size = m_pill->sizeHint();
    m_pill->setGeometry((width() - sidePadding - size.width()) / 2, height() - size.height(), size.width(),
                        size.height());
    m_pill->raise();
}

void WorkbenchHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), regularMaterial(palette()));
}

void WorkbenchHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePill();
}

// The header moves the window once the pointer has travelled a little with the button held, so a
// double click still reaches the header.
void WorkbenchHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragStart = event->globalPosition().toPoint();
    m_windowStart = window()->pos();
    m_pressedAt = event->position().toPoint();
}

void WorkbenchHeader::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragStart || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint travelled = event->globalPosition().toPoint() - *m_dragStart;
    if (travelled.manhattanLength() < QApplication::startDragDistance())
        return;
    if (window()->isMaximized())
        restoreUnderPointer(event->globalPosition().toPoint());
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove()) {
        m_dragStart.reset();
        return;
    }
    // Without the window system's help, move the window ourselves.
    window()->move(m_windowStart + event->globalPosition().toPoint() - *m_dragStart);
}

// As desktops do: the window takes its normal size again, placed so that the point of the header under
// the pointer stays there (at the same share of its width), and the drag goes on from there.
void WorkbenchHeader::restoreUnderPointer(QPoint globalPosition) {
    QWidget* top = window();
    const QRect normal = top->normalGeometry();
    const qreal share = width() > 0 ? qreal(m_pressedAt.x()) / width() : 0.5;
    const QPoint inHeader = mapTo(top, QPoint(0, m_pressedAt.y()));
    const QPoint topLeft(globalPosition.x() - int(share * normal.width()), globalPosition.y() - inHeader.y());
    top->showNormal();
    if (normal.isValid())
        top->setGeometry(QRect(topLeft, normal.size()));
    else
        top->move(topLeft);
    m_windowStart = topLeft;
    m_dragStart = globalPosition;
}

void WorkbenchHeader::mouseReleaseEvent(QMouseEvent* event) {
    m_dragStart.reset();
    QWidget::mouseReleaseEvent(event);
}

void WorkbenchHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_dragStart.reset();
    QWidget* top = window();
    if (top->isMaximized())
        top->showNormal();
    else
        top->showMaximized();
}
