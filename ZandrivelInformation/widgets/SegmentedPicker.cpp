#include "widgets/SegmentedPicker.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/SymbolPainter.h"
#include "widgets/SegmentedPickerAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using namespace InformationTheme;

namespace {

// The desktop segmented control's height: in the header it leaves room for the status pill below it.
constexpr int pickerHeight = 24;
constexpr int inset = 2;
constexpr int symbolSide = 13;
constexpr int gap = 4;
constexpr int segmentPadding = 6;
constexpr int widest = 300;

} // namespace

SegmentedPicker::SegmentedPicker(const QString& accessibleTitle, QList<Item> items, QWidget* parent)
    : QWidget(parent), m_items(std::move(items)) {
    SegmentedPickerAccessible::install();
    setFont(InformationTextStyle::system(12, QFont::Medium));
    setAccessibleName(accessibleTitle);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(pickerHeight);
    setMaximumWidth(widest);
    if (!m_items.isEmpty())
        setAccessibleDescription(m_items[m_current].title);
}

void SegmentedPicker::setCurrentIndex(int index) {
    if (index == m_current || index < 0 || index >= count())
        return;
    const int previous = std::exchange(m_current, index);
    setAccessibleDescription(m_items[index].title);
    update();
    // A screen reader hears which segment lost the selection and which one took it.
    for (const int changed : {previous, index}) {
        QAccessible::State selection;
        selection.selected = true;
        QAccessibleStateChangeEvent event(this, selection);
        event.setChild(changed);
        QAccessible::updateAccessibility(&event);
    }
}

void SegmentedPicker::pick(int index) {
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    Q_EMIT picked(index);
}

int SegmentedPicker::contentWidth(int index) const {
    if (m_contentWidths.size() != m_items.size()) {
        const QFontMetrics metrics = fontMetrics();
        m_contentWidths.clear();
        for (const Item& item : m_items)
            m_contentWidths.append(symbolSide + gap + metrics.horizontalAdvance(item.title));
    }
    return m_contentWidths[index];
}

int SegmentedPicker::contentWidthBefore(int index) const {
    int width = 0;
    for (int before = 0; before < index; ++before)
        width += contentWidth(before);
    return width;
}

QSize SegmentedPicker::sizeHint() const {
    return {std::min(widest, contentWidthBefore(count()) + count() * 2 * segmentPadding + 2 * inset),
            pickerHeight};
}

QSize SegmentedPicker::minimumSizeHint() const {
    return sizeHint();
}

// Each segment is as wide as its content, and the room left over is shared out evenly, so a long title
// is not squeezed against its neighbour while a short one floats in space.
QRect SegmentedPicker::segmentRect(int index) const {
    const QRect track = rect().adjusted(inset, inset, -inset, -inset);
    const int spare = track.width() - contentWidthBefore(count());
    const auto edge = [&](int at) { return track.left() + contentWidthBefore(at) + spare * at / count(); };
    const int left = edge(index);
    const int right = edge(index + 1);
    return {left, track.top(), right - left, track.height()};
}

int SegmentedPicker::segmentAt(QPoint position) const {
    for (int index = 0; index < count(); ++index) {
        if (segmentRect(index).contains(position))
            return index;
    }
    return -1;
}

void SegmentedPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.fillPath(ContinuousShape::roundedRect(bounds, 8), withOpacity(secondary(palette()), 0.10));

    for (int index = 0; index < count(); ++index) {
        const QRectF segment = segmentRect(index);
        const bool selected = index == m_current;
        if (selected) {
            const QPainterPath knob = ContinuousShape::roundedRect(segment, 6);
            painter.fillPath(knob,
                             isDark(palette()) ? withOpacity(primary(palette()), 0.22) : card(palette()));
            painter.strokePath(ContinuousShape::roundedRect(segment.adjusted(0.5, 0.5, -0.5, -0.5), 6),
                               QPen(withOpacity(primary(palette()), 0.10), 1.0));
        } else if (index > 0 && index != m_current + 1) {
            const qreal x = segment.left();
            painter.setPen(QPen(withOpacity(primary(palette()), 0.12), 1.0));
            painter.drawLine(QPointF(x, segment.top() + 6), QPointF(x, segment.bottom() - 6));
        }
        QColor ink = selected ? primary(palette()) : secondary(palette());
        if (index == m_pressed)
            ink = withOpacity(ink, 0.6);
        const int width = contentWidth(index);
        const qreal left = segment.center().x() - width / 2.0;
        const QRectF symbolBox(left, segment.center().y() - symbolSide / 2.0, symbolSide, symbolSide);
        SymbolPainter::paint(painter, m_items[index].symbol, symbolBox, ink,
                             SymbolPainter::weightFor(QFont::Medium));
        painter.setPen(ink);
        const QRectF textBox(left + symbolSide + gap, segment.top(), width - symbolSide - gap,
                             segment.height());
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         m_items[index].title);
    }
    if (hasFocus() && m_keyboardFocus) {
        painter.strokePath(ContinuousShape::roundedRect(bounds.adjusted(1, 1, -1, -1), 8),
                           QPen(withOpacity(palette().color(QPalette::Highlight), 0.8), 2.0));
    }
}

void SegmentedPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = segmentAt(event->position().toPoint());
    update();
}

void SegmentedPicker::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = std::exchange(m_pressed, -1);
    update();
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        pressed == segmentAt(event->position().toPoint()))
        pick(pressed);
}

void SegmentedPicker::keyPressEvent(QKeyEvent* event) {
    int next = -1;
    if (event->key() == Qt::Key_Left)
        next = std::max(0, m_current - 1);
    else if (event->key() == Qt::Key_Right)
        next = std::min(count() - 1, m_current + 1);
    if (next < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    pick(next);
}

void SegmentedPicker::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_contentWidths.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void SegmentedPicker::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
}

void SegmentedPicker::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QWidget::focusOutEvent(event);
}
