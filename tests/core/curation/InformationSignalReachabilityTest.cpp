#include "curation/InformationSignalReachability.h"

#include <QTest>

using Reachability = InformationSignal::OriginalReachability;

namespace {

InformationSignal signalAt(const QString& original, const QStringList& related = {}) {
    InformationSignal signal;
    signal.id = QStringLiteral("s");
    signal.originalURL = original;
    for (const QString& url : related)
        signal.relatedSources.append({QStringLiteral("link"), url});
    return signal;
}

} // namespace

class InformationSignalReachabilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reachabilityByHost_data() {
        QTest::addColumn<QString>("original");
        QTest::addColumn<Reachability>("expected");
        QTest::newRow("code host") << u"https://github.com/owner/project"_qs << Reachability::spotty;
        QTest::newRow("code host in capitals") << u"https://GitHub.COM/owner"_qs << Reachability::spotty;
        QTest::newRow("raw files") << u"https://raw.githubusercontent.com/a/b/c"_qs << Reachability::spotty;
        QTest::newRow("snippets") << u"https://gist.github.com/a/1"_qs << Reachability::spotty;
        QTest::newRow("pages") << u"https://pages.github.com/"_qs << Reachability::spotty;
        QTest::newRow("forum") << u"https://news.ycombinator.com/item?id=1"_qs << Reachability::blocked;
        QTest::newRow("microblog former www") << u"https://www.twitter.com/a"_qs << Reachability::blocked;
        QTest::newRow("video short link") << u"https://youtu.be/abc"_qs << Reachability::blocked;
        QTest::newRow("with port") << u"https://youtube.com:443/watch"_qs << Reachability::blocked;
        QTest::newRow("unlisted subdomain") << u"https://m.youtube.com/watch"_qs << Reachability::open;
        QTest::newRow("no suffix matching") << u"https://notgithub.com/"_qs << Reachability::open;
        QTest::newRow("ordinary site") << u"https://example.org/post"_qs << Reachability::open;
        QTest::newRow("no scheme or host") << u"github.com/owner"_qs << Reachability::open;
        QTest::newRow("does not parse") << u"https://git hub.com/"_qs << Reachability::open;
        QTest::newRow("empty") << QString() << Reachability::open;
    }
    void reachabilityByHost() {
        QFETCH(QString, original);
        QFETCH(Reachability, expected);
        QCOMPARE(originalReachability(signalAt(original)), expected);
    }

    void everyBlockedHost_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("mayStandIn"); // offered as the alternate of a blocked original
        const QStringList excluded{
            u"news.ycombinator.com"_qs, u"x.com"_qs,      u"twitter.com"_qs,   u"youtube.com"_qs,
            u"www.youtube.com"_qs,      u"youtu.be"_qs,   u"reddit.com"_qs,    u"t.me"_qs,
            u"openai.com"_qs,           u"google.com"_qs, u"www.google.com"_qs};
        const QStringList standIns{u"www.twitter.com"_qs, u"www.reddit.com"_qs, u"chat.openai.com"_qs,
                                   u"platform.openai.com"_qs, u"blog.google"_qs};
        for (const QString& host : excluded)
            QTest::newRow(qPrintable(host)) << host << false;
        for (const QString& host : standIns)
            QTest::newRow(qPrintable(host)) << host << true;
    }
    void everyBlockedHost() {
        QFETCH(QString, host);
        QFETCH(bool, mayStandIn);
        const QString url = u"https://"_qs + host + u"/page"_qs;
        QCOMPARE(originalReachability(signalAt(url)), Reachability::blocked);
        const InformationSignal signal = signalAt(u"https://t.me/channel"_qs, {url});
        QCOMPARE(reachableAlternate(signal).has_value(), mayStandIn);
    }

    void alternateLinks_data() {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QStringList>("related");
        QTest::addColumn<QString>("expected"); // empty: none

        const QString blocked = u"https://x.com/post/1"_qs;
        const QString unparsable = u"http://exa mple.com/"_qs;
        const QString video = u"https://www.youtube.com/watch?v=1"_qs;
        const QString newsSite = u"https://www.theverge.com/story"_qs;
        QTest::newRow("first usable link") << blocked << QStringList{unparsable, video, newsSite} << newsSite;
        QTest::newRow("none usable") << blocked << QStringList{unparsable, video} << QString();
        QTest::newRow("community with www may stand in")
            << blocked << QStringList{u"https://reddit.com/r/a"_qs, u"https://www.reddit.com/r/a"_qs}
            << u"https://www.reddit.com/r/a"_qs;
        QTest::newRow("provider chat subdomain may stand in")
            << u"https://openai.com/news"_qs << QStringList{u"https://chat.openai.com/"_qs}
            << u"https://chat.openai.com/"_qs;
        QTest::newRow("spotty original has none")
            << u"https://github.com/a"_qs << QStringList{newsSite} << QString();
        QTest::newRow("open original has none")
            << u"https://example.org/"_qs << QStringList{newsSite} << QString();
    }
    void alternateLinks() {
        QFETCH(QString, original);
        QFETCH(QStringList, related);
        QFETCH(QString, expected);
        const InformationSignal signal = signalAt(original, related);
        const std::optional<InformationRelatedSource> alternate = reachableAlternate(signal);
        QCOMPARE(alternate ? alternate->url : QString(), expected);
        if (alternate)
            QVERIFY(signal.relatedSources.contains(*alternate));
    }

    void verifiedAgoLabel_data() {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("30 minutes") << qint64(30 * 60) << u"刚刚核验"_qs;
        QTest::newRow("just now") << qint64(0) << u"刚刚核验"_qs;
        QTest::newRow("one hour") << qint64(3600) << u"1 小时前核验"_qs;
        QTest::newRow("23:59") << qint64(23 * 3600 + 59 * 60) << u"23 小时前核验"_qs;
        QTest::newRow("24 hours") << qint64(24 * 3600) << u"昨天核验"_qs;
        QTest::newRow("47:59") << qint64(47 * 3600 + 59 * 60) << u"昨天核验"_qs;
        QTest::newRow("48 hours") << qint64(48 * 3600) << QString();
        QTest::newRow("a minute ahead") << qint64(-60) << QString();
    }
    void verifiedAgoLabel() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, expected);
        InformationSignal signal = signalAt({});
        signal.observedAt = u"2026-05-01T08:00:00Z"_qs;
        const QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC).addSecs(secondsAgo);
        QCOMPARE(relativeObservedLabel(signal, now).value_or(QString()), expected);
        signal.observedAt = u"2026-05-01T16:00:00+08:00"_qs;
        QCOMPARE(relativeObservedLabel(signal, now).value_or(QString()), expected);
    }

    // Half a millisecond decides at the edges: the observed time is not cut to whole milliseconds.
    void labelKeepsTheWholeFraction() {
        InformationSignal signal = signalAt({});
        signal.observedAt = u"2026-05-01T08:00:00.0005Z"_qs;
        const QDateTime observedMillisecond(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);
        QCOMPARE(relativeObservedLabel(signal, observedMillisecond), std::nullopt);
        QCOMPARE(relativeObservedLabel(signal, observedMillisecond.addSecs(3600)), u"刚刚核验"_qs);
        QCOMPARE(relativeObservedLabel(signal, observedMillisecond.addSecs(48 * 3600)), u"昨天核验"_qs);
    }

    void labelNeedsAParsableTime() {
        InformationSignal signal = signalAt({});
        signal.observedAt = u"today"_qs;
        QCOMPARE(relativeObservedLabel(signal, QDateTime::currentDateTimeUtc()), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(InformationSignalReachabilityTest)
#include "InformationSignalReachabilityTest.moc"
