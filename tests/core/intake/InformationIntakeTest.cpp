#include "intake/InformationIntake.h"

#include <QTest>
#include <QUuid>

namespace {

// "url", "text" or the refusal's name, so one table column covers every outcome.
QString outcomeName(const Result<NormalizedInformationIntake, InformationIntakeFailure>& result) {
    if (result)
        return result->kind == NormalizedInformationIntake::Kind::url ? QStringLiteral("url")
                                                                      : QStringLiteral("text");
    switch (result.error()) {
    case InformationIntakeFailure::empty:
        return QStringLiteral("empty");
    case InformationIntakeFailure::tooLong:
        return QStringLiteral("tooLong");
    case InformationIntakeFailure::unsupportedURL:
        return QStringLiteral("unsupportedURL");
    }
    return {};
}

CustomInformationSource handedIn(const QString& input) {
    return CustomInformationSource{QUuid::createUuid(), input, QDateTime::currentDateTimeUtc()};
}

} // namespace

class InformationIntakeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void limits() {
        QCOMPARE(InformationIntake::maximumInputLength, 500);
        QCOMPARE(InformationIntake::maximumCustomSources, 100);
    }

    void normalize_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("value");

        QTest::newRow("blanks and line breaks only") << QStringLiteral(" \n\t \r\n\u3000") << "empty"
                                                     << "";
        QTest::newRow("nothing") << QString() << "empty"
                                 << "";

        QTest::newRow("www gets https") << "www.Example.com/Path"
                                        << "url"
                                        << "https://www.example.com/Path";
        QTest::newRow("WWW in capitals") << "  WWW.example.com\n"
                                         << "url"
                                         << "https://www.example.com";
        QTest::newRow("www with a blank is a sentence") << "www.example.com is good"
                                                        << "text"
                                                        << "www.example.com is good";
        QTest::newRow("host name without scheme is a sentence") << "Example.com"
                                                                << "text"
                                                                << "Example.com";
        QTest::newRow("label before a colon") << "Note: follow the release"
                                              << "text"
                                              << "Note: follow the release";
        QTest::newRow("scheme-like label with blanks") << "ftp://x.org is down"
                                                       << "text"
                                                       << "ftp://x.org is down";
        QTest::newRow("https with a blank in the path is a sentence") << "https://example.com/a b"
                                                                      << "text"
                                                                      << "https://example.com/a b";

        QTest::newRow("plain http") << "http://example.com/"
                                    << "unsupportedURL"
                                    << "";
        QTest::newRow("ftp") << "ftp://example.com/file"
                             << "unsupportedURL"
                             << "";
        QTest::newRow("mail") << "mailto:someone@example.com"
                              << "unsupportedURL"
                              << "";
        QTest::newRow("scheme in capitals") << "HTTPS://Example.COM/Docs"
                                            << "url"
                                            << "https://example.com/Docs";
        QTest::newRow("user name") << "https://user@example.com/"
                                   << "unsupportedURL"
                                   << "";
        QTest::newRow("user and password") << "https://user:secret@example.com/"
                                           << "unsupportedURL"
                                           << "";
        QTest::newRow("empty user part") << "https://@example.com/"
                                         << "unsupportedURL"
                                         << "";
        QTest::newRow("host only dots") << "https://.../"
                                        << "unsupportedURL"
                                        << "";
        QTest::newRow("host a single dot") << "https://./x"
                                           << "unsupportedURL"
                                           << "";
        QTest::newRow("no host") << "https:example.com"
                                 << "unsupportedURL"
                                 << "";
        QTest::newRow("empty authority") << "https:///path"
                                         << "unsupportedURL"
                                         << "";
        QTest::newRow("port out of range") << "https://example.com:99999/"
                                           << "unsupportedURL"
                                           << "";

        QTest::newRow("trailing dot of the host goes") << "https://Example.com./a"
                                                       << "url"
                                                       << "https://example.com/a";
        QTest::newRow("trailing dots of the host go") << "https://example.com../"
                                                      << "url"
                                                      << "https://example.com/";
        QTest::newRow("encoded trailing dots go") << "https://Example.com%2E%2e/a"
                                                  << "url"
                                                  << "https://example.com/a";
        QTest::newRow("name with a leading hyphen") << "https://-Example.com/"
                                                    << "url"
                                                    << "https://-example.com/";
        QTest::newRow("name QUrl refuses, canonicalised all the same")
            << "https://-Example.com...:443/a//?utm_source=x&b=2&a=1#top"
            << "url"
            << "https://-example.com/a?a=1&b=2";
        QTest::newRow("empty label inside the name") << "https://a..b.example/x"
                                                     << "url"
                                                     << "https://a..b.example/x";
        QTest::newRow("international name with trailing dots")
            << QStringLiteral("https://例子.测试../") << "url"
            << "https://xn--fsqu00a.xn--0zwm56d/";
        QTest::newRow("name QUrl refuses, with a port out of range") << "https://-example.com:99999/"
                                                                     << "unsupportedURL"
                                                                     << "";
        QTest::newRow("name QUrl refuses, with a user") << "https://user@-example.com/"
                                                        << "unsupportedURL"
                                                        << "";
        QTest::newRow("encoded slash in the host") << "https://a%2F%2Fb.example/"
                                                   << "unsupportedURL"
                                                   << "";
        QTest::newRow("international name QUrl refuses")
            << QStringLiteral("https://例子..com/") << "unsupportedURL"
            << "";
        QTest::newRow("other scheme on a name QUrl refuses") << "http://-example.com/"
                                                             << "unsupportedURL"
                                                             << "";
        QTest::newRow("host that is no URL is a sentence") << "https://exa{mple.com/"
                                                           << "text"
                                                           << "https://exa{mple.com/";
        QTest::newRow("port 443 goes") << "https://example.com:443/a"
                                       << "url"
                                       << "https://example.com/a";
        QTest::newRow("other port stays") << "https://example.com:8443/a"
                                          << "url"
                                          << "https://example.com:8443/a";
        QTest::newRow("fragment goes") << "https://example.com/a#section-2"
                                       << "url"
                                       << "https://example.com/a";

        QTest::newRow("tracking items go, rest sorted")
            << "https://example.com/"
               "p?z=1&UTM_Source=x&b=2&utm_medium=y&FBCLID=abc&a=9&gclid=1&dclid=2&mc_cid=3&"
               "mc_eid=4&msclkid=5&a=1"
            << "url"
            << "https://example.com/p?a=1&a=9&b=2&z=1";
        QTest::newRow("only tracking items leave no question mark")
            << "https://example.com/p?utm_source=x&fbclid=1"
            << "url"
            << "https://example.com/p";
        QTest::newRow("empty query leaves no question mark") << "https://example.com/p?"
                                                             << "url"
                                                             << "https://example.com/p";
        QTest::newRow("name alone, empty value and missing value") << "https://example.com/?b&a=&c=3"
                                                                   << "url"
                                                                   << "https://example.com/?a=&b&c=3";
        QTest::newRow("tracking keys in any case go")
            << "https://example.com/?DCLID=1&Gclid=2&MC_CID=3&Mc_Eid=4&MSCLKID=5&FbClId=6&Utm_Term=7&k=v"
            << "url"
            << "https://example.com/?k=v";
        QTest::newRow("missing and empty value sort alike, in their order")
            << "https://example.com/?b=2&a&a=&b=1&a"
            << "url"
            << "https://example.com/?a&a=&a&b=1&b=2";
        QTest::newRow("utm without underscore stays") << "https://example.com/?utmost=1"
                                                      << "url"
                                                      << "https://example.com/?utmost=1";
        QTest::newRow("encoded tracking name goes") << "https://example.com/?utm%5Fsource=1&k=v"
                                                    << "url"
                                                    << "https://example.com/?k=v";
        QTest::newRow("values keep their encoding")
            << "https://example.com/s?q=a%26b%3Dc&next=https://x.org/y"
            << "url"
            << "https://example.com/s?next=https://x.org/y&q=a%26b%3Dc";

        QTest::newRow("two trailing slashes both go") << "https://example.com/docs//"
                                                      << "url"
                                                      << "https://example.com/docs";
        QTest::newRow("root path stays") << "https://example.com/"
                                         << "url"
                                         << "https://example.com/";
        QTest::newRow("root of two slashes becomes root") << "https://example.com//"
                                                          << "url"
                                                          << "https://example.com/";
        QTest::newRow("no path stays without") << "https://example.com"
                                               << "url"
                                               << "https://example.com";
        QTest::newRow("slash before query goes") << "https://example.com/a/?x=1"
                                                 << "url"
                                                 << "https://example.com/a?x=1";

        QTest::newRow("international name in its ASCII form")
            << QStringLiteral("https://例子.测试/路径?q=值") << "url"
            << "https://xn--fsqu00a.xn--0zwm56d/%E8%B7%AF%E5%BE%84?q=%E5%80%BC";
        QTest::newRow("IPv6 literal keeps brackets") << "https://[2606:4700::1111]:443/"
                                                     << "url"
                                                     << "https://[2606:4700::1111]/";

        QTest::newRow("runs of blanks collapse")
            << QStringLiteral("  Watch\tthe   pricing\n\npage\u3000now  ") << "text"
            << "Watch the pricing page now";
        QTest::newRow("Chinese sentence")
            << QStringLiteral("关注 这个  项目的定价") << "text" << QStringLiteral("关注 这个 项目的定价");
    }
    void normalize() {
        QFETCH(QString, input);
        QFETCH(QString, outcome);
        QFETCH(QString, value);
        const auto result = InformationIntake::normalize(input);
        QCOMPARE(outcomeName(result), outcome);
        if (!result)
            return;
        QCOMPARE(result->value, value);
        const QString expectedIdentity =
            outcome == u"url" ? QStringLiteral("url:") + value : QStringLiteral("text:") + value.toLower();
        QCOMPARE(result->identity, expectedIdentity);
        // What is stored is normalised again later; it must come out the same.
        const auto again = InformationIntake::normalize(result->value);
        QVERIFY(again);
        QCOMPARE(*again, *result);
    }

    void refusedHosts_data() {
        QTest::addColumn<QString>("host");
        for (const char* host : {"localhost",
                                 "LocalHost",
                                 "localhost.",
                                 "LOCALHOST..",
                                 "printer.local",
                                 "dev.localhost",
                                 "127.0.0.1",
                                 "10.1.2.3",
                                 "0.0.0.0",
                                 "100.64.0.1",
                                 "100.127.255.255",
                                 "169.254.1.1",
                                 "172.16.0.1",
                                 "172.31.9.9",
                                 "192.168.1.1",
                                 "192.0.0.8",
                                 "192.0.2.1",
                                 "192.88.99.1",
                                 "198.18.0.1",
                                 "198.19.2.2",
                                 "198.51.100.7",
                                 "203.0.113.5",
                                 "224.0.0.1",
                                 "255.255.255.255",
                                 "2130706433",
                                 "134744072",
                                 "127.1",
                                 "8.8.8",
                                 "0x7f.0.0.1",
                                 "0X08.8.8.8",
                                 "8.8.8.0x8",
                                 "010.8.8.8",
                                 "8.8.8.08",
                                 "[::1]",
                                 "[fe80::1]",
                                 "[fc00::1]",
                                 "[::]",
                                 "[2001:db8::1]",
                                 "[2001:0DB8::1]",
                                 "[::ffff:127.0.0.1]",
                                 "[::ffff:7f00:1]",
                                 "[::ffff:10.0.0.1]",
                                 "+10.0.0.1",
                                 "10.0.0.1.",
                                 "10.0.0.1..",
                                 "127.0.0.1%2E%2E",
                                 "localhost...",
                                 "printer.local.."})
            QTest::newRow(host) << QString::fromLatin1(host);
    }
    void refusedHosts() {
        QFETCH(QString, host);
        const auto result =
            InformationIntake::normalize(QStringLiteral("https://") + host + QStringLiteral("/page"));
        QCOMPARE(outcomeName(result), QStringLiteral("unsupportedURL"));
    }

    void takenHosts_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("8.8.8.8") << "8.8.8.8"
                                 << "8.8.8.8";
        QTest::newRow("172.32.0.1") << "172.32.0.1"
                                    << "172.32.0.1";
        QTest::newRow("172.15.0.1") << "172.15.0.1"
                                    << "172.15.0.1";
        QTest::newRow("100.128.0.1") << "100.128.0.1"
                                     << "100.128.0.1";
        QTest::newRow("192.0.1.1") << "192.0.1.1"
                                   << "192.0.1.1";
        QTest::newRow("223.255.255.255") << "223.255.255.255"
                                         << "223.255.255.255";
        QTest::newRow("2606:4700::1111") << "[2606:4700::1111]"
                                         << "[2606:4700::1111]";
        QTest::newRow("3ffe::1") << "[3ffe::1]"
                                 << "[3ffe::1]";
        QTest::newRow("address with a trailing dot") << "1.2.3.4."
                                                     << "1.2.3.4";
        QTest::newRow("999.1.1.1 is a name") << "999.1.1.1"
                                             << "999.1.1.1";
        QTest::newRow("single label") << "intranet"
                                      << "intranet";
        QTest::newRow("local inside a name") << "local.example.com"
                                             << "local.example.com";
        QTest::newRow("localhost as a prefix") << "localhost.example.com"
                                               << "localhost.example.com";
    }
    void takenHosts() {
        QFETCH(QString, host);
        QFETCH(QString, canonical);
        const auto result =
            InformationIntake::normalize(QStringLiteral("https://") + host + QStringLiteral("/page"));
        QCOMPARE(outcomeName(result), QStringLiteral("url"));
        QCOMPARE(result->value, QStringLiteral("https://") + canonical + QStringLiteral("/page"));
    }

    void lengthLimit_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("outcome");
        const QString word = QStringLiteral("abcd ");
        const QString accented = QStringLiteral("e\u0301");
        const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
        const QString tail = QStringLiteral(" x");
        QTest::newRow("collapsed to exactly 500")
            << QString(word.repeated(99) + QStringLiteral("abcde")).replace(u' ', QStringLiteral(" \t\n "))
            << "text";
        QTest::newRow("collapsed to 501") << word.repeated(100) + u'a' << "tooLong";
        QTest::newRow("500 clusters of two code units") << accented.repeated(498) + tail << "text";
        QTest::newRow("501 clusters of two code units") << accented.repeated(499) + tail << "tooLong";
        QTest::newRow("500 emoji clusters") << thumb.repeated(498) + tail << "text";
        QTest::newRow("501 emoji clusters") << thumb.repeated(499) + tail << "tooLong";
        QTest::newRow("link of 500") << QStringLiteral("https://example.com/") + QString(u'a').repeated(480)
                                     << "url";
        QTest::newRow("link of 501") << QStringLiteral("https://example.com/") + QString(u'a').repeated(481)
                                     << "tooLong";
        QTest::newRow("long raw link that shortens")
            << QStringLiteral("https://example.com:443/") + QString(u'a').repeated(476) +
                   QStringLiteral("/////#") + QString(u'f').repeated(200) + QStringLiteral("?utm_source=") +
                   QString(u'u').repeated(200)
            << "url";
        QTest::newRow("link whose encoded form is too long")
            << QStringLiteral("https://example.com/") + QStringLiteral("\u8def").repeated(200) << "tooLong";
    }
    void lengthLimit() {
        QFETCH(QString, input);
        QFETCH(QString, outcome);
        QCOMPARE(outcomeName(InformationIntake::normalize(input)), outcome);
    }

    void sentencesDifferingInCaseAndBlanksShareIdentity() {
        const auto first = InformationIntake::normalize(QStringLiteral("Follow  The Pricing Page"));
        const auto second = InformationIntake::normalize(QStringLiteral("follow the\tpricing\npage"));
        QVERIFY(first && second);
        QCOMPARE(first->identity, second->identity);
        QCOMPARE(first->identity, QStringLiteral("text:follow the pricing page"));
        QCOMPARE(first->value, QStringLiteral("Follow The Pricing Page"));
        QCOMPARE(second->value, QStringLiteral("follow the pricing page"));
    }

    void lowerCaseIgnoresLocale() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        const auto result = InformationIntake::normalize(QStringLiteral("IKEA Istanbul ÄÖ"));
        QLocale::setDefault(previous);
        QVERIFY(result);
        QCOMPARE(result->identity, QStringLiteral("text:ikea istanbul äö"));
    }

    void linksWithAndWithoutFinalSlashDiffer() {
        const auto bare = InformationIntake::normalize(QStringLiteral("https://example.com"));
        const auto slash = InformationIntake::normalize(QStringLiteral("https://example.com/"));
        QVERIFY(bare && slash);
        QVERIFY(bare->identity != slash->identity);
    }

    void containsMatchesByIdentity() {
        const auto link =
            InformationIntake::normalize(QStringLiteral("https://Example.com/a/?utm_source=x#top"));
        QVERIFY(link);
        QVERIFY(!InformationIntake::contains(*link, {}));

        const QList<CustomInformationSource> others{handedIn(QStringLiteral("https://example.com/b")),
                                                    handedIn(QStringLiteral("   ")),
                                                    handedIn(QStringLiteral("http://example.com/a"))};
        QVERIFY(!InformationIntake::contains(*link, others));
        QVERIFY(InformationIntake::contains(
            *link, others + QList{handedIn(QStringLiteral("HTTPS://EXAMPLE.com:443/a//#x"))}));

        const auto sentence = InformationIntake::normalize(QStringLiteral("watch  THE  repo"));
        QVERIFY(sentence);
        QVERIFY(InformationIntake::contains(*sentence, {handedIn(QStringLiteral("Watch the repo"))}));
        // A link and a sentence with the same letters are different things.
        QVERIFY(
            !InformationIntake::contains(*sentence, {handedIn(QStringLiteral("https://watch.the/repo"))}));
    }
};

QTEST_GUILESS_MAIN(InformationIntakeTest)
#include "InformationIntakeTest.moc"
