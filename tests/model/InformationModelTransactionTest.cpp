#include "curation/InformationProjection.h"
#include "intake/InformationIntake.h"
#include "model/InformationModel.h"
#include "model/support/ModelTestPack.h"
#include "model/support/ModelTestSite.h"

#include <QtTest>

namespace {

const QString workspaceFile = QStringLiteral("workspace-v1.json");
const QString unkeepText = QStringLiteral("已从工作台移除，并停止继续更新。");
const QString verifiedText = QStringLiteral("已收下；后续实质变化会续到同一条脉络。");
const QString undoText = QStringLiteral("已撤销上一步操作。");
const QString storedText = QStringLiteral("已收下并安全保存在本机；这个来源尚未接入更新，不会冒充已经同步。");
const QString duplicateText = QStringLiteral("这项内容已经在已收下里，没有重复添加。");

const QDateTime noon = QDateTime(QDate(2026, 8, 30), QTime(12, 0), Qt::UTC);

SavedInformation entry(const QDateTime& at, const QString& note = {}) {
    return SavedInformation{at, QStringLiteral("reason"), note};
}

const QByteArray brokenWorkspaceFile("{ broken");

// A site with the test pack stored and, when given, a workspace file.
struct Fixture {
    ModelTestSite site;
    std::unique_ptr<InformationModel> model;

    explicit Fixture(const std::optional<InformationWorkspace>& stored = std::nullopt) {
        ModelTestPack::store(site);
        if (stored)
            (void)site.repository().save(*stored);
        model = site.model();
    }

    InformationSignal signal(const QString& id) const { return ModelTestPack::find(*model, id); }
    bool onDisk() const { return site.holdsOnDisk(*model); }

