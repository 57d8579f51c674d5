#include "workbench/WorkbenchSheet.h"

#include "platform/InformationTheme.h"
#include "widgets/CardOutline.h"

#include <QPainter>
#include <QVBoxLayout>

WorkbenchSheet::WorkbenchSheet(QWidget* content, QWidget* window)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint), m_content(content) {
    setWindowModality(Qt::WindowModal);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    setAccessibleName(content->accessibleName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
}

void WorkbenchSheet::present() {
    // The frame's focus, also while its window is not the active one.
    m_returnFocus = parentWidget()->window()->focusWidget();
    open();
    m_content->setFocus(Qt::PopupFocusReason);
}

void WorkbenchSheet::done(int result) {
    const QPointer<QWidget> returnFocus = m_returnFocus;
    QDialog::done(result);
    if (!returnFocus || !returnFocus->isVisible())
        return;
    returnFocus->window()->activateWindow();
    returnFocus->setFocus(Qt::PopupFocusReason);
}

void WorkbenchSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), InformationTheme::canvas(palette()));
    CardOutline::paint(painter, rect(), 0, 0.24, palette());
}
