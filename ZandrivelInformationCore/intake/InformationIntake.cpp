#include "intake/InformationIntake.h"

#include "intake/UrlSyntax.h"
#include "support/PlainTextOrder.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>
#include <array>
#include <optional>

namespace {

using Outcome = Result<NormalizedInformationIntake, InformationIntakeFailure>;

bool fitsInputLength(const QString& text) {
    // A cluster spans at least one code unit, so a short text needs no counting.
    if (text.size() <= InformationIntake::maximumInputLength)
        return true;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int clusters = 0;
    while (finder.toNextBoundary() != -1) {
        if (++clusters > InformationIntake::maximumInputLength)
            return false;
    }
    return true;
}

bool hasBlanks(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) { return character.isSpace(); });
}

QString withoutTrailingDots(QString host) {
    qsizetype end = host.size();
    while (end > 0 && host.at(end - 1) == u'.')
        --end;
    host.truncate(end);
    return host;
}

// Like Swift's Int(text): an optional sign, then at least one ASCII digit, within 64 bits.
std::optional<qint64> decimalInteger(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    quint64 magnitude = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        const quint64 digit = character.unicode() - u'0';
        if (magnitude > (quint64(1) << 63) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
        if (magnitude > (quint64(1) << 63))
            return std::nullopt;
    }
    if (!negative && magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

bool isReservedIPv4(int a, int b, int c) {
    return a == 0 || a == 10 || a == 127 || a > 223 || (a == 100 && b >= 64 && b <= 127) ||
           (a == 169 && b == 254) || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168) ||
           (a == 192 && b == 0 && (c == 0 || c == 2)) || (a == 192 && b == 88 && c == 99) ||
           (a == 198 && (b == 18 || b == 19)) || (a == 198 && b == 51 && c == 100) ||
           (a == 203 && b == 0 && c == 113);
}

bool isUnsafeDottedHost(const QString& host) {
    static const QRegularExpression numericForm(
        QStringLiteral("^(?:(?:0[xX][0-9A-Fa-f]+)|(?:[0-9]+))(?:\\.(?:(?:0[xX][0-9A-Fa-f]+)|(?:[0-9]+)))*$"));
    const QList<QStringView> pieces = QStringView(host).split(u'.');
    // Resolvers read short, hexadecimal and zero-led forms as addresses (127.1, 0x7f.1, 0177.0.0.1).
    if (numericForm.match(host).hasMatch()) {
        if (pieces.size() != 4)
            return true;
        for (const QStringView piece : pieces) {
            if (piece.startsWith(u"0x", Qt::CaseInsensitive) || (piece.size() >= 2 && piece.front() == u'0'))
                return true;
        }
    }
    if (pieces.size() != 4 || pieces.first().isEmpty())
        return false;
    std::array<qint64, 4> numbers{};
    for (qsizetype index = 0; index < 4; ++index) {
        const std::optional<qint64> number = decimalInteger(pieces.at(index));
        if (!number || *number < 0 || *number > 255)
            return false;
        numbers[index] = *number;
    }
    return isReservedIPv4(int(numbers[0]), int(numbers[1]), int(numbers[2]));
}

// True for loopback, private, link-local, documentation and other non-public hosts.
bool isUnsafeLocalHostname(QString host) {
    // A loop, not recursion: "::ffff:" may repeat many times in hostile input.
    while (true) {
        qsizetype first = 0;
        qsizetype last = host.size();
        while (first < last && (host.at(first) == u'[' || host.at(first) == u']'))
            ++first;
        while (last > first && (host.at(last - 1) == u'[' || host.at(last - 1) == u']'))
            --last;
        host = host.mid(first, last - first).toLower();

        if (host == u"localhost" || host.endsWith(u".localhost") || host.endsWith(u".local"))
            return true;
        if (!host.contains(u':'))
            return isUnsafeDottedHost(host);
        if (host.startsWith(u"::ffff:")) {
            host = host.mid(7);
            continue;
        }
        const auto lead =
            std::find_if(host.cbegin(), host.cend(), [](QChar character) { return character != u':'; });
        if (lead == host.cend())
            return true;
        if (*lead == u'2' || *lead == u'3')
            return host.startsWith(u"2001:db8:");
        return true;
    }
}

// The host as typed, before QUrl turns short or hexadecimal numeric forms into dotted quads.
QString typedHost(const QString& candidate) {
    const qsizetype colon = candidate.indexOf(u':');
    if (colon < 0 || QStringView(candidate).mid(colon + 1, 2) != u"//")
        return {};
    const QStringView rest = QStringView(candidate).mid(colon + 3);
    qsizetype end = 0;
    while (end < rest.size() && rest.at(end) != u'/' && rest.at(end) != u'?' && rest.at(end) != u'#')
        ++end;
    QStringView authority = rest.left(end);
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority = authority.mid(at + 1);
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        return (close < 0 ? authority : authority.left(close + 1)).toString();
    }
    const qsizetype portColon = authority.indexOf(u':');
    return (portColon < 0 ? authority : authority.left(portColon)).toString();
}

