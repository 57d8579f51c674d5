#include "widgets/SegmentedPicker.h"

#include "platform/InformationTextStyle.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// The picker measures its titles once per font; a new font must give new segments.
class SegmentedPickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newFontMeasuresTheSegmentsAgain() {
        SegmentedPicker picker(QStringLiteral("信息工作台"),
                               {{QStringLiteral("今天"), QStringLiteral("sparkles")},
                                {QStringLiteral("周报精选"), QStringLiteral("calendar")}});
        const QSize small = picker.sizeHint();
        picker.resize(small);
        const int smallFirst = picker.segmentRect(0).width();

        picker.setFont(InformationTextStyle::system(20, QFont::Medium));
        QVERIFY(picker.sizeHint().width() > small.width());
        picker.resize(picker.sizeHint());
        QVERIFY(picker.segmentRect(0).width() > smallFirst);
        // The wider title still gets the wider segment.
        QVERIFY(picker.segmentRect(1).width() > picker.segmentRect(0).width());
    }

    // As the desktop's segmented control: each segment a selectable item with its title, the current one
    // selected, and pressing one picks it.
    void screenReaderMeetsEverySegment() {
        const QStringList titles{u"今天"_qs, u"已收下"_qs, u"周报"_qs, u"往期"_qs, u"信源"_qs};
        QList<SegmentedPicker::Item> items;
        for (const QString& title : titles)
            items.append({title, u"sparkles"_qs});
        SegmentedPicker picker(u"信息工作台"_qs, items);
        picker.resize(300, 24);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy picked(&picker, &SegmentedPicker::picked);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&picker);
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), u"信息工作台"_qs);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), 5);
        for (int index = 0; index < 5; ++index) {
            QAccessibleInterface* segment = list->child(index);
            QVERIFY(segment);
            QCOMPARE(list->child(index), segment);
            QCOMPARE(list->indexOfChild(segment), index);
            QCOMPARE(segment->parent(), list);
            QCOMPARE(segment->role(), QAccessible::PageTab);
            QCOMPARE(segment->text(QAccessible::Name), titles[index]);
            QVERIFY(segment->state().selectable);
            QCOMPARE(bool(segment->state().selected), index == 0);
            const QRect place = segment->rect();
            QCOMPARE(list->childAt(place.center().x(), place.center().y()), segment);
        }

        QAccessibleActionInterface* press = list->child(3)->actionInterface();
        QVERIFY(press);
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toInt(), 3);
        QCOMPARE(picker.currentIndex(), 3);
        QVERIFY(list->child(3)->state().selected);
        QVERIFY(!list->child(0)->state().selected);
    }
};

QTEST_MAIN(SegmentedPickerTest)
#include "SegmentedPickerTest.moc"
