#pragma once

#include "records/CustomInformationSource.h"
#include "records/InformationLane.h"
#include "records/InformationSignal.h"
#include "records/SavedInformation.h"
#include "support/JsonNode.h"
#include "support/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Everything the user decided, as one value. The state model changes a copy and replaces the whole.
class InformationWorkspace {
public:
    static constexpr qint64 currentVersion = 3;
    static constexpr qsizetype seenTargetsLimit = 300;

    qint64 version = currentVersion;
    QMap<QString, SavedInformation> saved;
    QStringList following;
    QStringList hidden;
    QList<InformationLane> reducedLanes;
    QList<CustomInformationSource> customSources;
    QStringList seenTargets;

    // A fresh workspace: the current version, every collection empty.
    InformationWorkspace() = default;
    // Takes the lists normalised; version, saved and customSources unchanged.
    InformationWorkspace(qint64 version, QMap<QString, SavedInformation> saved, QStringList following,
                         QStringList hidden, QList<InformationLane> reducedLanes,
                         QList<CustomInformationSource> customSources, QStringList seenTargets);

    // De-duplicates the four lists, first occurrence kept, then keeps the newest 300 seen threads.
    void normalize();

    bool hasSeen(const InformationSignal& signal) const;
    void markSeen(const InformationSignal& signal);
    bool keeps(const InformationSignal& signal) const;
    void setKept(bool kept, const InformationSignal& signal, const QDateTime& at);

    // The JSON form: all seven keys, values as they stand.
    QJsonObject toJson() const;
    // Lenient at the top level, strict inside entries; the error is a short English description.
    static Result<InformationWorkspace, QString> fromJson(JsonNode json);

    friend bool operator==(const InformationWorkspace&, const InformationWorkspace&) = default;

private:
    template <typename T> static QList<T> unique(const QList<T>& list);
};
