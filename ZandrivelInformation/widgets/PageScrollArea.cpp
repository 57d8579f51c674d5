#include "widgets/PageScrollArea.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PageScrollArea::PageScrollArea(const QMargins& padding, int maximumColumnWidth, int spacing, QWidget* parent,
                               Placement placement)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The canvas is the palette's window colour, read when painting, so it follows the appearance.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    auto* page = new QWidget(this);
    page->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QWidget(page);
    if (maximumColumnWidth > 0)
        column->setMaximumWidth(maximumColumnWidth + padding.left() + padding.right());
    auto* padded = new QVBoxLayout(column);
    padded->setContentsMargins(padding);
    padded->setSpacing(0);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(spacing);
    padded->addLayout(m_column);
    // A page shorter than the window keeps its blocks at the top, at their own heights.
    padded->addStretch(1);
    if (maximumColumnWidth > 0 && placement == Placement::centred)
        row->addStretch(0);
    row->addWidget(column, 1);
    if (maximumColumnWidth > 0)
        row->addStretch(0);
    setWidget(page);
}

QWidget* PageScrollArea::columnWidget() const {
    return m_column->parentWidget();
}
