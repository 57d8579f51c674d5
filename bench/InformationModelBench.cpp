// Times the state model with a stored full-size pack and a large workspace: start-up (pack, retired list and
// workspace read from disk), a keep transaction with its save, each query right after the caches dropped,
// and the first kept queries of a fresh model.
#include "model/InformationModel.h"
#include "storage/InformationPackStorage.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/FullSizePack.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int runs = 51;
// Each of these runs starts a model of its own.
constexpr int coldRuns = 11;

struct Figures {
    double best = 0;
    double median = 0;
    double worst = 0;
};

Figures figures(std::vector<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return {double(nanoseconds.front()) / 1e6, double(nanoseconds[nanoseconds.size() / 2]) / 1e6,
            double(nanoseconds.back()) / 1e6};
}

void print(const char* what, const Figures& measured, double targetMs) {
    if (targetMs > 0)
        std::printf("%-36s min %7.3f  median %7.3f  max %7.3f ms  (target under %.0f ms)\n", what,
                    measured.best, measured.median, measured.worst, targetMs);
    else
        std::printf("%-36s min %7.3f  median %7.3f  max %7.3f ms  (for reference)\n", what, measured.best,
                    measured.median, measured.worst);
}

template <typename Work> Figures repeat(Work&& work) {
    std::vector<qint64> measured;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        measured.push_back(timer.nsecsElapsed());
    }
    return figures(measured);
}

// The full-size pack with a later as-of time, so that start-up prefers it to the built-in one.
QByteArray newerFullSizePack() {
    QByteArray bytes = FullSizePack::bytes();
    const QByteArray asOf = FullSizePack::snapshot().asOf.toUtf8();
    QByteArray later = asOf;
    later[9] = char(later[9] + 1);
    return bytes.replace("\"asOf\":\"" + asOf + '"', "\"asOf\":\"" + later + '"');
}

QByteArray retiredList(const QList<InformationSignal>& signals) {
    // The pack's own document shape for a hundred of its signals, under other ids.
    const QJsonArray all =
        QJsonDocument::fromJson(FullSizePack::bytes()).object().value(u"signals").toArray();
    QJsonArray retired;
    for (qsizetype index = 0; index < std::min<qsizetype>(100, signals.size()); ++index) {
        QJsonObject signal = all.at(index).toObject();
        signal.insert(QStringLiteral("id"), signal.value(u"id").toString() + QStringLiteral("-retired"));
        retired.append(signal);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("signals"), retired}}).toJson(QJsonDocument::Compact);
}

