#pragma once

#include "support/Result.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <optional>
#include <utility>

// A newer application version offered by the site's version notice. Only parse() makes one.
class InformationUpdateNotice {
public:
    // Why a notice document was refused. Cases in the order parse() checks them.
    struct ParseError {
        enum class Case { wrongSchemaVersion, missingField, invalidVersion, untrustedDownloadURL };

        Case kind = Case::wrongSchemaVersion;
        // wrongSchemaVersion: the schema id found, absent when there is none or the document does not decode.
        // missingField: the field's name; invalidVersion: the version text; untrustedDownloadURL: the address
        // as found, empty when absent.
        std::optional<QString> payload;

        static ParseError wrongSchemaVersion(std::optional<QString> found = std::nullopt) {
            return {Case::wrongSchemaVersion, std::move(found)};
        }
        static ParseError missingField(QString name) { return {Case::missingField, std::move(name)}; }
        static ParseError invalidVersion(QString version) {
            return {Case::invalidVersion, std::move(version)};
        }
        static ParseError untrustedDownloadURL(QString address) {
            return {Case::untrustedDownloadURL, std::move(address)};
        }

        friend bool operator==(const ParseError&, const ParseError&) = default;
    };

    static constexpr QStringView expectedSchemaVersion = u"zandrivel-information-app-version-v1";

    // The one host a download address may name: the site's.
    static const QString& allowedHost();

    // Schema, version, download address on the site over HTTPS, checksum: the first failing check decides.
    static Result<InformationUpdateNotice, ParseError> parse(const QByteArray& data);
    // The same with `siteHost`, percent-encoded, in place of allowedHost(): for a site other than the
    // build's.
    static Result<InformationUpdateNotice, ParseError> parse(const QByteArray& data, const QString& siteHost);

    // By (major, minor, patch) numbers; false when either text is not a version.
    static bool isNewer(QStringView candidate, QStringView current);

    const QString& version() const { return m_version; }
    const QString& build() const { return m_build; }
    const QUrl& downloadURL() const { return m_downloadURL; }
    const QString& sha256() const { return m_sha256; }
    std::optional<qint64> sizeBytes() const { return m_sizeBytes; }
    const QString& notesZH() const { return m_notesZH; }

    friend bool operator==(const InformationUpdateNotice&, const InformationUpdateNotice&) = default;

private:
    InformationUpdateNotice(QString version, QString build, QUrl downloadURL, QString sha256,
                            std::optional<qint64> sizeBytes, QString notesZH);

    QString m_version;
    QString m_build;
    QUrl m_downloadURL;
    QString m_sha256;
    std::optional<qint64> m_sizeBytes;
    QString m_notesZH;
};

inline size_t qHash(const InformationUpdateNotice& notice, size_t seed = 0) noexcept {
    const std::optional<qint64> size = notice.sizeBytes();
    return qHashMulti(seed, notice.version(), notice.build(), notice.downloadURL(), notice.sha256(),
                      size.has_value(), size.value_or(0), notice.notesZH());
}
