#include "cards/signal/TimelineRow.h"

#include <QLabel>
#include <QTest>

class TimelineRowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsLabelSummaryAndSourceButNotTheDate_data();
    void showsLabelSummaryAndSourceButNotTheDate();
    void aLongDateLabelWrapsInsideItsColumn();
};

namespace {

const InformationTimelineEvent change{u"8月27日"_qs, u"2026-08-27T09:00:00Z"_qs, u"发布 2.0 版本"_qs,
                                      u"官方博客"_qs};

QStringList shownTexts(const QWidget& row) {
    QStringList texts;
    for (const QLabel* label : row.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

} // namespace

void TimelineRowTest::showsLabelSummaryAndSourceButNotTheDate_data() {
    QTest::addColumn<int>("columnWidth");
    QTest::newRow("card") << 86;
    QTest::newRow("thread view") << 92;
}

// The card's and the thread view's rows differ only in the date column's width.
void TimelineRowTest::showsLabelSummaryAndSourceButNotTheDate() {
    QFETCH(int, columnWidth);
    QWidget window;
    QWidget* row = timelineRow(change, columnWidth, &window);
    row->resize(420, row->heightForWidth(420) > 0 ? row->heightForWidth(420) : row->sizeHint().height());
    window.resize(420, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(shownTexts(*row), (QStringList{change.dateLabel, change.summary, change.source}));
    const auto* date = row->findChild<QLabel*>(u"dateLabel"_qs);
    const auto* summary = row->findChild<QLabel*>(u"summary"_qs);
    const auto* source = row->findChild<QLabel*>(u"source"_qs);
    QCOMPARE(date->width(), columnWidth);
    QCOMPARE(summary->x(), columnWidth + 16);
    QCOMPARE(source->x(), summary->x());
    QCOMPARE(date->y(), summary->y());
    QCOMPARE(source->y(), summary->geometry().bottom() + 1 + 3);
}

void TimelineRowTest::aLongDateLabelWrapsInsideItsColumn() {
    InformationTimelineEvent longLabel = change;
    longLabel.dateLabel = u"2026 年 8 月 27 日 上午九点前后"_qs;
    QWidget window;
    QWidget* shortRow = timelineRow(change, 86, &window);
    QWidget* longRow = timelineRow(longLabel, 86, &window);
    const auto* date = longRow->findChild<QLabel*>(u"dateLabel"_qs);
    QCOMPARE(date->width(), 86);
    QVERIFY(longRow->findChild<QLabel*>(u"dateLabel"_qs)->heightForWidth(86) >
            shortRow->findChild<QLabel*>(u"dateLabel"_qs)->heightForWidth(86));
}

QTEST_MAIN(TimelineRowTest)
#include "TimelineRowTest.moc"
