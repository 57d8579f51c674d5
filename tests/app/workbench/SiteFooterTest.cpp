#include "workbench/SiteFooter.h"

#include "platform/StyledButton.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class SiteFooterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noteAndSevenControlsInOneRow_data();
    void noteAndSevenControlsInOneRow();
    void pagesOfTheSiteAreLinksToAScreenReader();
};

namespace {

const QStringList controlTitles{u"往期精选"_qs, u"周报精选"_qs, u"信源清单"_qs, u"编辑方法"_qs,
                                u"关于"_qs,     u"管线状态"_qs, u"RSS"_qs};

} // namespace

void SiteFooterTest::noteAndSevenControlsInOneRow_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("default window") << 1120;
    QTest::newRow("smallest window") << 820;
}

void SiteFooterTest::noteAndSevenControlsInOneRow() {
    QFETCH(int, width);
    SiteFooter footer(QUrl(u"https://example.org"_qs));
    footer.resize(width, 32);
    footer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&footer));
    QCOMPARE(footer.size(), QSize(width, 32));
    QCOMPARE(footer.accessibleName(), u"站点导航"_qs);

    auto* note = footer.findChild<QLabel*>();
    QVERIFY(note);
    QCOMPARE(note->text(), u"收下的内容与偏好保存在当前设备"_qs);
    QCOMPARE(note->geometry().left(), 24);

    // The controls sit side by side at the trailing end, in this order, with no gap between them.
    int previousRight = -1;
    for (const QString& title : controlTitles) {
        StyledButton* control = footer.control(title);
        QVERIFY2(control, qPrintable(title));
        QVERIFY(control->isVisible());
        const QRect box(control->mapTo(&footer, QPoint()), control->size());
        if (previousRight >= 0)
            QCOMPARE(box.left(), previousRight + 1);
        QVERIFY(box.left() > note->geometry().right() + 16);
        previousRight = box.right();
    }
    QCOMPARE(previousRight, footer.width() - 24 - 1);
}

void SiteFooterTest::pagesOfTheSiteAreLinksToAScreenReader() {
    SiteFooter footer(QUrl(u"https://example.org"_qs));
    footer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&footer));
    for (const QString& title : controlTitles) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(footer.control(title));
        QVERIFY(control);
        QCOMPARE(control->text(QAccessible::Name), title);
        const bool opensPage = controlTitles.indexOf(title) >= 3;
        QCOMPARE(control->role(), opensPage ? QAccessible::Link : QAccessible::Button);
    }
}

QTEST_MAIN(SiteFooterTest)
#include "SiteFooterTest.moc"
