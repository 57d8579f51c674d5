#include "widgets/StatusPill.h"

#include <QTest>

class StatusPillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fadesInAndOut();
    void newTextCrossFadesIntoItsWidth();
};

void StatusPillTest::fadesInAndOut() {
    QWidget window;
    window.resize(400, 100);
    StatusPill pill(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pill.isHidden());
    pill.setStatus(u"已是最新：12 条"_qs);
    QVERIFY(pill.isVisible());
    QVERIFY(pill.isShowing());
    // A pill that comes in has no old text to cross-fade from.
    QVERIFY(!pill.isChangingText());
    pill.setStatus(std::nullopt);
    QVERIFY(!pill.isShowing());
    QTRY_VERIFY(pill.isHidden());
    QCOMPARE(pill.text(), u"已是最新：12 条"_qs);
}

void StatusPillTest::newTextCrossFadesIntoItsWidth() {
    QWidget window;
    window.resize(600, 100);
    StatusPill pill(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pill.setStatus(u"同步失败"_qs);
    QTRY_COMPARE(pill.width(), pill.sizeHint().width());
    const int shortWidth = pill.width();

    pill.setStatus(u"同步失败，继续使用当前内容"_qs);
    QCOMPARE(pill.text(), u"同步失败，继续使用当前内容"_qs);
    QCOMPARE(pill.accessibleName(), u"同步失败，继续使用当前内容"_qs);
    QVERIFY(pill.isChangingText());
    // It starts from the old width and grows while the texts change places.
    QCOMPARE(pill.width(), shortWidth);
    QTRY_VERIFY(!pill.isChangingText());
    QVERIFY(pill.width() > shortWidth);
    QCOMPARE(pill.size(), pill.sizeHint());

    // The same text again changes nothing.
    pill.setStatus(u"同步失败，继续使用当前内容"_qs);
    QVERIFY(!pill.isChangingText());
}

QTEST_MAIN(StatusPillTest)
#include "StatusPillTest.moc"