bool isTrackingKey(const QString& lowerCaseName) {
    static const QSet<QString> trackingQueryKeys{QStringLiteral("dclid"),  QStringLiteral("fbclid"),
                                                 QStringLiteral("gclid"),  QStringLiteral("mc_cid"),
                                                 QStringLiteral("mc_eid"), QStringLiteral("msclkid")};
    return lowerCaseName.startsWith(u"utm_") || trackingQueryKeys.contains(lowerCaseName);
}

struct QueryItem {
    QStringView encoded;
    QString name;
    QString value;
};

// Items stay as QUrl encoded them, so nothing changes meaning; only the order and the tracking items go.
QString canonicalQuery(const QString& encodedQuery) {
    QList<QueryItem> kept;
    for (const QStringView piece : QStringView(encodedQuery).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = piece.indexOf(u'=');
        const QStringView name = equals < 0 ? piece : piece.left(equals);
        const QStringView value = equals < 0 ? QStringView() : piece.mid(equals + 1);
        QueryItem item{piece, QUrl::fromPercentEncoding(name.toUtf8()),
                       QUrl::fromPercentEncoding(value.toUtf8())};
        if (!isTrackingKey(item.name.toLower()))
            kept.append(std::move(item));
    }
    std::stable_sort(kept.begin(), kept.end(), [](const QueryItem& left, const QueryItem& right) {
        if (const int byName = PlainTextOrder::compare(left.name, right.name); byName != 0)
            return byName < 0;
        return PlainTextOrder::less(left.value, right.value);
    });
    QString query;
    for (const QueryItem& item : kept) {
        if (!query.isEmpty())
            query += u'&';
        query += item.encoded;
    }
    return query;
}

Outcome refused(InformationIntakeFailure failure) {
    return Failure{failure};
}

Outcome accepted(const QString& text) {
    if (!fitsInputLength(text))
        return refused(InformationIntakeFailure::tooLong);
    return NormalizedInformationIntake{NormalizedInformationIntake::Kind::url, text,
                                       QStringLiteral("url:") + text};
}

// Port, fragment, query and path in their canonical form; the scheme and the host are the caller's.
void canonicalizeAfterHost(QUrl& url) {
    if (url.port() == 443)
        url.setPort(-1);
    url.setFragment(QString());
    if (url.hasQuery()) {
        const QString query = canonicalQuery(url.query(QUrl::FullyEncoded));
        url.setQuery(query.isEmpty() ? QString() : query, QUrl::StrictMode);
    }
    QString path = url.path(QUrl::FullyEncoded);
    while (path.size() >= 2 && path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path, QUrl::StrictMode);
}

Outcome link(QUrl url, const QString& candidate) {
    const QString host = withoutTrailingDots(url.host(QUrl::FullyEncoded).toLower());
    if (host.isEmpty())
        return refused(InformationIntakeFailure::unsupportedURL);
    // Also an empty user part ("https://@host"): nothing of it may be stored.
    if (url.authority(QUrl::FullyEncoded).contains(u'@'))
        return refused(InformationIntakeFailure::unsupportedURL);
    const QString typed = typedHost(candidate);
    if (isUnsafeLocalHostname(host) || isUnsafeLocalHostname(withoutTrailingDots(typed.toLower())))
        return refused(InformationIntakeFailure::unsupportedURL);

    url.setScheme(QStringLiteral("https"));
    // Bracketed literals keep their form; setting them as a name would change what they address.
    if (!typed.startsWith(u'['))
        url.setHost(host);
    canonicalizeAfterHost(url);
    if (!url.isValid())
        return refused(InformationIntakeFailure::unsupportedURL);
    return accepted(url.toString(QUrl::FullyEncoded));
}

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar character) { return character.unicode() < 0x80; });
}

