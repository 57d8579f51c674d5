#include "support/StoredHome.h"

#include "storage/InformationWorkspaceRepository.h"
#include "support/FullSizePack.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace StoredHome {

InformationWorkspace largeWorkspace() {
    InformationWorkspace workspace;
    const QDateTime savedAt = QDateTime::fromString(QStringLiteral("2026-08-20T08:00:00Z"), Qt::ISODate);
    const QString note =
        QStringLiteral("这条值得持续跟踪：先看下一次版本变化，再决定是否写进周报。").repeated(4);
    for (const InformationSignal& signal : FullSizePack::snapshot().signals) {
        workspace.saved.insert(signal.id, SavedInformation{savedAt, signal.why, note});
        workspace.following.append(signal.followTarget.id);
        workspace.seenTargets.append(signal.followTarget.id);
    }
    for (int index = 0; index < 1000; ++index)
        workspace.hidden.append(QStringLiteral("retired-%1@2026-08-01T00:00:00Z").arg(index));
    workspace.reducedLanes = {InformationLane::opportunity, InformationLane::workflow,
                              InformationLane::founderStory};
    for (int index = 0; index < 100; ++index) {
        workspace.customSources.append(
            {QUuid::createUuid(), QStringLiteral("https://example.org/watch/%1").arg(index), savedAt});
    }
    workspace.normalize();
    return workspace;
}

bool prepare(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    QFile pack(folder + QStringLiteral("/information-pack.json"));
    if (!pack.open(QIODevice::WriteOnly) || pack.write(FullSizePack::newerThanBuiltIn()) < 0)
        return false;
    pack.close();
    const InformationWorkspaceRepository repository(folder + u'/' +
                                                    InformationWorkspaceRepository::fileName.toString());
    return bool(repository.save(largeWorkspace()));
}

} // namespace StoredHome
