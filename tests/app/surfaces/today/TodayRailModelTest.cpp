#include "surfaces/today/TodayRailModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The rail's rows follow a new list by removing, moving, inserting and changing rows, never by a reset,
// and the checker sees every step as a consistent model.
class TodayRailModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheNewList_data();
    void followsTheNewList();
    void reportsAChangedRowOnly();
};

namespace {

QList<TodayRailModel::Row> rowsOf(const QStringList& ids) {
    QList<TodayRailModel::Row> rows;
    for (const QString& id : ids) {
        TodayRailModel::Row row;
        row.signal.id = id;
        row.signal.title = u"Title "_qs + id;
        rows.append(row);
    }
    return rows;
}

QStringList idsOf(const TodayRailModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row), TodayRailModel::SignalIdRole).toString());
    return ids;
}

QStringList split(const char* ids) {
    return QString::fromLatin1(ids).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

void TodayRailModelTest::followsTheNewList_data() {
    QTest::addColumn<QStringList>("from");
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<bool>("changed");
    QTest::newRow("fill") << split("") << split("a b c d") << true;
    QTest::newRow("empty") << split("a b c d") << split("") << true;
    QTest::newRow("same") << split("a b c") << split("a b c") << false;
    QTest::newRow("narrowed") << split("a b c d e f") << split("b e") << true;
    QTest::newRow("widened") << split("b e") << split("a b c d e f") << true;
    // A reduced lane's rows go to the end.
    QTest::newRow("reordered") << split("a b c d") << split("a c b d") << true;
    QTest::newRow("reversed") << split("a b c d e") << split("e d c b a") << true;
    QTest::newRow("mixed") << split("a b c d e") << split("x c a y e") << true;
}

void TodayRailModelTest::followsTheNewList() {
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    QFETCH(bool, changed);
    TodayRailModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rowsOf(from));
    QCOMPARE(idsOf(model), from);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QCOMPARE(model.setRows(rowsOf(to)), changed);
    QCOMPARE(idsOf(model), to);
    QCOMPARE(resets.count(), 0);
}

void TodayRailModelTest::reportsAChangedRowOnly() {
    TodayRailModel model;
    model.setRows(rowsOf(split("a b c")));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QList<TodayRailModel::Row> rows = rowsOf(split("a b c"));
    rows[1].seen = true;
    QVERIFY(model.setRows(rows));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toModelIndex().row(), 1);
    QVERIFY(model.data(model.index(1), TodayRailModel::SeenRole).toBool());
    QCOMPARE(model.data(model.index(1), Qt::AccessibleTextRole).toString(), u"打开脉络：Title b"_qs);
}

QTEST_MAIN(TodayRailModelTest)
#include "TodayRailModelTest.moc"
