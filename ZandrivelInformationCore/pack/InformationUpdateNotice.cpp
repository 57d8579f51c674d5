#include "pack/InformationUpdateNotice.h"

#include "intake/UnicodeNumericType.h"
#include "pack/InformationPackSync.h"
#include "support/JsonNode.h"
#include "support/JsonTree.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct NotesDTO {
    std::optional<QString> zh;
    std::optional<QString> en;
};

struct DTO {
    std::optional<QString> schemaVersion;
    std::optional<QString> version;
    std::optional<QString> build;
    std::optional<QString> downloadUrl;
    std::optional<QString> sha256;
    std::optional<qint64> sizeBytes;
    std::optional<NotesDTO> notes;
};

// Null and missing read as absent; any other type than a string spoils the whole document.
bool readText(JsonNode object, QLatin1StringView key, std::optional<QString>& text) {
    const JsonNode value = object.member(key);
    if (value.isAbsent())
        return true;
    if (!value.isString())
        return false;
    text = value.toString();
    return true;
}

bool readInteger(JsonNode object, QLatin1StringView key, std::optional<qint64>& number) {
    const JsonNode value = object.member(key);
    if (value.isAbsent())
        return true;
    number = value.toInteger();
    return number.has_value();
}

bool readNotes(JsonNode object, QLatin1StringView key, std::optional<NotesDTO>& notes) {
    const JsonNode value = object.member(key);
    if (value.isAbsent())
        return true;
    if (!value.isObject())
        return false;
    NotesDTO read;
    if (!readText(value, "zh"_L1, read.zh) || !readText(value, "en"_L1, read.en))
        return false;
    notes = std::move(read);
    return true;
}

std::optional<DTO> decode(const QByteArray& data) {
    const auto tree = JsonTree::parse(data);
    if (!tree || !tree->root().isObject())
        return std::nullopt;
    const JsonNode object = tree->root();
    DTO dto;
    const bool decoded =
        readText(object, "schemaVersion"_L1, dto.schemaVersion) &&
        readText(object, "version"_L1, dto.version) && readText(object, "build"_L1, dto.build) &&
        readText(object, "downloadUrl"_L1, dto.downloadUrl) && readText(object, "sha256"_L1, dto.sha256) &&
        readInteger(object, "sizeBytes"_L1, dto.sizeBytes) && readNotes(object, "notes"_L1, dto.notes);
    if (!decoded)
        return std::nullopt;
    return dto;
}