    // Puts a file that no longer loads in place, which is never written over; the repository's refusal.
    QString breakWorkspaceFile(const InformationWorkspace& workspace) {
        site.write(workspaceFile, brokenWorkspaceFile);
        const auto saved = site.repository().save(workspace);
        return saved ? QString() : saved.error().errorDescription();
    }
};

// The signals and the item an operation acts on.
struct Cast {
    InformationSignal kept;
    InformationSignal unkept;
    QString link; // a link of `unkept`'s thread, as a user would paste it
    QUuid item;
};

// A user operation; the hand-in's answer, nothing for the others.
using Operation = std::function<std::optional<bool>(InformationModel&, const Cast&)>;

template <typename Call> Operation operation(Call call) {
    return [call](InformationModel& model, const Cast& cast) -> std::optional<bool> {
        if constexpr (std::is_same_v<decltype(call(model, cast)), bool>)
            return call(model, cast);
        else {
            call(model, cast);
            return std::nullopt;
        }
    };
}

const QUuid storedItem = QUuid::fromString(QStringLiteral("8d3c7a4e-2f61-4b0a-9c55-1e7f0d2b6a93"));

// b kept, c put away, one handed-in item.
InformationWorkspace richWorkspace() {
    InformationWorkspace workspace;
    workspace.saved.insert(QStringLiteral("b"), entry(noon, QStringLiteral("kept note")));
    workspace.following = {QStringLiteral("thread:b")};
    workspace.hidden = {QStringLiteral("c@2026-09-01T08:00:00.000Z")};
    workspace.reducedLanes = {InformationLane::opportunity};
    workspace.customSources = {CustomInformationSource{storedItem, QStringLiteral("Harbour tides"), noon}};
    return workspace;
}

struct RichFixture : Fixture {
    RichFixture() : Fixture(richWorkspace()) {}
    Cast cast() const {
        return {signal(QStringLiteral("b")), signal(QStringLiteral("a2")),
                QStringLiteral("https://example.com/a1"), storedItem};
    }
};

void addOperation(const char* name, const Operation& run, const QString& receipt,
                  bool keepsUndoStep = false) {
    QTest::newRow(name) << run << receipt << keepsUndoStep;
}

// Every operation that saves and can be undone, with its receipt; with `all`, also the two that save
// without an undo step of their own (marking seen keeps an earlier one).
void operationRows(bool all) {
    QTest::addColumn<Operation>("run");
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<bool>("keepsUndoStep");
    addOperation("keep",
                 operation([](InformationModel& model, const Cast& cast) { model.toggleKeep(cast.unkept); }),
                 verifiedText);
    addOperation("un-keep",
                 operation([](InformationModel& model, const Cast& cast) { model.toggleKeep(cast.kept); }),
                 unkeepText);
    addOperation("remove kept",
                 operation([](InformationModel& model, const Cast& cast) { model.removeKept(cast.kept); }),
                 unkeepText);
    addOperation("see less", operation([](InformationModel& model, const Cast& cast) {
                     model.reduceSimilar(cast.unkept);
                 }),
                 QStringLiteral("已减少“产品雷达”并收起当前这条；重要变化仍会保留。"));
    addOperation("hand in a signal's link", operation([](InformationModel& model, const Cast& cast) {
                     return model.addSource(cast.link);
                 }),
                 verifiedText);
    addOperation("hand in a sentence", operation([](InformationModel& model, const Cast&) {
                     return model.addSource(QStringLiteral("Track the harbour release"));
                 }),
                 storedText);
    addOperation("remove a handed-in item",
                 operation([](InformationModel& model, const Cast& cast) { model.removeSource(cast.item); }),
                 QStringLiteral("已移除这条内容。"));
    addOperation("reset adjustments",
                 operation([](InformationModel& model, const Cast&) { model.resetPreferences(); }),
                 QStringLiteral("已重置内容调整。"));
    if (!all)
        return;
    addOperation("write a note", operation([](InformationModel& model, const Cast& cast) {
                     model.updateNote(cast.unkept.id, QStringLiteral("a note"));
                 }),
                 QString());
    addOperation("mark seen",
                 operation([](InformationModel& model, const Cast& cast) { model.markSeen(cast.unkept); }),
                 QString(), true);
}

// Runs the operation on a model without storage and checks that it was published, taken back and refused.
void expectRefusedWithoutStorage(InformationModel& model, const Operation& run, const Cast& cast) {
    model.clearErrorMessage();
    const InformationWorkspace before = model.workspace();
    QSignalSpy published(&model, &InformationModel::workspaceChanged);

    const std::optional<bool> answer = run(model, cast);

    QCOMPARE(model.errorMessage(), QStringLiteral("没有可用的本机存储；这次操作没有保存。"));
    QCOMPARE(model.workspace(), before);
    QCOMPARE(published.count(), 2);
    QCOMPARE(model.receipt(), std::nullopt);
    QVERIFY(!model.canUndo());
    QCOMPARE(model.surface(), InformationModel::Surface::today);
    QCOMPARE(answer.value_or(false), false);
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class InformationModelTransactionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepingAnswersByUpdateModeAndUndoes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("receipt");
        QTest::newRow("verified change") << QStringLiteral("a1") << verifiedText;
        QTest::newRow("snapshot baseline")
            << QStringLiteral("b") << QStringLiteral("已收下；完整核验后的变化会续到同一条脉络。");
        QTest::newRow("editorial watch")
            << QStringLiteral("c") << QStringLiteral("已收下；这个来源尚未接入自动更新，不会冒充已经同步。");
    }

    void keepingAnswersByUpdateModeAndUndoes() {
        QFETCH(QString, id);
        QFETCH(QString, receipt);
        Fixture fixture;
        QVERIFY(fixture.site.isReady());
        InformationModel& model = *fixture.model;
        const InformationSignal signal = fixture.signal(id);

        model.toggleKeep(signal);

        QCOMPARE(model.receipt(), receipt);
        QVERIFY(model.canUndo());
        QVERIFY(model.isKept(signal));
        QCOMPARE(model.workspace().saved.value(id).saveReason, signal.why);
        QCOMPARE(model.workspace().following, QStringList{signal.followTarget.id});
        QVERIFY(fixture.onDisk());

        model.undoLastAction();

        QCOMPARE(model.receipt(), undoText);
        QVERIFY(!model.canUndo());
        QCOMPARE(model.workspace(), InformationWorkspace());
        QVERIFY(fixture.onDisk());
    }

