#pragma once

#include "records/SelectionDay.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Content pack and retired-list documents for tests, built from a few fields per signal.
namespace PackDocuments {

struct SignalSpec {
    QString id;
    // The follow-target id; signals that share it are versions of one thread.
    QString thread;
    QString observedAt = QStringLiteral("2026-09-01T08:00:00.000Z");
    QString lane = QStringLiteral("productRadar");
    QString state = QStringLiteral("new");
    QString updateMode = QStringLiteral("verified-change");
    // Empty: "https://example.com/<id>".
    QString originalUrl;
    // Empty: "https://example.com/thread/<thread>".
    QString followUrl;
    // Empty: "Title <id>".
    QString title;
    // Empty: "Label <thread>".
    QString label;
    QString why = QStringLiteral("Why it matters");
};

// A signal with every other field at its default.
SignalSpec spec(const QString& id, const QString& thread);

QJsonObject signal(const SignalSpec& spec);

// A pack document in the published schema; no "selectionHistory" key when `history` is empty.
QByteArray pack(const QString& asOf, const QList<SignalSpec>& signals,
                const QList<SelectionDay>& history = {});

// A retired-signal document.
QByteArray retired(const QList<SignalSpec>& signals);

// An application-version notice whose download lies on `downloadHost`.
QByteArray notice(const QString& version, const QString& downloadHost);

// Valid JSON to the last byte: the document followed by spaces up to `size` bytes.
QByteArray paddedTo(QByteArray document, qint64 size);

} // namespace PackDocuments
