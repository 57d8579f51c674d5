#include "widgets/LazyCardColumn.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A card whose height is its own state: it "unfolds" to twice its height.
class FoldingCard : public QLabel {
public:
    explicit FoldingCard(const QString& text) : QLabel(text) {}
    void setUnfolded(bool unfolded) {
        m_unfolded = unfolded;
        updateGeometry();
    }
    bool isUnfolded() const { return m_unfolded; }
    QSize sizeHint() const override { return {200, m_unfolded ? 200 : 100}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    bool m_unfolded = false;
};

QStringList numberedKeys(int from, int to) {
    QStringList keys;
    for (int n = from; n < to; ++n)
        keys.append(QStringLiteral("signal-%1").arg(n));
    return keys;
}

// A scroll area 300 high holding a heading and the column, as a surface lays them out.
struct ScrolledColumn {
    ScrolledColumn() {
        area.resize(400, 300);
        area.setWidgetResizable(true);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(QStringLiteral("heading")));
        column = new LazyCardColumn(content);
        column->setSpacing(10);
        column->setEstimatedCardHeight(100);
        column->setCardBuilders(
            [this](int index) {
                ++made;
                return new FoldingCard(texts.at(index));
            },
            [this](QWidget* card, int index) { static_cast<FoldingCard*>(card)->setText(texts.at(index)); });
        layout->addWidget(column);
        layout->addStretch();
        area.setWidget(content);
    }
    void setKeys(const QStringList& keys) {
        texts = keys;
        column->setKeys(keys);
    }
    FoldingCard* card(const QString& key) const { return static_cast<FoldingCard*>(column->cardForKey(key)); }

    QScrollArea area;
    LazyCardColumn* column;
    QStringList texts;
    int made = 0;
};

} // namespace

class LazyCardColumnTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void makesOnlyCardsNearTheView();
    void scrollingMakesTheRest();
    void reconcileKeepsCardsWhoseKeyStays();
    void aCardThatGrowsPushesTheNextDown();
    void hiddenColumnMakesNothing();
};

void LazyCardColumnTest::makesOnlyCardsNearTheView() {
    ScrolledColumn scrolled;
    scrolled.setKeys(numberedKeys(0, 400));
    scrolled.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled.area));
    // The view and one view-height below: about six cards of 110, never hundreds.
    QVERIFY(scrolled.column->builtCardCount() >= 3);
    QVERIFY2(scrolled.column->builtCardCount() <= 8, qPrintable(QString::number(scrolled.made)));
    QCOMPARE(scrolled.column->count(), 400);
    QTRY_COMPARE(scrolled.column->height(), 400 * 100 + 399 * 10);
}

void LazyCardColumnTest::scrollingMakesTheRest() {
    ScrolledColumn scrolled;
    scrolled.setKeys(numberedKeys(0, 400));
    scrolled.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled.area));
    QScrollBar* bar = scrolled.area.verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 30000);
    bar->setValue(bar->maximum());
    QVERIFY(scrolled.card(QStringLiteral("signal-399")));
    QVERIFY(!scrolled.card(QStringLiteral("signal-200")));
    const int bottomOnly = scrolled.column->builtCardCount();
    QVERIFY(bottomOnly < 20);
    for (int value = 0; value <= bar->maximum(); value += 150)
        bar->setValue(value);
    QCOMPARE(scrolled.column->builtCardCount(), 400);
    QCOMPARE(scrolled.made, 400);
    // Every card stacked at the column's width, in order.
    const QWidget* first = scrolled.card(QStringLiteral("signal-0"));
    const QWidget* second = scrolled.card(QStringLiteral("signal-1"));
    QCOMPARE(second->y(), first->y() + 110);
    QCOMPARE(first->width(), scrolled.column->width());
}

void LazyCardColumnTest::reconcileKeepsCardsWhoseKeyStays() {
    ScrolledColumn scrolled;
    scrolled.setKeys(numberedKeys(0, 5));
    scrolled.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled.area));
    QCOMPARE(scrolled.made, 5);
    FoldingCard* kept = scrolled.card(QStringLiteral("signal-3"));
    kept->setUnfolded(true);
    QPointer<QWidget> gone = scrolled.card(QStringLiteral("signal-1"));

    // signal-1 leaves, signal-9 comes, signal-3 moves up.
    scrolled.setKeys({QStringLiteral("signal-0"), QStringLiteral("signal-9"), QStringLiteral("signal-3"),
                      QStringLiteral("signal-2"), QStringLiteral("signal-4")});
    QCOMPARE(scrolled.card(QStringLiteral("signal-3")), kept);
    QVERIFY(kept->isUnfolded());
    QCOMPARE(scrolled.made, 6);
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(scrolled.column->keys().at(1), QStringLiteral("signal-9"));
    QVERIFY(scrolled.card(QStringLiteral("signal-9"))->y() < kept->y());
    QVERIFY(kept->y() < scrolled.card(QStringLiteral("signal-2"))->y());
}

void LazyCardColumnTest::aCardThatGrowsPushesTheNextDown() {
    ScrolledColumn scrolled;
    scrolled.setKeys(numberedKeys(0, 3));
    scrolled.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled.area));
    const QWidget* next = scrolled.card(QStringLiteral("signal-1"));
    QCOMPARE(next->y(), 110);
    scrolled.card(QStringLiteral("signal-0"))->setUnfolded(true);
    QTRY_COMPARE(next->y(), 210);
    QTRY_COMPARE(scrolled.column->height(), 200 + 100 + 100 + 20);
}

void LazyCardColumnTest::hiddenColumnMakesNothing() {
    ScrolledColumn scrolled;
    scrolled.column->hide();
    scrolled.setKeys(numberedKeys(0, 400));
    scrolled.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled.area));
    QCOMPARE(scrolled.made, 0);
    scrolled.column->show();
    QVERIFY(scrolled.made > 0);
    QVERIFY(scrolled.made <= 8);
}

QTEST_MAIN(LazyCardColumnTest)
#include "LazyCardColumnTest.moc"