// An HTTPS link that QUrl refuses while the generic syntax takes it, mostly for a host outside QUrl's name
// rules ("example.com..", "-example.com"). The host is cleaned by the same steps; QUrl forms the rest.
Outcome linkBeyondQUrl(const QString& candidate, const UrlSyntax::Parts& parts) {
    if (!parts.hasAuthority || parts.hasUserInfo)
        return refused(InformationIntakeFailure::unsupportedURL);
    const QString typed = candidate.mid(parts.hostStart, parts.hostLength);
    const QString host = withoutTrailingDots(QUrl::fromPercentEncoding(typed.toUtf8()).toLower());
    // A decoded "/" or "@" would change what the rest of the text means.
    if (host.isEmpty() || !UrlSyntax::isPlainHost(host) || isUnsafeLocalHostname(host))
        return refused(InformationIntakeFailure::unsupportedURL);

    const QString before = candidate.left(parts.hostStart);
    const QString after = candidate.mid(parts.hostStart + parts.hostLength);
    const QString cleaned = before + host + after;
    if (const QUrl url(cleaned, QUrl::StrictMode); url.isValid())
        return link(url, cleaned);

    // QUrl still refuses the name: it forms the rest around a stand-in, and the name goes in as typed.
    if (!isAscii(host))
        return refused(InformationIntakeFailure::unsupportedURL);
    const QString standIn = QStringLiteral("host.invalid");
    QUrl url(before + standIn + after, QUrl::StrictMode);
    if (!url.isValid())
        return refused(InformationIntakeFailure::unsupportedURL);
    url.setScheme(QStringLiteral("https"));
    canonicalizeAfterHost(url);
    if (!url.isValid())
        return refused(InformationIntakeFailure::unsupportedURL);
    const QString formed = url.toString(QUrl::FullyEncoded);
    const QString prefix = QStringLiteral("https://") + standIn;
    if (!formed.startsWith(prefix))
        return refused(InformationIntakeFailure::unsupportedURL);
    return accepted(QStringLiteral("https://") + host + formed.mid(prefix.size()));
}

Outcome sentence(const QString& trimmed) {
    const QString joined = trimmed.simplified();
    if (!fitsInputLength(joined))
        return refused(InformationIntakeFailure::tooLong);
    return NormalizedInformationIntake{NormalizedInformationIntake::Kind::text, joined,
                                       QStringLiteral("text:") + joined.toLower()};
}

} // namespace

namespace InformationIntake {

Result<NormalizedInformationIntake, InformationIntakeFailure> normalize(const QString& input) {
    const QString trimmed = input.trimmed();
    if (trimmed.isEmpty())
        return refused(InformationIntakeFailure::empty);
    const bool blanks = hasBlanks(trimmed);
    const QString candidate = !blanks && trimmed.startsWith(u"www.", Qt::CaseInsensitive)
                                  ? QStringLiteral("https://") + trimmed
                                  : trimmed;

    const QUrl url(candidate, QUrl::StrictMode);
    std::optional<UrlSyntax::Parts> beyondQUrl;
    if (!url.isValid()) {
        beyondQUrl = UrlSyntax::parse(candidate);
        if (!beyondQUrl)
            return sentence(trimmed);
    }
    const QString scheme = (beyondQUrl ? beyondQUrl->scheme : url.scheme()).toLower();
    if (scheme.isEmpty())
        return sentence(trimmed);
    if (scheme == u"https")
        return beyondQUrl ? linkBeyondQUrl(candidate, *beyondQUrl) : link(url, candidate);
    return blanks ? sentence(trimmed) : refused(InformationIntakeFailure::unsupportedURL);
}

bool contains(const NormalizedInformationIntake& intake, const QList<CustomInformationSource>& sources) {
    return std::any_of(sources.cbegin(), sources.cend(), [&intake](const CustomInformationSource& source) {
        const auto normalized = normalize(source.input);
        return normalized && normalized->identity == intake.identity;
    });
}

} // namespace InformationIntake
