#include "curation/InformationProjection.h"
#include "intake/InformationIntake.h"
#include "model/InformationModel.h"
#include "support/PlainTextOrder.h"

#include <QDateTime>
#include <algorithm>

namespace {

const QString& noStorageMessage() {
    static const QString text = QStringLiteral("没有可用的本机存储；这次操作没有保存。");
    return text;
}

QString unkeepReceipt() {
    return QStringLiteral("已从工作台移除，并停止继续更新。");
}

// The workspace's id lists are sets kept in the order of insertion.
template <typename T> void appendUnlessPresent(QList<T>& list, const T& value) {
    if (!list.contains(value))
        list.append(value);
}

} // namespace

// --- Workspace operations ---

std::optional<InformationModel::SavedEntry>
InformationModel::savedEntry(const InformationSignal& signal) const {
    if (m_workspace.saved.isEmpty())
        return std::nullopt;
    std::optional<SavedEntryRef> chosen;
    for (const QString& id : threadSignalIds(signal)) {
        const auto entry = m_workspace.saved.constFind(id);
        if (entry != m_workspace.saved.cend() && (!chosen || isLaterEntry(entry, *chosen)))
            chosen = entry;
    }
    if (!chosen)
        return std::nullopt;
    return SavedEntry{chosen->key(), chosen->value()};
}

QList<InformationModel::SavedEntryRef> InformationModel::savedEntriesByThread() const {
    const SignalLookup& lookup = signalLookup();
    const SavedEntryRef none = m_workspace.saved.cend();
    QList<SavedEntryRef> chosen(lookup.threadCount(), none);
    for (auto entry = m_workspace.saved.cbegin(); entry != m_workspace.saved.cend(); ++entry) {
        // An id belongs to the thread of its first signal, as in threadSignalIds.
        const SignalLookup::Signals& carriers = lookup.withId(entry.key());
        if (carriers.isEmpty())
            continue;
        SavedEntryRef& best = chosen[lookup.threadNumberOf(carriers.first())];
        if (best == none || isLaterEntry(entry, best))
            best = entry;
    }
    return chosen;
}

bool InformationModel::isLaterEntry(SavedEntryRef candidate, SavedEntryRef chosen) {
    return candidate->savedAt > chosen->savedAt ||
           (candidate->savedAt == chosen->savedAt && PlainTextOrder::less(candidate.key(), chosen.key()));
}

bool InformationModel::isKept(const InformationSignal& signal) const {
    return m_workspace.following.contains(signal.followTarget.id) && savedEntry(signal).has_value();
}

const QStringList& InformationModel::threadSignalIds(const InformationSignal& signal) const {
    static const QStringList none;
    const SignalLookup& lookup = signalLookup();
    const qsizetype thread = lookup.threadNumber(signal.followTarget.id);
    return thread < 0 ? none : lookup.idsOfThread(thread);
}

InformationModel::Mutation InformationModel::unkeepMutation(const InformationSignal& signal) const {
    return [ids = threadSignalIds(signal), target = signal.followTarget.id](InformationWorkspace& workspace) {
        for (const QString& id : ids)
            workspace.saved.remove(id);
        workspace.following.removeAll(target);
    };
}

InformationModel::Mutation InformationModel::keepMutation(const InformationSignal& signal) const {
    if (savedEntry(signal)) {
        return [target = signal.followTarget.id](InformationWorkspace& workspace) {
            appendUnlessPresent(workspace.following, target);
        };
    }
    return [signal](InformationWorkspace& workspace) {
        workspace.setKept(true, signal, QDateTime::currentDateTimeUtc());
    };
}

QString InformationModel::keepReceipt(const InformationSignal& signal) {
    switch (signal.followTarget.updateMode) {
    case InformationFollowUpdateMode::verifiedChange:
        return QStringLiteral("已收下；后续实质变化会续到同一条脉络。");
    case InformationFollowUpdateMode::snapshotBaseline:
        return QStringLiteral("已收下；完整核验后的变化会续到同一条脉络。");
    case InformationFollowUpdateMode::editorialWatch:
        return QStringLiteral("已收下；这个来源尚未接入自动更新，不会冒充已经同步。");
    }
    return {};
}

QString InformationModel::intakeMessage(InformationIntakeFailure failure) {
    switch (failure) {
    case InformationIntakeFailure::empty:
        return QStringLiteral("请粘贴一个链接，或写一句想持续更新的内容。");
    case InformationIntakeFailure::tooLong:
        return QStringLiteral("请缩短到 ") + QString::number(InformationIntake::maximumInputLength) +
               QStringLiteral(" 个字以内；只需说清想跟踪什么。");
    case InformationIntakeFailure::unsupportedURL:
        return QStringLiteral("当前只接收公开 HTTPS 网页；内网、带账号或其他协议不会接入。");
    }
    return {};
}

void InformationModel::dropUndoStep() {
    m_undoWorkspace.reset();
    setCanUndo(false);
}

bool InformationModel::transact(const Mutation& mutation) {
    const InformationWorkspace previous = m_workspace;
    InformationWorkspace working = m_workspace;
    mutation(working);
    setWorkspace(working);
    if (!m_repository) {
        setWorkspace(previous);
        setReceipt(std::nullopt);
        setErrorMessage(noStorageMessage());
        return false;
    }
    const Status<InformationRepositoryError> saved = m_repository->save(m_workspace);
    if (!saved) {
        setWorkspace(previous);
        setReceipt(std::nullopt);
        setErrorMessage(QStringLiteral("没有保存这次操作：") + saved.error().errorDescription());
        return false;
    }
    return true;
}

