#include "widgets/WorkbenchDivider.h"

#include "platform/InformationTheme.h"

#include <QPainter>

WorkbenchDivider::WorkbenchDivider(QWidget* parent) : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WorkbenchDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), InformationTheme::withOpacity(InformationTheme::primary(palette()), 0.12));
}
