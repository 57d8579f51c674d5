#include "support/PackDocuments.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace PackDocuments {

namespace {

QJsonObject zh(const QString& text) {
    return QJsonObject{{QStringLiteral("zh"), text}};
}

QString orDefault(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

QJsonArray signalArray(const QList<SignalSpec>& signals) {
    QJsonArray array;
    for (const SignalSpec& spec : signals)
        array.append(signal(spec));
    return array;
}

QJsonObject selectionDay(const SelectionDay& day) {
    return QJsonObject{{QStringLiteral("date"), day.date},
                       {QStringLiteral("focusSignalIds"), QJsonArray::fromStringList(day.focusSignalIds)},
                       {QStringLiteral("totalShown"), day.totalShown}};
}

} // namespace

SignalSpec spec(const QString& id, const QString& thread) {
    SignalSpec result;
    result.id = id;
    result.thread = thread;
    return result;
}

QJsonObject signal(const SignalSpec& spec) {
    const QJsonObject followTarget{
        {QStringLiteral("id"), spec.thread},
        {QStringLiteral("label"), zh(orDefault(spec.label, QStringLiteral("Label ") + spec.thread))},
        {QStringLiteral("scope"), zh(QStringLiteral("Scope of ") + spec.thread)},
        {QStringLiteral("url"),
         orDefault(spec.followUrl, QStringLiteral("https://example.com/thread/") + spec.thread)},
        {QStringLiteral("updateMode"), spec.updateMode}};
    const QJsonObject ingestion{{QStringLiteral("mode"), QStringLiteral("editorial")},
                                {QStringLiteral("adapter"), QStringLiteral("test")},
                                {QStringLiteral("evidenceClass"), QStringLiteral("attention-signal")}};
    return QJsonObject{
        {QStringLiteral("id"), spec.id},
        {QStringLiteral("state"), spec.state},
        {QStringLiteral("lane"), spec.lane},
        {QStringLiteral("observedAt"), spec.observedAt},
        {QStringLiteral("originalUrl"),
         orDefault(spec.originalUrl, QStringLiteral("https://example.com/") + spec.id)},
        {QStringLiteral("source"), zh(QStringLiteral("Source ") + spec.id)},
        {QStringLiteral("title"), zh(orDefault(spec.title, QStringLiteral("Title ") + spec.id))},
        {QStringLiteral("summary"), zh(QStringLiteral("Summary ") + spec.id)},
        {QStringLiteral("why"), zh(spec.why)},
        {QStringLiteral("caveat"), zh(QStringLiteral("Caveat"))},
        {QStringLiteral("timeline"), QJsonArray()},
        {QStringLiteral("followTarget"), followTarget},
        {QStringLiteral("ingestion"), ingestion}};
}

QByteArray pack(const QString& asOf, const QList<SignalSpec>& signals, const QList<SelectionDay>& history) {
    QJsonObject document{
        {QStringLiteral("schemaVersion"), QStringLiteral("zandrivel-public-information-pack-v6")},
        {QStringLiteral("asOf"), asOf},
        {QStringLiteral("checkedEntryCount"), 42},
        {QStringLiteral("signals"), signalArray(signals)}};
    if (!history.isEmpty()) {
        QJsonArray days;
        for (const SelectionDay& day : history)
            days.append(selectionDay(day));
        document.insert(QStringLiteral("selectionHistory"), days);
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QByteArray retired(const QList<SignalSpec>& signals) {
    return QJsonDocument(QJsonObject{{QStringLiteral("signals"), signalArray(signals)}})
        .toJson(QJsonDocument::Compact);
}

QByteArray paddedTo(QByteArray document, qint64 size) {
    return document + QByteArray(size - document.size(), ' ');
}

QByteArray notice(const QString& version, const QString& downloadHost) {
    const QString download =
        QStringLiteral("https://") + downloadHost + QStringLiteral("/download/zandrivel.zip");
    return QJsonDocument(QJsonObject{{QStringLiteral("schemaVersion"),
                                      QStringLiteral("zandrivel-information-app-version-v1")},
                                     {QStringLiteral("version"), version},
                                     {QStringLiteral("downloadUrl"), download},
                                     {QStringLiteral("sha256"), QStringLiteral("abc")}})
        .toJson();
}

} // namespace PackDocuments
