#include "platform/ExternalLink.h"

#include "app/support/LinkCatcher.h"

#include <QTest>
#include <optional>

class ExternalLinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fromContent_data();
    void fromContent();
    void openHandsOnlyWebAddressesToTheBrowser_data();
    void openHandsOnlyWebAddressesToTheBrowser();
    void sitePage_data();
    void sitePage();

private:
    std::optional<LinkCatcher> m_links;
};

namespace {

const QStringList caughtSchemes{u"http"_qs,   u"https"_qs,      u"file"_qs, u"ftp"_qs,
                                u"mailto"_qs, u"javascript"_qs, u"data"_qs, u"zandrivel"_qs};

} // namespace

void ExternalLinkTest::init() {
    m_links.emplace(caughtSchemes);
}

void ExternalLinkTest::cleanup() {
    m_links.reset();
}

void ExternalLinkTest::fromContent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offered");

    QTest::newRow("https") << u"https://example.org/report?id=7#top"_qs << true;
    QTest::newRow("http") << u"http://example.org/report"_qs << true;
    QTest::newRow("scheme in capitals") << u"HTTPS://example.org/"_qs << true;

    QTest::newRow("file") << u"file:///etc/passwd"_qs << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_qs << false;
    QTest::newRow("data") << u"data:text/html,<b>hi</b>"_qs << false;
    QTest::newRow("mailto") << u"mailto:editor@example.org"_qs << false;
    QTest::newRow("ftp") << u"ftp://example.org/file"_qs << false;
    QTest::newRow("custom scheme") << u"zandrivel://open"_qs << false;
    QTest::newRow("web scheme without host") << u"https:///report"_qs << false;
    QTest::newRow("scheme alone") << u"https://"_qs << false;
    QTest::newRow("no scheme") << u"example.org/report"_qs << false;
    QTest::newRow("space in host") << u"https://exa mple.org/"_qs << false;
    QTest::newRow("empty") << QString() << false;
}

void ExternalLinkTest::fromContent() {
    QFETCH(QString, text);
    QFETCH(bool, offered);
    const std::optional<QUrl> link = ExternalLink::fromContent(text);
    QCOMPARE(link.has_value(), offered);
    if (link)
        QVERIFY(ExternalLink::isWebAddress(*link));
}

void ExternalLinkTest::openHandsOnlyWebAddressesToTheBrowser_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << QUrl(u"https://example.org/about"_qs) << true;
    QTest::newRow("http") << QUrl(u"http://example.org/about"_qs) << true;
    QTest::newRow("file") << QUrl(u"file:///etc/passwd"_qs) << false;
    QTest::newRow("javascript") << QUrl(u"javascript:alert(1)"_qs) << false;
    QTest::newRow("data") << QUrl(u"data:text/plain,hi"_qs) << false;
    QTest::newRow("mailto") << QUrl(u"mailto:editor@example.org"_qs) << false;
    QTest::newRow("custom scheme") << QUrl(u"zandrivel://open"_qs) << false;
    QTest::newRow("empty") << QUrl() << false;
}

void ExternalLinkTest::openHandsOnlyWebAddressesToTheBrowser() {
    QFETCH(QUrl, url);
    QFETCH(bool, opened);
    QCOMPARE(ExternalLink::open(url), opened);
    QCOMPARE(m_links->opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
}

void ExternalLinkTest::sitePage_data() {
    QTest::addColumn<QUrl>("origin");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("bare origin") << QUrl(u"https://example.org"_qs) << u"method"_qs
                                 << QUrl(u"https://example.org/method"_qs);
    QTest::newRow("origin with slash")
        << QUrl(u"https://example.org/"_qs) << u"feed.xml"_qs << QUrl(u"https://example.org/feed.xml"_qs);
    QTest::newRow("origin with a path")
        << QUrl(u"https://example.org/info"_qs) << u"about"_qs << QUrl(u"https://example.org/info/about"_qs);
    QTest::newRow("origin with a port") << QUrl(u"https://example.org:8443"_qs) << u"status"_qs
                                        << QUrl(u"https://example.org:8443/status"_qs);
}

void ExternalLinkTest::sitePage() {
    QFETCH(QUrl, origin);
    QFETCH(QString, component);
    QFETCH(QUrl, page);
    QCOMPARE(ExternalLink::sitePage(origin, component), page);
}

QTEST_MAIN(ExternalLinkTest)
#include "ExternalLinkTest.moc"