bool InformationModel::transactUndoable(const QString& receipt, const Mutation& mutation) {
    const InformationWorkspace previous = m_workspace;
    const bool saved = transact([this, &receipt, &mutation](InformationWorkspace& workspace) {
        mutation(workspace);
        setReceipt(receipt);
    });
    if (saved) {
        m_undoWorkspace = previous;
        setCanUndo(true);
    }
    return saved;
}

void InformationModel::toggleKeep(const InformationSignal& signal) {
    dropUndoStep();
    if (isKept(signal)) {
        transactUndoable(unkeepReceipt(), unkeepMutation(signal));
        return;
    }
    transactUndoable(keepReceipt(signal), keepMutation(signal));
}

void InformationModel::removeKept(const InformationSignal& signal) {
    dropUndoStep();
    transactUndoable(unkeepReceipt(), unkeepMutation(signal));
}

void InformationModel::reduceSimilar(const InformationSignal& signal) {
    dropUndoStep();
    const QString receipt = QStringLiteral("已减少“") + displayName(signal.lane) +
                            QStringLiteral("”并收起当前这条；重要变化仍会保留。");
    transactUndoable(receipt, [key = InformationProjection::versionKey(signal),
                               lane = signal.lane](InformationWorkspace& workspace) {
        appendUnlessPresent(workspace.hidden, key);
        appendUnlessPresent(workspace.reducedLanes, lane);
    });
}

bool InformationModel::addSource(const QString& text) {
    const auto intake = InformationIntake::normalize(text);
    if (!intake) {
        setIntakeErrorMessage(intakeMessage(intake.error()));
        return false;
    }
    setIntakeErrorMessage(std::nullopt);

    if (intake->kind == NormalizedInformationIntake::Kind::url) {
        for (const InformationSignal& signal : m_signals) {
            bool matches = false;
            for (const QString& candidate : {signal.followTarget.url, signal.originalURL}) {
                const auto normalized = InformationIntake::normalize(candidate);
                if (normalized && normalized->kind == NormalizedInformationIntake::Kind::url &&
                    normalized->identity == intake->identity) {
                    matches = true;
                    break;
                }
            }
            if (!matches)
                continue;
            dropUndoStep();
            if (isKept(signal)) {
                setSurface(Surface::kept);
                setReceipt(QStringLiteral("“") + signal.followTarget.label +
                           QStringLiteral("”已经在已收下里。"));
                return true;
            }
            const bool saved = transactUndoable(keepReceipt(signal), keepMutation(signal));
            if (saved)
                setSurface(Surface::kept);
            return saved;
        }
    }

    if (InformationIntake::contains(intake.value(), m_workspace.customSources)) {
        dropUndoStep();
        setSurface(Surface::kept);
        setReceipt(QStringLiteral("这项内容已经在已收下里，没有重复添加。"));
        return true;
    }

    if (m_workspace.customSources.size() < InformationIntake::maximumCustomSources) {
        dropUndoStep();
        const CustomInformationSource source{QUuid::createUuid(), intake->value,
                                             QDateTime::currentDateTimeUtc()};
        const bool saved = transactUndoable(
            QStringLiteral("已收下并安全保存在本机；这个来源尚未接入更新，不会冒充已经同步。"),
            [source](InformationWorkspace& workspace) { workspace.customSources.prepend(source); });
        if (saved)
            setSurface(Surface::kept);
        return saved;
    }

    setIntakeErrorMessage(QStringLiteral("当前设备已收下 ") +
                          QString::number(InformationIntake::maximumCustomSources) +
                          QStringLiteral(" 项自定义内容；先移除不再需要的一项再添加。"));
    return false;
}

void InformationModel::removeSource(const QUuid& id) {
    dropUndoStep();
    transactUndoable(QStringLiteral("已移除这条内容。"), [id](InformationWorkspace& workspace) {
        workspace.customSources.removeIf(
            [&id](const CustomInformationSource& source) { return source.id == id; });
    });
}

void InformationModel::updateNote(const QString& signalID, const QString& note) {
    dropUndoStep();
    const auto signal =
        std::find_if(m_signals.cbegin(), m_signals.cend(),
                     [&signalID](const InformationSignal& candidate) { return candidate.id == signalID; });
    if (signal == m_signals.cend())
        return;
    const std::optional<SavedEntry> entry = savedEntry(*signal);
    transact([signal = *signal, key = entry ? entry->id : signalID, hasEntry = entry.has_value(),
              &note](InformationWorkspace& workspace) {
        if (!hasEntry)
            workspace.setKept(true, signal, QDateTime::currentDateTimeUtc());
        appendUnlessPresent(workspace.following, signal.followTarget.id);
        const auto saved = workspace.saved.find(key);
        if (saved != workspace.saved.end())
            saved->note = note;
    });
}

void InformationModel::resetPreferences() {
    dropUndoStep();
    transactUndoable(QStringLiteral("已重置内容调整。"), [](InformationWorkspace& workspace) {
        workspace.hidden.clear();
        workspace.reducedLanes.clear();
    });
}

void InformationModel::undoLastAction() {
    if (!m_undoWorkspace)
        return;
    const InformationWorkspace restored = *m_undoWorkspace;
    const bool saved = transact([this, &restored](InformationWorkspace& workspace) {
        workspace = restored;
        setReceipt(QStringLiteral("已撤销上一步操作。"));
    });
    if (saved)
        dropUndoStep();
}

void InformationModel::dismissReceipt() {
    setReceipt(std::nullopt);
    dropUndoStep();
}

void InformationModel::markSeen(const InformationSignal& signal) {
    if (m_workspace.hasSeen(signal))
        return;
    transact([this, &signal](InformationWorkspace& workspace) {
        workspace.markSeen(signal);
        setReceipt(std::nullopt);
    });
}
