#include "widgets/LazyCardColumn.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHash>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <limits>

LazyCardColumn::LazyCardColumn(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LazyCardColumn::setCardBuilders(MakeCard make, UpdateCard update) {
    m_make = std::move(make);
    m_update = std::move(update);
}

void LazyCardColumn::setSpacing(int spacing) {
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    arrange();
}

void LazyCardColumn::setEstimatedCardHeight(int height) {
    m_estimate = height;
    arrange();
}

void LazyCardColumn::setKeys(const QStringList& keys) {
    // Cards by key; a repeated key keeps one card per occurrence, in order.
    QHash<QString, QList<Entry>> previous;
    for (Entry& entry : m_entries)
        previous[entry.key].append(std::move(entry));
    QList<Entry> next;
    next.reserve(keys.size());
    for (const QString& key : keys) {
        auto found = previous.find(key);
        if (found != previous.end() && !found->isEmpty()) {
            next.append(found->takeFirst());
        } else {
            Entry entry;
            entry.key = key;
            next.append(std::move(entry));
        }
    }
    for (const QList<Entry>& gone : std::as_const(previous)) {
        for (const Entry& entry : gone) {
            if (entry.card) {
                entry.card->hide();
                entry.card->deleteLater();
            }
        }
    }
    m_entries = std::move(next);
    for (int index = 0; index < m_entries.size(); ++index) {
        Entry& entry = m_entries[index];
        if (entry.card && m_update) {
            m_update(entry.card, index);
            entry.measured = false;
        }
    }
    arrange();
}

QStringList LazyCardColumn::keys() const {
    QStringList keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        keys.append(entry.key);
    return keys;
}

QWidget* LazyCardColumn::cardForKey(const QString& key) const {
    for (const Entry& entry : m_entries) {
        if (entry.key == key)
            return entry.card;
    }
    return nullptr;
}

int LazyCardColumn::builtCardCount() const {
    return int(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.card.isNull(); }));
}

int LazyCardColumn::heightForWidth(int) const {
    return m_totalHeight;
}

QSize LazyCardColumn::sizeHint() const {
    return {0, m_totalHeight};
}

QSize LazyCardColumn::minimumSizeHint() const {
    return {0, m_totalHeight};
}

bool LazyCardColumn::event(QEvent* event) {
    // A card whose size hint changed (it unfolded, its text changed) asks its parent, the column, to re-lay.
    if (event->type() == QEvent::LayoutRequest) {
        for (Entry& entry : m_entries)
            entry.measured = false;
        arrange();
        return true;
    }
    return QWidget::event(event);
}

bool LazyCardColumn::eventFilter(QObject* watched, QEvent* event) {
    // Compared by address only: while the scroll area is being destroyed its viewport still sends events.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        arrange();
    return QWidget::eventFilter(watched, event);
}

void LazyCardColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->oldSize().width() != width()) {
        for (Entry& entry : m_entries)
            entry.measured = false;
    }
    arrange();
}

void LazyCardColumn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    attachToScrollArea();
    arrange();
}

void LazyCardColumn::attachToScrollArea() {
    QAbstractScrollArea* area = nullptr;
    for (QWidget* ancestor = parentWidget(); ancestor && !area; ancestor = ancestor->parentWidget())
        area = qobject_cast<QAbstractScrollArea*>(ancestor);
    if (area == m_scrollArea)
        return;
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    if (m_scrollArea)
        disconnect(m_scrollArea->verticalScrollBar(), nullptr, this, nullptr);
    m_scrollArea = area;
    m_viewport = area ? area->viewport() : nullptr;
    if (!area)
        return;
    m_viewport->installEventFilter(this);
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &LazyCardColumn::arrange);
}

void LazyCardColumn::arrange() {
    if (m_arranging)
        return;
    m_arranging = true;
    // Each round may change heights and so what lies near the view; a few rounds settle it.
    for (int round = 0; round < 8 && buildNearView(); ++round) {
    }
    measureAll();
    const int total = totalHeight();
    if (total != m_totalHeight) {
        m_totalHeight = total;
        updateGeometry();
    }
    place();
    m_arranging = false;
}

bool LazyCardColumn::buildNearView() {
    if (!m_make || !isVisible())
        return false;
    const QRect near = nearViewRect();
    const int estimate = estimatedHeight();
    bool built = false;
    int top = 0;
    for (int index = 0; index < m_entries.size() && top <= near.bottom(); ++index) {
        Entry& entry = m_entries[index];
        const int height = entry.card ? entry.height : estimate;
        if (!entry.card && top + height >= near.top()) {
            QWidget* card = m_make(index);
            card->setParent(this);
            entry.card = card;
            measure(entry);
            card->show();
            built = true;
        }
        top += (entry.card ? entry.height : estimate) + m_spacing;
    }
    return built;
}

void LazyCardColumn::measure(Entry& entry) const {
    QWidget* card = entry.card;
    entry.height = card->hasHeightForWidth() ? card->heightForWidth(width()) : card->sizeHint().height();
    entry.height = std::max(entry.height, card->minimumSizeHint().height());
    entry.measured = true;
}

void LazyCardColumn::measureAll() {
    for (Entry& entry : m_entries) {
        if (entry.card && !entry.measured)
            measure(entry);
    }
}

void LazyCardColumn::place() {
    const int estimate = estimatedHeight();
    int top = 0;
    for (const Entry& entry : std::as_const(m_entries)) {
        // Every setGeometry marks the column's opaque area for recomputing over all its cards, even when
        // nothing moved; a scroll places every card again, so only a card that moves is touched.
        const QRect slot(0, top, width(), entry.height);
        if (entry.card && entry.card->geometry() != slot)
            entry.card->setGeometry(slot);
        top += (entry.card ? entry.height : estimate) + m_spacing;
    }
}

int LazyCardColumn::estimatedHeight() const {
    qint64 sum = 0;
    int made = 0;
    for (const Entry& entry : m_entries) {
        if (entry.card) {
            sum += entry.height;
            ++made;
        }
    }
    return made > 0 ? int(sum / made) : m_estimate;
}

int LazyCardColumn::totalHeight() const {
    if (m_entries.isEmpty())
        return 0;
    const int estimate = estimatedHeight();
    int total = m_spacing * int(m_entries.size() - 1);
    for (const Entry& entry : m_entries)
        total += entry.card ? entry.height : estimate;
    return total;
}

// The visible part of the scroll area's viewport in the column's coordinates, widened by one viewport
// height each way; without a scroll area, the whole column.
QRect LazyCardColumn::nearViewRect() const {
    if (!m_viewport)
        return QRect(0, 0, width(), std::numeric_limits<int>::max() / 2);
    const QWidget* viewport = m_viewport;
    const QPoint origin = mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0)));
    const int viewHeight = viewport->height();
    return QRect(origin.x(), origin.y() - viewHeight, viewport->width(), 3 * viewHeight);
}