// Three hundred kept threads with notes, two hundred hidden versions, a hundred handed-in items, three
// hundred seen threads.
InformationWorkspace largeWorkspace(const QList<InformationSignal>& signals) {
    InformationWorkspace workspace;
    const QDateTime start(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    for (qsizetype index = 0; index < signals.size() && workspace.saved.size() < 300; index += 1) {
        const InformationSignal& signal = signals[index];
        if (index % 5 == 4)
            continue;
        workspace.saved.insert(
            signal.id, SavedInformation{start.addSecs(index * 600), signal.why,
                                        QStringLiteral("笔记 %1：继续观察价格与版本变化").arg(index)});
        workspace.following.append(signal.followTarget.id);
    }
    for (qsizetype index = 0; index < signals.size() && workspace.hidden.size() < 200; index += 2)
        workspace.hidden.append(signals[index].id + u'@' + signals[index].observedAt);
    workspace.reducedLanes = {InformationLane::opportunity, InformationLane::founderStory,
                              InformationLane::workflow};
    for (int index = 0; index < 100; ++index)
        workspace.customSources.append(CustomInformationSource{
            QUuid::createUuid(), QStringLiteral("https://example.com/watch/%1").arg(index),
            start.addDays(index % 60)});
    for (qsizetype index = 0; index < signals.size() && workspace.seenTargets.size() < 300; ++index)
        workspace.seenTargets.append(signals[index].followTarget.id);
    workspace.normalize();
    return workspace;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

template <typename Work> qint64 time(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTemporaryDir directory;
    const QString folder = directory.path() + QStringLiteral("/Zandrivel/Information");
    if (!directory.isValid() || !QDir().mkpath(folder))
        return 1;

    const QByteArray pack = newerFullSizePack();
    const QList<InformationSignal>& signals = FullSizePack::snapshot().signals;
    const InformationWorkspace workspace = largeWorkspace(signals);
    writeFile(folder + QStringLiteral("/information-pack.json"), pack);
    writeFile(folder + QStringLiteral("/retired-signals.json"), retiredList(signals));
    const InformationWorkspaceRepository repository(folder + QStringLiteral("/workspace-v1.json"));
    if (!repository.save(workspace))
        return 1;
    const QByteArray workspaceFile = [&] {
        QFile file(repository.fileURL);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    InformationModelEnvironment environment;
    environment.applicationFolder = folder;
    environment.siteOrigin = QUrl(QStringLiteral("http://127.0.0.1:9"));

    std::printf("pack: %lld bytes, %lld signals, %lld selection days\n", qlonglong(pack.size()),
                qlonglong(signals.size()), qlonglong(FullSizePack::snapshot().selectionDays.size()));
    std::printf(
        "workspace: %lld saved, %lld followed, %lld hidden, %lld handed in, %lld seen; file %lld bytes\n",
        qlonglong(workspace.saved.size()), qlonglong(workspace.following.size()),
        qlonglong(workspace.hidden.size()), qlonglong(workspace.customSources.size()),
        qlonglong(workspace.seenTargets.size()), qlonglong(workspaceFile.size()));
    std::printf("%d runs each\n", runs);

    std::vector<qint64> startUps;
    std::unique_ptr<InformationModel> model;
    for (int run = 0; run < runs; ++run) {
        model.reset();
        startUps.push_back(time([&] { model = std::make_unique<InformationModel>(environment); }));
    }
    if (model->packAsOf() == FullSizePack::snapshot().asOf || model->workspace().saved.size() != 300 ||
        model->errorMessage())
        return 1;
    print("start-up", figures(startUps), 30);
    print("  of which the stored pack's read",
          repeat([&] { (void)InformationPackSync::loadSnapshot(folder); }), 0);
    print("  of which the retired list's read",
          repeat([&] { (void)InformationPackSync::loadRetiredSignals(folder); }), 0);
    print("  of which the workspace load", repeat([&] { (void)repository.load(); }), 0);

    // A signal whose thread is not kept: keep it, then take it back, each a saved transaction.
    const auto unkept = std::find_if(signals.cbegin(), signals.cend(),
                                     [&](const InformationSignal& signal) { return !model->isKept(signal); });
    std::vector<qint64> keeps;
    std::vector<qint64> unkeeps;
    for (int run = 0; run < runs; ++run) {
        keeps.push_back(time([&] { model->toggleKeep(*unkept); }));
        unkeeps.push_back(time([&] { model->toggleKeep(*unkept); }));
    }
    if (model->isKept(*unkept) || model->errorMessage())
        return 1;
    print("keep transaction with save", figures(keeps), 3);
    print("un-keep transaction with save", figures(unkeeps), 3);
    print("  of which the workspace save", repeat([&] { (void)repository.save(model->workspace()); }), 0);

    model->setSearch(QStringLiteral("价格"));
    const std::vector<std::pair<const char*, std::function<void()>>> queries{
        {"visibleSignals", [&] { (void)model->visibleSignals(); }},
        {"weeklyWeeks", [&] { (void)model->weeklyWeeks(); }},
        {"archiveDays", [&] { (void)model->archiveDays(); }},
        {"signalIndex", [&] { (void)model->signalIndex(); }},
        {"signalById", [&] { (void)model->signalById(signals.last().id); }},
        {"laneAllCount", [&] { (void)model->laneAllCount(); }},
        {"laneCount", [&] { (void)model->laneCount(InformationLane::productRadar); }},
        {"laneFilteredSignals", [&] { (void)model->laneFilteredSignals(); }},
        {"focusedSignals", [&] { (void)model->focusedSignals(); }},
        {"remainingSignals", [&] { (void)model->remainingSignals(); }},
        {"keptSignals (searching)", [&] { (void)model->keptSignals(); }},
        {"keptCustomSources (searching)", [&] { (void)model->keptCustomSources(); }},
        {"keptItemCount", [&] { (void)model->keptItemCount(); }},
        {"isKept", [&] { (void)model->isKept(signals.last()); }},
        {"savedEntry", [&] { (void)model->savedEntry(signals.last()); }},
    };
    // Marking a new thread seen replaces the workspace and so drops every cache before each query.
    qsizetype seenIndex = 0;
    const auto dropCaches = [&] {
        const InformationSignal& signal = signals[seenIndex++ % signals.size()];
        InformationSignal fresh = signal;
        fresh.followTarget.id += QStringLiteral("-fresh-%1").arg(seenIndex);
        model->markSeen(fresh);
    };
    std::printf("queries right after the caches dropped:\n");
    for (const auto& [name, query] : queries) {
        std::vector<qint64> measured;
        for (int run = 0; run < runs; ++run) {
            dropCaches();
            measured.push_back(time(query));
        }
        print(name, figures(measured), 1);
    }

    // The signal lookup behind these queries and the kept search's texts are made beside the start-up
    // reads (after a sync, on first use), so a fresh model's first queries find them; the per-query work
    // still reads memory no query has touched yet.
    const std::vector<std::pair<const char*, std::function<void(InformationModel&)>>> coldQueries{
        {"keptSignals (searching)", [](InformationModel& fresh) { (void)fresh.keptSignals(); }},
        {"isKept", [&](InformationModel& fresh) { (void)fresh.isKept(signals.last()); }},
        {"savedEntry", [&](InformationModel& fresh) { (void)fresh.savedEntry(signals.last()); }},
    };
    std::printf("first query of a fresh model:\n");
    for (const auto& [name, query] : coldQueries) {
        std::vector<qint64> measured;
        for (int run = 0; run < coldRuns; ++run) {
            InformationModel fresh(environment);
            fresh.setSearch(QStringLiteral("价格"));
            measured.push_back(time([&] { query(fresh); }));
        }
        print(name, figures(measured), 1);
    }
    return model->errorMessage() ? 1 : 0;
}
