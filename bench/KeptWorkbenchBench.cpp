// The kept surface and the thread sheet under a full-size pack and a workspace of 300 kept threads and
// 100 handed-in items, in the window as the user meets it (offscreen platform):
//   - a keystroke in the kept search to the next painted frame with the filtered list;
//   - a keystroke in the thread sheet's note to the saved file and the next painted frame;
//   - a click on a kept row's "看变化" to the thread sheet's first painted frame.
//
//   KeptWorkbenchBench [rounds]

#include "cards/kept/KeptInformationRow.h"
#include "model/InformationModel.h"
#include "platform/StyledButton.h"
#include "sheets/thread/InformationThreadView.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/FullSizePack.h"
#include "surfaces/kept/KeptSurface.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/FramedTextEditor.h"
#include "widgets/LazyCardColumn.h"
#include "workbench/InformationWorkbenchView.h"
#include "workbench/WorkbenchSheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// One signal of each of the first 300 threads kept with a note, and 100 handed-in links. No thread is
// seen yet, so each opening of the sheet also saves its seen marking.
InformationWorkspace keptWorkspace() {
    InformationWorkspace workspace;
    const QDateTime savedAt = QDateTime::fromString(QStringLiteral("2026-08-20T08:00:00Z"), Qt::ISODate);
    QSet<QString> threads;
    for (const InformationSignal& signal : FullSizePack::snapshot().signals) {
        if (threads.size() == 300 || threads.contains(signal.followTarget.id))
            continue;
        threads.insert(signal.followTarget.id);
        workspace.saved.insert(signal.id,
                               SavedInformation{savedAt, signal.why, QStringLiteral("先看下一次版本变化。")});
        workspace.following.append(signal.followTarget.id);
    }
    for (int index = 0; index < 100; ++index) {
        workspace.customSources.append(
            {QUuid::createUuid(), QStringLiteral("https://example.org/watch/%1").arg(index), savedAt});
    }
    workspace.normalize();
    return workspace;
}

// Notes when a widget of the watched window paints once `ready` holds; the whole frame is painted
// when the event loop's pass that delivered that paint returns.
class PaintWatch : public QObject {
public:
    void arm(QWidget* window, std::function<bool()> ready) {
        m_window = window;
        m_ready = std::move(ready);
        m_painted = false;
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() && m_window &&
            static_cast<QWidget*>(watched)->window() == m_window && (!m_ready || m_ready()))
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window = nullptr;
    std::function<bool()> m_ready;
    bool m_painted = false;
};

PaintWatch* watch = nullptr;