    void keepingAnotherVersionOfASavedThreadOnlyFollowsIt() {
        InformationWorkspace stored;
        stored.saved.insert(QStringLiteral("a1"), entry(noon));
        Fixture fixture(stored);
        InformationModel& model = *fixture.model;
        QVERIFY(!model.isKept(fixture.signal(QStringLiteral("a2"))));

        model.toggleKeep(fixture.signal(QStringLiteral("a2")));

        QCOMPARE(model.workspace().saved.keys(), QStringList{QStringLiteral("a1")});
        QCOMPARE(model.workspace().following, QStringList{QStringLiteral("thread:a")});
        QCOMPARE(model.receipt(), verifiedText);
        QVERIFY(fixture.onDisk());

        model.undoLastAction();
        QCOMPARE(fixture.site.workspaceOnDisk(), stored);
    }

    void unkeepingRemovesEveryVersionInThePackButNotRetiredOnes() {
        InformationWorkspace stored;
        stored.saved.insert(QStringLiteral("a0"), entry(noon));
        stored.saved.insert(QStringLiteral("a1"), entry(noon));
        stored.saved.insert(QStringLiteral("a2"), entry(noon.addSecs(60)));
        stored.saved.insert(QStringLiteral("b"), entry(noon));
        stored.following = {QStringLiteral("thread:b"), QStringLiteral("thread:a")};
        Fixture fixture(stored);
        InformationModel& model = *fixture.model;
        QVERIFY(model.isKept(fixture.signal(QStringLiteral("a1"))));

        model.toggleKeep(fixture.signal(QStringLiteral("a1")));

        QCOMPARE(model.receipt(), unkeepText);
        QCOMPARE(model.workspace().saved.keys(), (QStringList{QStringLiteral("a0"), QStringLiteral("b")}));
        QCOMPARE(model.workspace().following, QStringList{QStringLiteral("thread:b")});
        QVERIFY(fixture.onDisk());

        // Removing a thread that is not kept still answers and saves.
        model.removeKept(fixture.signal(QStringLiteral("c")));
        QCOMPARE(model.receipt(), unkeepText);
        QVERIFY(model.canUndo());
    }

    void savedEntryTakesTheLatestThenTheSmallerKey() {
        InformationWorkspace stored;
        stored.saved.insert(QStringLiteral("a2"), entry(noon, QStringLiteral("second")));
        stored.saved.insert(QStringLiteral("a1"), entry(noon, QStringLiteral("first")));
        stored.saved.insert(QStringLiteral("a0"), entry(noon.addDays(1), QStringLiteral("retired")));
        Fixture fixture(stored);
        InformationModel& model = *fixture.model;

        // The retired version does not count, however late.
        const auto tie = model.savedEntry(fixture.signal(QStringLiteral("a2")));
        QVERIFY(tie);
        QCOMPARE(tie->id, QStringLiteral("a1"));
        QCOMPARE(tie->value.note, QStringLiteral("first"));
        QCOMPARE(model.savedEntry(fixture.signal(QStringLiteral("b"))), std::nullopt);
        // Saved but not followed is not kept.
        QVERIFY(!model.isKept(fixture.signal(QStringLiteral("a1"))));
    }

