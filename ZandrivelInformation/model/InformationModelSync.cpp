#include "model/InformationModel.h"
#include "pack/InformationPackSync.h"
#include "storage/InformationPackStorage.h"

#include <QCoreApplication>
#include <utility>

namespace {

QString syncFailedNote() {
    return QStringLiteral("同步失败，继续使用当前内容");
}

QString asOfDay(const QString& asOf) {
    return asOf.left(10);
}

QString upToDateNote(qsizetype count, const QString& asOf) {
    return QStringLiteral("已是最新（") + QString::number(count) + QStringLiteral(" 条，") + asOfDay(asOf) +
           QStringLiteral("）");
}

QString syncedNote(qsizetype count, const QString& asOf) {
    return QStringLiteral("已同步 ") + QString::number(count) + QStringLiteral(" 条 · ") + asOfDay(asOf);
}

} // namespace

// --- Downloads ---

void InformationModel::refreshPackFromSite() {
    if (m_isSyncingPack)
        return;
    setIsSyncingPack(true);
    setPackSyncNote(std::nullopt);
    m_downloader->get(
        m_environment.packURL(), InformationPackSync::maximumPackBytes,
        [this](Result<QByteArray, InformationDownloader::Failure> body) { packDownloaded(std::move(body)); });
}

void InformationModel::packDownloaded(Result<QByteArray, InformationDownloader::Failure> body) {
    if (!body) {
        failSync();
        return;
    }
    auto snapshot = InformationPackSync::parse(body.value());
    if (!snapshot) {
        failSync();
        return;
    }
    if (!snapshot->isNewer(m_packAsOf)) {
        setPackSyncNote(upToDateNote(snapshot->signals.size(), snapshot->asOf));
        setIsSyncingPack(false);
        return;
    }
    const std::optional<QString>& folder = m_environment.applicationFolder;
    if (!folder) {
        // Applied for this run only.
        applySnapshot(snapshot.value());
        return;
    }
    if (!InformationPackSync::saveSnapshot(body.value(), *folder)) {
        failSync();
        return;
    }
    m_pendingSnapshot = std::move(snapshot).value();
    m_downloader->get(m_environment.retiredSignalsURL(), maximumRetiredSignalsBytes,
                      [this](Result<QByteArray, InformationDownloader::Failure> retired) {
                          retiredSignalsDownloaded(std::move(retired));
                      });
}

void InformationModel::retiredSignalsDownloaded(Result<QByteArray, InformationDownloader::Failure> body) {
    // Only a list that decodes replaces the stored one and the one in use: a truncated answer would lose
    // older days' signals.
    if (body && InformationPackSync::parseRetiredSignals(body.value())) {
        const QString folder = m_environment.applicationFolder.value_or(QString());
        (void)InformationPackSync::saveRetiredSignals(body.value(), folder);
        // Whatever is stored now: the new list, or the older one when the write failed.
        if (const auto retired = InformationPackSync::loadRetiredSignals(folder))
            setRetiredSignals(*retired);
    }
    const InformationPackSync::Snapshot snapshot = *std::exchange(m_pendingSnapshot, std::nullopt);
    applySnapshot(snapshot);
}

void InformationModel::applySnapshot(const InformationPackSync::Snapshot& snapshot) {
    setSignals(snapshot.signals);
    setSelectionDays(snapshot.selectionDays.isEmpty() ? m_selectionDays : snapshot.selectionDays);
    setPackAsOf(snapshot.asOf);
    setPackSyncNote(syncedNote(snapshot.signals.size(), snapshot.asOf));
    setIsSyncingPack(false);
}

void InformationModel::failSync() {
    setPackSyncNote(syncFailedNote());
    setIsSyncingPack(false);
}

void InformationModel::probeAppUpdateOnce() {
    if (m_updateProbeRan)
        return;
    m_updateProbeRan = true;
    const QString currentVersion = QCoreApplication::applicationVersion();
    if (currentVersion.isEmpty()) {
        Q_EMIT updateProbeFinished();
        return;
    }
    m_downloader->get(
        m_environment.updateNoticeURL(), maximumUpdateNoticeBytes,
        [this, currentVersion](Result<QByteArray, InformationDownloader::Failure> body) {
            if (body) {
                const auto notice =
                    InformationUpdateNotice::parse(body.value(), site().host(QUrl::FullyEncoded));
                if (notice && InformationUpdateNotice::isNewer(notice->version(), currentVersion))
                    setAvailableUpdate(notice.value());
            }
            Q_EMIT updateProbeFinished();
        });
}
