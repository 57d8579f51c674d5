#include "workbench/ReceiptToast.h"

#include "platform/StyledButton.h"
#include "workbench/ToastShadow.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The toast in a window of the smallest size: it keeps its distance from the corner and shows the whole
// receipt, wrapping a long one instead of cutting it off.
class ReceiptToastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheWholeReceiptInsideTheWindow_data();
    void showsTheWholeReceiptInsideTheWindow();
    void clickBesideTheToastReachesWhatLiesBelow();
    void shadowComesAndGoesWithTheToast();
};

void ReceiptToastTest::showsTheWholeReceiptInsideTheWindow_data() {
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << u"已撤销上一步操作。"_qs << false;
    QTest::newRow("long") << (u"“"_qs + u"一个很长的跟踪对象名称，"_qs.repeated(8) + u"”已经在已收下里。"_qs)
                          << true;
}

void ReceiptToastTest::showsTheWholeReceiptInsideTheWindow() {
    QFETCH(QString, receipt);
    QFETCH(bool, wraps);
    QWidget window;
    window.resize(820, 640);
    auto* toast = new ReceiptToast(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    toast->present(receipt, true);
    QTRY_VERIFY(toast->isVisible());

    const QLabel* text = toast->findChild<QLabel*>();
    QVERIFY(text);
    QCOMPARE(text->text(), receipt);
    const QWidget* pill = text->parentWidget();
    // Let the slide finish, then measure where the pill came to rest.
    QTRY_COMPARE(pill->mapTo(&window, QPoint(pill->width(), pill->height())), QPoint(800, 620));
    QVERIFY(pill->mapTo(&window, QPoint(0, 0)).x() >= 20);
    QCOMPARE(pill->height() > 46, wraps);
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    for (const StyledButton* button : {toast->undoButton(), toast->closeButton()}) {
        QVERIFY(button->isVisible());
        QVERIFY(pill->rect().contains(button->geometry()));
    }
    QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
    QVERIFY(window.grab().save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR) + u"/receipt-"_qs +
                               QString::fromLatin1(QTest::currentDataTag()) + u".png"_qs));
}

// The shadow lies under the toast, reaching past it, and is there only while the toast is, also after
// the window was hidden and shown again.
void ReceiptToastTest::shadowComesAndGoesWithTheToast() {
    QWidget window;
    window.resize(820, 640);
    auto* toast = new ReceiptToast(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* shadow = window.findChild<ToastShadow*>();
    QVERIFY(shadow);
    QVERIFY(!shadow->isVisible());

    toast->present(u"已重置内容调整。"_qs, true);
    QTRY_VERIFY(toast->isVisible());
    QVERIFY(shadow->isVisible());
    QTRY_VERIFY(shadow->geometry().contains(toast->geometry()));
    const QList<QObject*> stack = window.children();
    QVERIFY(stack.indexOf(shadow) < stack.indexOf(toast));

    toast->present(std::nullopt, false);
    QTRY_VERIFY(!toast->isVisible());
    QVERIFY(!shadow->isVisible());
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!shadow->isVisible());
}

void ReceiptToastTest::clickBesideTheToastReachesWhatLiesBelow() {
    QWidget window;
    window.resize(820, 640);
    auto* below = new QPushButton(u"下面的按钮"_qs, &window);
    below->setGeometry(window.rect());
    auto* toast = new ReceiptToast(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    toast->present(u"已撤销上一步操作。"_qs, true);
    QTRY_COMPARE(toast->geometry().bottomRight(), QPoint(799, 619));

    QSignalSpy clicked(below, &QPushButton::clicked);
    const QRect pill = toast->geometry();
    for (const QPoint beside :
         {pill.topLeft() + QPoint(-6, pill.height() / 2), pill.topLeft() + QPoint(20, -5)})
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, beside);
    QCOMPARE(clicked.count(), 2);
    QSignalSpy closed(toast, &ReceiptToast::closeRequested);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      toast->closeButton()->mapTo(&window, toast->closeButton()->rect().center()));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(ReceiptToastTest)
#include "ReceiptToastTest.moc"