    void savedEntryTieGoesToTheKeyFirstByCodePoint() {
        // U+FF01 comes before U+1F600, though its UTF-16 unit sorts after the surrogate pair.
        const QString fullWidth = QStringLiteral("v\uFF01");
        const QString emoji = QStringLiteral("v\U0001F600");
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.write(QStringLiteral("information-pack.json"),
                   PackDocuments::pack(ModelTestPack::asOf,
                                       {PackDocuments::spec(emoji, QStringLiteral("thread:v")),
                                        PackDocuments::spec(fullWidth, QStringLiteral("thread:v"))}));
        InformationWorkspace stored;
        stored.saved.insert(emoji, entry(noon));
        stored.saved.insert(fullWidth, entry(noon));
        QVERIFY(site.repository().save(stored));
        const auto model = site.model();

        const auto chosen = model->savedEntry(ModelTestPack::find(*model, emoji));

        QVERIFY(chosen);
        QCOMPARE(chosen->id, fullWidth);
    }

    void seeingLessTwiceStoresEachValueOnce() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        const InformationSignal signal = fixture.signal(QStringLiteral("b"));
        const QStringList before = [&] {
            QStringList ids;
            for (const InformationSignal& visible : model.visibleSignals())
                ids.append(visible.id);
            return ids;
        }();
        QVERIFY(before.contains(QStringLiteral("b")));

        for (int round = 0; round < 2; ++round) {
            model.reduceSimilar(signal);
            QCOMPARE(model.receipt(),
                     QStringLiteral("已减少“工作流与方法”并收起当前这条；重要变化仍会保留。"));
            QVERIFY(model.canUndo());
        }

        QCOMPARE(model.workspace().hidden, QStringList{InformationProjection::versionKey(signal)});
        QCOMPARE(model.workspace().reducedLanes, QList<InformationLane>{InformationLane::workflow});
        QVERIFY(fixture.onDisk());
        // The caches dropped with the workspace.
        for (const InformationSignal& visible : model.visibleSignals())
            QVERIFY(visible.id != QStringLiteral("b"));

