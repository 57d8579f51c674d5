#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;

// A column of rich cards, one per key, inside a scroll area. A card is made only when it comes near the
// visible area (one viewport above and below), so a list of hundreds costs what shows. setKeys() reconciles
// by key: a card whose key stays keeps its widget and whatever state it holds, and is refreshed in place;
// only cards that come or go are made or dropped. Cards are laid out by the column itself, stacked at the
// column's width; a card not made yet takes the average height of those that are.
class LazyCardColumn : public QWidget {
    Q_OBJECT

public:
    // Makes the card at `index` of the current keys; the column takes it as a child.
    using MakeCard = std::function<QWidget*(int index)>;
    // Brings a kept card up to the entry now at `index`; it should return early when nothing changed.
    using UpdateCard = std::function<void(QWidget* card, int index)>;

    explicit LazyCardColumn(QWidget* parent = nullptr);

    void setCardBuilders(MakeCard make, UpdateCard update);
    void setSpacing(int spacing);
    int spacing() const { return m_spacing; }
    // The height assumed for a card before any card is measured.
    void setEstimatedCardHeight(int height);

    void setKeys(const QStringList& keys);
    QStringList keys() const;
    int count() const { return int(m_entries.size()); }
    // The card of `key` when it has been made, else null.
    QWidget* cardForKey(const QString& key) const;
    int builtCardCount() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Entry {
        QString key;
        QPointer<QWidget> card;
        int height = 0;
        bool measured = false;
    };

    void attachToScrollArea();
    // Makes the cards near the visible area, measures what changed and places every made card.
    void arrange();
    bool buildNearView();
    void measure(Entry& entry) const;
    void measureAll();
    void place();
    int estimatedHeight() const;
    int totalHeight() const;
    QRect nearViewRect() const;

    QList<Entry> m_entries;
    MakeCard m_make;
    UpdateCard m_update;
    int m_spacing = 12;
    int m_estimate = 160;
    int m_totalHeight = 0;
    bool m_arranging = false;
    QPointer<QAbstractScrollArea> m_scrollArea;
    QPointer<QWidget> m_viewport;
};