// Milliseconds from `input` to the end of the next painted frame of `window` once `ready` holds.
double timeToPaint(QWidget* window, const std::function<void()>& input, std::function<bool()> ready = {}) {
    watch->arm(window, std::move(ready));
    QElapsedTimer timer;
    timer.start();
    input();
    while (!watch->painted() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return timer.nsecsElapsed() / 1e6;
}

void settle() {
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void typeCharacter(QWidget* widget, QChar character) {
    if (character.unicode() < 0x80) {
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString(character));
    QCoreApplication::sendEvent(widget, &commit);
}

void pressBackspace(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

void click(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

struct Figures {
    double median = 0;
    double slowest = 0;
};

Figures summarise(QList<double> samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.isEmpty())
        return {};
    return {samples.at(samples.size() / 2), samples.last()};
}

void report(const char* what, const QList<double>& samples, double medianTarget, double slowestTarget) {
    const Figures figures = summarise(samples);
    std::printf("%-58s %4lld samples  median %6.2f ms (target < %.0f)  slowest %6.2f ms", what,
                qlonglong(samples.size()), figures.median, medianTarget, figures.slowest);
    if (slowestTarget > 0)
        std::printf(" (target < %.0f)", slowestTarget);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    PaintWatch paintWatch;
    watch = &paintWatch;
    application.installEventFilter(&paintWatch);

    QTemporaryDir directory;
    const QString folder = directory.path() + QStringLiteral("/Zandrivel/Information");
    if (!directory.isValid() || !QDir().mkpath(folder))
        return 1;
    QFile pack(folder + QStringLiteral("/information-pack.json"));
    if (!pack.open(QIODevice::WriteOnly) || pack.write(FullSizePack::newerThanBuiltIn()) < 0)
        return 1;
    pack.close();
    const InformationWorkspaceRepository repository(folder + QStringLiteral("/workspace-v1.json"));
    if (!repository.save(keptWorkspace()))
        return 1;

    InformationModelEnvironment environment;
    environment.applicationFolder = folder;
    environment.siteOrigin = QUrl(QStringLiteral("http://127.0.0.1:9"));
    InformationModel model(environment);
    InformationWorkbenchView frame(model);
    frame.resize(1120, 780);
    frame.show();
    model.setSurface(InformationModel::Surface::kept);
    settle();
    auto* kept = qobject_cast<KeptSurface*>(frame.currentSurfaceView());
    if (!kept || model.errorMessage() || model.keptItemCount() != 400) {
        std::printf("the kept surface did not come up with the large workspace (%d items)\n",
                    model.keptItemCount());
        return 1;
    }
    std::printf("pack: %lld signals; workspace: %lld kept threads, %lld handed in, file %lld bytes\n",
                qlonglong(model.signals().size()), qlonglong(model.keptSignals().size()),
                qlonglong(model.workspace().customSources.size()),
                qlonglong(QFileInfo(repository.fileURL).size()));

    // Each round types the first characters of a kept title, one at a time, then takes them back.
    QLineEdit* search = kept->searchField();
    search->setFocus();
    QList<double> searchSamples;
    const QList<InformationSignal> keptSignals = model.keptSignals();
    for (int round = 0; round < rounds; ++round) {
        const QString query = keptSignals.at((round * 37) % keptSignals.size()).title.left(6);
        const auto typed = [&] {
            const int before = kept->refresh()->refreshCount();
            return [kept, before] { return kept->refresh()->refreshCount() > before; };
        };
        for (const QChar character : query)
            searchSamples.append(timeToPaint(
                &frame, [&] { typeCharacter(search, character); }, typed()));
        for (int back = 0; back < query.size(); ++back)
            searchSamples.append(timeToPaint(
                &frame, [&] { pressBackspace(search); }, typed()));
        settle();
    }

    // Opening the sheet from a row's "看变化", then a note typed in it; Escape closes it.
    QList<double> openSamples;
    QList<double> noteSamples;
    int checked = 0;
    for (int round = 0; round < rounds * 4; ++round) {
        kept->verticalScrollBar()->setValue(0);
        settle();
        const QString key = KeptSurface::rowKey(model.keptSignals().at(round % 3));
        auto* row = qobject_cast<KeptInformationRow*>(kept->rows()->cardForKey(key));
        if (!row)
            return 1;
        QWidget* sheet = nullptr;
        openSamples.append(timeToPaint(nullptr, [&] {
            watch->arm(nullptr, {});
            click(row->openButton());
            sheet = frame.presentedSheet();
            watch->arm(sheet, {});
        }));
        settle();
        auto* thread = qobject_cast<InformationThreadView*>(frame.presentedSheet()->content());
        QPlainTextEdit* editor = thread->noteEditor()->editor();
        editor->moveCursor(QTextCursor::End);
        const QString typed = QStringLiteral("周五 recheck");
        for (const QChar character : typed) {
            noteSamples.append(timeToPaint(sheet, [&] { typeCharacter(editor, character); }));
            if (model.savedEntry(thread->signal())->value.note.endsWith(character))
                ++checked;
        }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &escape);
        settle();
    }

    report("keystroke in the kept search to the painted list", searchSamples, 16, 33);
    report("keystroke in the note to the saved file and painted frame", noteSamples, 16, 0);
    report("click on \"看变化\" to the thread sheet's first frame", openSamples, 50, 50);
    std::printf("note stored by each keystroke: %d of %lld; %s\n", checked, qlonglong(noteSamples.size()),
                model.errorMessage() ? "a save failed" : "every save succeeded");
    return 0;
}