        model.resetPreferences();
        QCOMPARE(model.receipt(), QStringLiteral("已重置内容调整。"));
        QVERIFY(model.workspace().hidden.isEmpty());
        QVERIFY(model.workspace().reducedLanes.isEmpty());
        QVERIFY(fixture.onDisk());
    }

    void handingInASignalsLinkKeepsItsThread_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("original link") << QStringLiteral("https://EXAMPLE.com/b#part");
        QTest::newRow("thread link") << QStringLiteral("https://example.com/thread/thread:b");
    }

    void handingInASignalsLinkKeepsItsThread() {
        QFETCH(QString, link);
        Fixture fixture;
        InformationModel& model = *fixture.model;

        QVERIFY(model.addSource(link));

        QCOMPARE(model.surface(), InformationModel::Surface::kept);
        QCOMPARE(model.receipt(), QStringLiteral("已收下；完整核验后的变化会续到同一条脉络。"));
        QVERIFY(model.isKept(fixture.signal(QStringLiteral("b"))));
        QVERIFY(model.canUndo());
        QVERIFY(fixture.onDisk());
        const QByteArray saved = fixture.site.read(workspaceFile);

        model.setSurface(InformationModel::Surface::today);
        QVERIFY(model.addSource(link));

        QCOMPARE(model.receipt(), QStringLiteral("“Label thread:b”已经在已收下里。"));
        QCOMPARE(model.surface(), InformationModel::Surface::kept);
        QVERIFY(!model.canUndo());
        QCOMPARE(fixture.site.read(workspaceFile), saved);
        QVERIFY(model.workspace().customSources.isEmpty());
    }

    void handingInASentenceStoresItOnce() {
        Fixture fixture;
        InformationModel& model = *fixture.model;

        QVERIFY(model.addSource(QStringLiteral("  Track the   Harbour\nrelease ")));

        QCOMPARE(model.receipt(), storedText);
        QCOMPARE(model.surface(), InformationModel::Surface::kept);
        QCOMPARE(model.workspace().customSources.size(), 1);
        QCOMPARE(model.workspace().customSources.first().input, QStringLiteral("Track the Harbour release"));
        QVERIFY(fixture.onDisk());

        QVERIFY(model.addSource(QStringLiteral("track the harbour release")));
        QCOMPARE(model.receipt(), duplicateText);
        QVERIFY(!model.canUndo());
        QCOMPARE(model.workspace().customSources.size(), 1);

        QVERIFY(model.addSource(QStringLiteral("Another one")));
        QCOMPARE(model.workspace().customSources.first().input, QStringLiteral("Another one"));
        const QUuid newest = model.workspace().customSources.first().id;

        model.removeSource(newest);
        QCOMPARE(model.receipt(), QStringLiteral("已移除这条内容。"));
        QCOMPARE(model.workspace().customSources.size(), 1);
        QVERIFY(fixture.onDisk());
        model.undoLastAction();
        QCOMPARE(model.workspace().customSources.first().id, newest);
        QVERIFY(fixture.onDisk());
    }

    void refusedHandInsKeepEverything_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QStringLiteral(" \n ")
                               << QStringLiteral("请粘贴一个链接，或写一句想持续更新的内容。");
        QTest::newRow("too long") << QString(501, u'长')
                                  << QStringLiteral("请缩短到 500 个字以内；只需说清想跟踪什么。");
        QTest::newRow("not https") << QStringLiteral("http://example.com/b")
                                   << QStringLiteral(
                                          "当前只接收公开 HTTPS 网页；内网、带账号或其他协议不会接入。");
    }

    void refusedHandInsKeepEverything() {
        QFETCH(QString, input);
        QFETCH(QString, message);
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.reduceSimilar(fixture.signal(QStringLiteral("c")));
        const InformationWorkspace before = model.workspace();
        const std::optional<QString> receipt = model.receipt();

        QVERIFY(!model.addSource(input));

        QCOMPARE(model.intakeErrorMessage(), message);
        QCOMPARE(model.workspace(), before);
        QVERIFY(model.canUndo());
        QCOMPARE(model.receipt(), receipt);
        QCOMPARE(model.surface(), InformationModel::Surface::today);

        // An accepted input clears the refusal.
        QVERIFY(model.addSource(QStringLiteral("Something to follow")));
        QCOMPARE(model.intakeErrorMessage(), std::nullopt);
    }

    void theHundredthItemIsTheLast() {
        InformationWorkspace stored;
        for (int index = 0; index < InformationIntake::maximumCustomSources; ++index)
            stored.customSources.append(
                CustomInformationSource{QUuid::createUuid(), QStringLiteral("item %1").arg(index), noon});
        Fixture fixture(stored);
        InformationModel& model = *fixture.model;
        model.reduceSimilar(fixture.signal(QStringLiteral("c")));
        const QByteArray saved = fixture.site.read(workspaceFile);

        QVERIFY(!model.addSource(QStringLiteral("one more")));
        QCOMPARE(model.intakeErrorMessage(),
                 QStringLiteral("当前设备已收下 100 项自定义内容；先移除不再需要的一项再添加。"));
        QCOMPARE(model.workspace().customSources.size(), 100);
        QVERIFY(model.canUndo());
        QCOMPARE(fixture.site.read(workspaceFile), saved);

        QVERIFY(model.addSource(QStringLiteral("ITEM 7")));
        QCOMPARE(model.receipt(), duplicateText);
        QCOMPARE(model.intakeErrorMessage(), std::nullopt);
        QVERIFY(!model.canUndo());
    }

    void writingANoteKeepsTheThreadWithoutUndo() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.reduceSimilar(fixture.signal(QStringLiteral("c")));
        const std::optional<QString> receipt = model.receipt();
        QVERIFY(model.canUndo());

        model.updateNote(QStringLiteral("a2"), QStringLiteral("  my note "));

        QVERIFY(!model.canUndo());
        QCOMPARE(model.receipt(), receipt);
        QCOMPARE(model.workspace().saved.value(QStringLiteral("a2")).note, QStringLiteral("  my note "));
        QCOMPARE(model.workspace().saved.value(QStringLiteral("a2")).saveReason, QStringLiteral("Why a2"));
        QVERIFY(model.isKept(fixture.signal(QStringLiteral("a1"))));
        QVERIFY(fixture.onDisk());

        // A note on another version goes to the thread's latest entry.
        model.updateNote(QStringLiteral("a1"), QStringLiteral("changed"));
        QCOMPARE(model.workspace().saved.keys(), QStringList{QStringLiteral("a2")});
        QCOMPARE(model.workspace().saved.value(QStringLiteral("a2")).note, QStringLiteral("changed"));
        QVERIFY(fixture.onDisk());
    }

    void noteOnAnUnknownSignalSavesNothingButDropsTheUndoStep() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.reduceSimilar(fixture.signal(QStringLiteral("c")));
        const QByteArray saved = fixture.site.read(workspaceFile);

        model.updateNote(QStringLiteral("a0"), QStringLiteral("retired signals are not in the pack"));

        QVERIFY(!model.canUndo());
        QCOMPARE(fixture.site.read(workspaceFile), saved);
    }

    void undoAndDismissal() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.undoLastAction();
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(!fixture.site.exists(workspaceFile));

        model.toggleKeep(fixture.signal(QStringLiteral("b")));
        const QByteArray saved = fixture.site.read(workspaceFile);
        model.dismissReceipt();
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(!model.canUndo());
        model.undoLastAction();
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(model.isKept(fixture.signal(QStringLiteral("b"))));
        QCOMPARE(fixture.site.read(workspaceFile), saved);
    }

    void markingSeenSavesOnceAndKeepsTheUndoStep() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.toggleKeep(fixture.signal(QStringLiteral("b")));
        QVERIFY(model.receipt());

        model.markSeen(fixture.signal(QStringLiteral("a1")));

        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(model.canUndo());
        QCOMPARE(model.workspace().seenTargets, QStringList{QStringLiteral("thread:a")});
        QVERIFY(fixture.onDisk());

        model.reduceSimilar(fixture.signal(QStringLiteral("c")));
        const QByteArray saved = fixture.site.read(workspaceFile);
        model.markSeen(fixture.signal(QStringLiteral("a2")));
        QVERIFY(model.receipt());
        QCOMPARE(fixture.site.read(workspaceFile), saved);
    }

    void failedSaveRestoresThePreviousWorkspace() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.toggleKeep(fixture.signal(QStringLiteral("b")));
        QVERIFY(model.canUndo());
        const InformationWorkspace before = model.workspace();
        const QString refusal = fixture.breakWorkspaceFile(before);
        QVERIFY(!refusal.isEmpty());
        QSignalSpy published(&model, &InformationModel::workspaceChanged);

        model.toggleKeep(fixture.signal(QStringLiteral("c")));

        QCOMPARE(model.workspace(), before);
        QCOMPARE(published.count(), 2);
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(!model.canUndo());
        QCOMPARE(model.errorMessage(), QStringLiteral("没有保存这次操作：") + refusal);
        QCOMPARE(fixture.site.read(workspaceFile), brokenWorkspaceFile);

        // A later success does not clear the alert.
        QVERIFY(QFile::remove(fixture.site.path(workspaceFile)));
        model.toggleKeep(fixture.signal(QStringLiteral("c")));
        QVERIFY(model.isKept(fixture.signal(QStringLiteral("c"))));
        QVERIFY(model.errorMessage());
        QVERIFY(fixture.onDisk());
    }

    void everyUndoableOperationUndoesOnDisk_data() { operationRows(false); }

    void everyUndoableOperationUndoesOnDisk() {
        QFETCH(Operation, run);
        QFETCH(QString, receipt);
        RichFixture fixture;
        QVERIFY(fixture.site.isReady());
        InformationModel& model = *fixture.model;
        const InformationWorkspace before = model.workspace();
        QCOMPARE(before, richWorkspace());

        QCOMPARE(run(model, fixture.cast()).value_or(true), true);

        QCOMPARE(model.receipt(), receipt);
        QVERIFY(model.canUndo());
        QVERIFY(model.workspace() != before);
        QVERIFY(fixture.onDisk());

        model.undoLastAction();

        QCOMPARE(model.receipt(), undoText);
        QVERIFY(!model.canUndo());
        QCOMPARE(model.workspace(), before);
        QCOMPARE(fixture.site.workspaceOnDisk(), before);
    }

    void everyOperationRestoresTheWorkspaceWhenTheSaveFails_data() { operationRows(true); }

    void everyOperationRestoresTheWorkspaceWhenTheSaveFails() {
        QFETCH(Operation, run);
        QFETCH(bool, keepsUndoStep);
        RichFixture fixture;
        QVERIFY(fixture.site.isReady());
        InformationModel& model = *fixture.model;
        model.toggleKeep(fixture.signal(QStringLiteral("c")));
        QVERIFY(model.canUndo());
        const InformationWorkspace before = model.workspace();
        const QString refusal = fixture.breakWorkspaceFile(before);
        QVERIFY(!refusal.isEmpty());
        QSignalSpy published(&model, &InformationModel::workspaceChanged);

        const std::optional<bool> answer = run(model, fixture.cast());

        QCOMPARE(answer.value_or(false), false);
        QCOMPARE(model.workspace(), before);
        QCOMPARE(published.count(), 2);
        QCOMPARE(model.receipt(), std::nullopt);
        QCOMPARE(model.canUndo(), keepsUndoStep);
        QCOMPARE(model.errorMessage(), QStringLiteral("没有保存这次操作：") + refusal);
        QCOMPARE(model.surface(), InformationModel::Surface::today);
        QCOMPARE(fixture.site.read(workspaceFile), brokenWorkspaceFile);
    }

    void everyOperationIsRefusedWithoutStorage_data() { operationRows(true); }

    void everyOperationIsRefusedWithoutStorage() {
        QFETCH(Operation, run);
        ModelTestSite site;
        QVERIFY(site.isReady());

        // No application folder: the built-in pack, no workspace file anywhere.
        InformationModelEnvironment environment = site.environment();
        environment.applicationFolder.reset();
        InformationModel homeless(environment);
        const QList<InformationSignal>& seed = homeless.signals();
        const auto linked = std::find_if(seed.cbegin(), seed.cend(), [](const InformationSignal& signal) {
            const auto intake = InformationIntake::normalize(signal.originalURL);
            return intake && intake->kind == NormalizedInformationIntake::Kind::url;
        });
        QVERIFY(linked != seed.cend());
        const auto other = std::find_if(seed.cbegin(), seed.cend(), [&](const InformationSignal& signal) {
            return signal.followTarget.id != linked->followTarget.id;
        });
        QVERIFY(other != seed.cend());
        expectRefusedWithoutStorage(homeless, run, Cast{*other, *linked, linked->originalURL, QUuid()});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!QFile::exists(site.folder()));

        // A workspace file that did not load at start-up.
        ModelTestPack::store(site);
        const QByteArray unreadable(R"({"version": 9})");
        site.write(workspaceFile, unreadable);
        const auto model = site.model();
        const Cast cast{ModelTestPack::find(*model, QStringLiteral("b")),
                        ModelTestPack::find(*model, QStringLiteral("a2")),
                        QStringLiteral("https://example.com/a1"), storedItem};
        expectRefusedWithoutStorage(*model, run, cast);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(site.read(workspaceFile), unreadable);
    }

    void failedUndoKeepsTheStep() {
        Fixture fixture;
        InformationModel& model = *fixture.model;
        model.toggleKeep(fixture.signal(QStringLiteral("b")));
        fixture.site.write(workspaceFile, brokenWorkspaceFile);

        model.undoLastAction();

        QVERIFY(model.canUndo());
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(model.isKept(fixture.signal(QStringLiteral("b"))));
    }
};

QTEST_GUILESS_MAIN(InformationModelTransactionTest)
#include "InformationModelTransactionTest.moc"
