#include "widgets/SegmentedPicker.h"

#include "platform/InformationTextStyle.h"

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
};

QTEST_MAIN(SegmentedPickerTest)
#include "SegmentedPickerTest.moc"