// Every code point has a Unicode numeric type: digits of any script, numerals such as 三, fractions.
bool isNumericPiece(QStringView piece) {
    if (piece.isEmpty())
        return false;
    for (qsizetype index = 0; index < piece.size(); ++index) {
        char32_t codePoint = piece.at(index).unicode();
        if (QChar::isHighSurrogate(codePoint) && index + 1 < piece.size() &&
            piece.at(index + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(piece.at(index), piece.at(index + 1));
            ++index;
        }
        if (!hasUnicodeNumericType(codePoint))
            return false;
    }
    return true;
}

// ASCII digits within 64 bits; anything else (other scripts' digits, numerals, an overflow) counts as 0.
qint64 decimalValueOrZero(QStringView piece) {
    qint64 value = 0;
    for (const QChar character : piece) {
        if (character < u'0' || character > u'9')
            return 0;
        const int digit = character.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

using VersionNumbers = std::array<qint64, 3>;

std::optional<VersionNumbers> semverComponents(QStringView text) {
    // The core ends at the first "+" after any leading ones; a build suffix is ignored.
    QStringView core = text;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u'+')
        ++start;
    if (start < text.size()) {
        core = text.mid(start);
        if (const qsizetype plus = core.indexOf(u'+'); plus >= 0)
            core = core.left(plus);
    }
    VersionNumbers numbers{};
    qsizetype pieceStart = 0;
    for (qsizetype index = 0; index < 3; ++index) {
        qsizetype pieceEnd = core.indexOf(u'.', pieceStart);
        if (pieceEnd < 0) {
            // The third piece may run to the end; the first two need a dot after them.
            if (index < 2)
                return std::nullopt;
            pieceEnd = core.size();
        }
        const QStringView piece = core.mid(pieceStart, pieceEnd - pieceStart);
        if (!isNumericPiece(piece))
            return std::nullopt;
        numbers[index] = decimalValueOrZero(piece);
        pieceStart = pieceEnd + 1;
    }
    return numbers;
}

// The host as the address writes it, between "//" (and any user part) and the port or path.
QStringView writtenHost(QStringView afterScheme) {
    if (!afterScheme.startsWith(u"//"))
        return {};
    QStringView authority = afterScheme.mid(2);
    const auto end = std::find_if(authority.cbegin(), authority.cend(), [](QChar character) {
        return character == u'/' || character == u'?' || character == u'#';
    });
    authority = authority.left(end - authority.cbegin());
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority = authority.mid(at + 1);
    if (authority.startsWith(u'['))
        return authority;
    const qsizetype port = authority.indexOf(u':');
    return port < 0 ? authority : authority.left(port);
}

bool isTrustedDownload(const QString& address, const QUrl& url, const QString& siteHost) {
    if (!url.isValid())
        return false;
    // The scheme and host as written: QUrl lower-cases both, and "HTTPS" or a host in capitals is not taken.
    const qsizetype colon = address.indexOf(u':');
    if (colon < 0 || QStringView(address).left(colon) != u"https" || url.scheme() != u"https")
        return false;
    const QString host = url.host(QUrl::FullyEncoded);
    return !host.isEmpty() && host == siteHost &&
           writtenHost(QStringView(address).mid(colon + 1)) == siteHost;
}

} // namespace

InformationUpdateNotice::InformationUpdateNotice(QString version, QString build, QUrl downloadURL,
                                                 QString sha256, std::optional<qint64> sizeBytes,
                                                 QString notesZH)
    : m_version(std::move(version)), m_build(std::move(build)), m_downloadURL(std::move(downloadURL)),
      m_sha256(std::move(sha256)), m_sizeBytes(sizeBytes), m_notesZH(std::move(notesZH)) {}

const QString& InformationUpdateNotice::allowedHost() {
    static const QString host = InformationPackSync::siteOrigin().host(QUrl::FullyEncoded);
    return host;
}

Result<InformationUpdateNotice, InformationUpdateNotice::ParseError>
InformationUpdateNotice::parse(const QByteArray& data) {
    return parse(data, allowedHost());
}

Result<InformationUpdateNotice, InformationUpdateNotice::ParseError>
InformationUpdateNotice::parse(const QByteArray& data, const QString& siteHost) {
    const std::optional<DTO> dto = decode(data);
    if (!dto || !dto->schemaVersion)
        return Failure{ParseError::wrongSchemaVersion()};
    if (*dto->schemaVersion != expectedSchemaVersion)
        return Failure{ParseError::wrongSchemaVersion(*dto->schemaVersion)};

    if (!dto->version || dto->version->isEmpty())
        return Failure{ParseError::missingField(QStringLiteral("version"))};
    if (!semverComponents(*dto->version))
        return Failure{ParseError::invalidVersion(*dto->version)};

    const QString address = dto->downloadUrl.value_or(QString());
    if (address.isEmpty())
        return Failure{ParseError::untrustedDownloadURL(QString())};
    const QUrl downloadURL(address, QUrl::StrictMode);
    if (!isTrustedDownload(address, downloadURL, siteHost))
        return Failure{ParseError::untrustedDownloadURL(address)};

    if (!dto->sha256 || dto->sha256->isEmpty())
        return Failure{ParseError::missingField(QStringLiteral("sha256"))};

    const QString notesZH = dto->notes ? dto->notes->zh.value_or(QString()) : QString();
    return InformationUpdateNotice(*dto->version, dto->build.value_or(QString()), downloadURL, *dto->sha256,
                                   dto->sizeBytes, notesZH);
}

bool InformationUpdateNotice::isNewer(QStringView candidate, QStringView current) {
    const std::optional<VersionNumbers> offered = semverComponents(candidate);
    const std::optional<VersionNumbers> running = semverComponents(current);
    return offered && running && *offered > *running;
}
