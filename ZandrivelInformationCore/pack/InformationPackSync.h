#pragma once

#include "records/InformationSignal.h"
#include "records/SelectionDay.h"
#include "support/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <optional>
#include <utility>

// Reads the published content pack and the retired-signal list. Pure functions on values.
namespace InformationPackSync {

// The site's https origin, fixed at build time; built once, on first use.
const QUrl& siteOrigin();
// The origin with the pack's path.
const QUrl& productionURL();

// The three documents' paths on the site: the pack, the retired-signal list and the version notice.
inline constexpr QStringView packPath = u"/information-pack.json";
inline constexpr QStringView retiredSignalsPath = u"/retired-signals.json";
inline constexpr QStringView updateNoticePath = u"/information-app-version.json";

inline constexpr QStringView expectedSchemaVersion = u"zandrivel-public-information-pack-v6";
// Bytes of the document as received, not characters.
inline constexpr qint64 maximumPackBytes = 1500000;

// A validated pack.
struct Snapshot {
    QString schemaVersion;
    QString asOf;
    qint64 checkedEntryCount = 0;
    QList<InformationSignal> signals;
    QList<SelectionDay> selectionDays;

    // True when `other` sorts strictly before asOf, code point by code point; the texts are not read as
    // times.
    bool isNewer(QStringView other) const;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Why a pack was refused. Only the case's own payload is set; the rest stays empty.
struct SyncError {
    enum class Case { tooLarge, unsupportedSchema, emptyPack, malformed };

    Case kind = Case::malformed;
    qint64 byteCount = 0;  // tooLarge: the document's size in bytes
    QString schemaVersion; // unsupportedSchema: the id as found

    static SyncError tooLarge(qint64 byteCount) { return {Case::tooLarge, byteCount, {}}; }
    static SyncError unsupportedSchema(QString schemaVersion) {
        return {Case::unsupportedSchema, 0, std::move(schemaVersion)};
    }
    static SyncError emptyPack() { return {Case::emptyPack, 0, {}}; }
    static SyncError malformed() { return {Case::malformed, 0, {}}; }

    friend bool operator==(const SyncError&, const SyncError&) = default;
};

// Size first (nothing is decoded above the limit), then decoding, schema id, at least one signal.
Result<Snapshot, SyncError> parse(const QByteArray& data);

// The retired-signal document: no size limit, no schema check, an empty list is fine.
// Nothing when the document does not decode or any signal in it is malformed.
std::optional<QList<InformationSignal>> parseRetiredSignals(const QByteArray& data);

} // namespace InformationPackSync
