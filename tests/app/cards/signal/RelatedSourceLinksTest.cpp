#include "cards/signal/RelatedSourceLinks.h"

#include "app/support/LinkCatcher.h"
#include "platform/StyledButton.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class RelatedSourceLinksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linksOnlyWebAddressesInOrder_data();
    void linksOnlyWebAddressesInOrder();
    void aClickOpensTheLink();
};

using Sources = QList<InformationRelatedSource>;

void RelatedSourceLinksTest::linksOnlyWebAddressesInOrder_data() {
    QTest::addColumn<Sources>("sources");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("none") << Sources{} << QStringList{};
    QTest::newRow("all links") << Sources{{u"发布说明"_qs, u"https://example.org/notes"_qs},
                                          {u"讨论"_qs, u"http://example.com/t/1"_qs}}
                               << QStringList{u"发布说明"_qs, u"讨论"_qs};
    QTest::newRow("skips what is not a web address, keeps the order")
        << Sources{{u"坏地址"_qs, u"not a url"_qs},         {u"第一"_qs, u"https://example.org/a"_qs},
                   {u"脚本"_qs, u"javascript:alert(1)"_qs}, {u"文件"_qs, u"file:///etc/passwd"_qs},
                   {u"无主机"_qs, u"https://"_qs},          {u"第二"_qs, u"https://example.org/b"_qs}}
        << QStringList{u"第一"_qs, u"第二"_qs};
    QTest::newRow("every address fails")
        << Sources{{u"坏"_qs, u"::"_qs}, {u"空"_qs, QString()}} << QStringList{};
}

// The heading always shows, also when no entry makes a link.
void RelatedSourceLinksTest::linksOnlyWebAddressesInOrder() {
    QFETCH(Sources, sources);
    QFETCH(QStringList, labels);
    RelatedSourceLinks links(sources);
    QStringList shown;
    for (const StyledButton* link : links.links()) {
        shown.append(link->text());
        QCOMPARE(link->symbol(), u"arrow.up.right"_qs);
    }
    QCOMPARE(shown, labels);
    const QList<QLabel*> headings = links.findChildren<QLabel*>();
    QCOMPARE(headings.size(), 1);
    QCOMPARE(headings.first()->text(), u"更多原文"_qs);
}

void RelatedSourceLinksTest::aClickOpensTheLink() {
    LinkCatcher browser({u"http"_qs, u"https"_qs});
    RelatedSourceLinks links({{u"坏地址"_qs, u"not a url"_qs},
                              {u"发布说明"_qs, u"https://example.org/notes?id=7"_qs},
                              {u"讨论"_qs, u"http://example.com/t/1"_qs}});
    links.show();
    QVERIFY(QTest::qWaitForWindowExposed(&links));
    QSignalSpy opened(&links, &RelatedSourceLinks::linkOpened);

    StyledButton* second = links.links().at(1);
    QCOMPARE(QAccessible::queryAccessibleInterface(second)->text(QAccessible::Name), u"讨论"_qs);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(browser.opened, (QList<QUrl>{QUrl(u"http://example.com/t/1"_qs)}));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toUrl(), QUrl(u"http://example.com/t/1"_qs));
    QTest::mouseClick(links.links().at(0), Qt::LeftButton);
    QCOMPARE(browser.opened.last(), QUrl(u"https://example.org/notes?id=7"_qs));
}

QTEST_MAIN(RelatedSourceLinksTest)
#include "RelatedSourceLinksTest.moc"
