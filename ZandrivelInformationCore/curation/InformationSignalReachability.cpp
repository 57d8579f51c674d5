#include "curation/InformationSignalReachability.h"

#include "curation/InformationProjection.h"

#include <QSet>
#include <QUrl>

namespace {

// Hosts that are restricted from within China, whole lower-case names only.
const QSet<QString>& blockedHosts() {
    static const QSet<QString> hosts{
        QStringLiteral("news.ycombinator.com"),
        QStringLiteral("x.com"),
        QStringLiteral("twitter.com"),
        QStringLiteral("www.twitter.com"),
        QStringLiteral("youtube.com"),
        QStringLiteral("www.youtube.com"),
        QStringLiteral("youtu.be"),
        QStringLiteral("reddit.com"),
        QStringLiteral("www.reddit.com"),
        QStringLiteral("t.me"),
        QStringLiteral("openai.com"),
        QStringLiteral("chat.openai.com"),
        QStringLiteral("platform.openai.com"),
        QStringLiteral("google.com"),
        QStringLiteral("www.google.com"),
        QStringLiteral("blog.google"),
    };
    return hosts;
}

// Hosts that are reachable at times.
const QSet<QString>& spottyHosts() {
    static const QSet<QString> hosts{
        QStringLiteral("github.com"),
        QStringLiteral("gist.github.com"),
        QStringLiteral("raw.githubusercontent.com"),
        QStringLiteral("pages.github.com"),
    };
    return hosts;
}

// Hosts never offered as the alternate of a blocked original: the blocked hosts except a few of their
// secondary names (www.twitter.com, www.reddit.com, chat. and platform.openai.com, blog.google).
const QSet<QString>& alternateExcludedHosts() {
    static const QSet<QString> hosts{
        QStringLiteral("news.ycombinator.com"), QStringLiteral("x.com"),
        QStringLiteral("twitter.com"),          QStringLiteral("youtube.com"),
        QStringLiteral("www.youtube.com"),      QStringLiteral("youtu.be"),
        QStringLiteral("reddit.com"),           QStringLiteral("t.me"),
        QStringLiteral("openai.com"),           QStringLiteral("google.com"),
        QStringLiteral("www.google.com"),
    };
    return hosts;
}

std::optional<QString> hostOf(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    return host.toLower();
}

// Seconds since 1970 with the fast path's whole fraction, so a label turns exactly on the hour.
std::optional<double> observedSeconds(const QString& text) {
    if (const std::optional<double> seconds = InformationProjection::fastISOSeconds(text))
        return seconds;
    if (const std::optional<QDateTime> date = InformationProjection::parseISODate(text))
        return double(date->toMSecsSinceEpoch()) / 1000.0;
    return std::nullopt;
}

} // namespace

InformationSignal::OriginalReachability originalReachability(const InformationSignal& signal) {
    using Reachability = InformationSignal::OriginalReachability;
    const std::optional<QString> host = hostOf(signal.originalURL);
    if (!host)
        return Reachability::open;
    if (blockedHosts().contains(*host))
        return Reachability::blocked;
    if (spottyHosts().contains(*host))
        return Reachability::spotty;
    return Reachability::open;
}

std::optional<InformationRelatedSource> reachableAlternate(const InformationSignal& signal) {
    if (originalReachability(signal) != InformationSignal::OriginalReachability::blocked)
        return std::nullopt;
    for (const InformationRelatedSource& related : signal.relatedSources) {
        const std::optional<QString> host = hostOf(related.url);
        if (host && !alternateExcludedHosts().contains(*host))
            return related;
    }
    return std::nullopt;
}

std::optional<QString> relativeObservedLabel(const InformationSignal& signal, const QDateTime& now) {
    const std::optional<double> observed = observedSeconds(signal.observedAt);
    if (!observed)
        return std::nullopt;
    const double hours = (double(now.toMSecsSinceEpoch()) / 1000.0 - *observed) / 3600.0;
    if (hours < 0 || hours >= 48)
        return std::nullopt;
    if (hours < 1)
        return QStringLiteral("刚刚核验");
    if (hours >= 24)
        return QStringLiteral("昨天核验");
    return QString::number(int(hours)) + QStringLiteral(" 小时前核验");
}
