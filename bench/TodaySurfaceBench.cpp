// The today surface under a user's hand, with the full-size stored pack and a large workspace: from the
// input event to the end of the next painted frame that shows its result, for a click on "收下", on a lane
// chip and on the remaining toggle (unfolding every remaining card); every frame while the unfolded column
// is scrolled from top to bottom by the wheel; and the resident memory after that against the same window
// at start. Runs on the platform QT_QPA_PLATFORM names, offscreen when unset.
//
//   TodaySurfaceBench [rounds]

#include "cards/signal/SignalCard.h"
#include "model/InformationModel.h"
#include "platform/StyledButton.h"
#include "support/StoredHome.h"
#include "surfaces/today/LaneChip.h"
#include "surfaces/today/LaneFilterBar.h"
#include "surfaces/today/RemainingToggle.h"
#include "surfaces/today/TodaySurfaceView.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/LazyCardColumn.h"
#include "workbench/InformationWorkbenchView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

// The window: it notes when a frame has been painted while the result waited for is on its way.
class TimedWindow : public QWidget {
public:
    TimedWindow() { m_clock.start(); }

    // From now on, the first frame painted once `ready` holds ends the measurement.
    void arm(std::function<bool()> ready) {
        m_ready = std::move(ready);
        m_painted = -1;
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    qint64 paintedAt() const { return m_painted; }

protected:
    bool event(QEvent* event) override {
        const bool measuring = event->type() == QEvent::UpdateRequest && m_ready && m_ready();
        const bool handled = QWidget::event(event);
        if (measuring) {
            m_painted = m_clock.nsecsElapsed();
            m_ready = nullptr;
        }
        return handled;
    }

private:
    QElapsedTimer m_clock;
    std::function<bool()> m_ready;
    qint64 m_painted = -1;
};

// Milliseconds from the input to the frame; negative when no frame came within two seconds.
double timeFrame(TimedWindow& window, const std::function<void()>& input, std::function<bool()> ready) {
    window.arm(std::move(ready));
    const qint64 start = window.now();
    input();
    while (window.paintedAt() < 0 && window.now() - start < 2'000'000'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return window.paintedAt() < 0 ? -1 : double(window.paintedAt() - start) / 1e6;
}

// Lets animations end and the event loop fall idle.
void settle() {
    QTest::qWait(300);
}

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024)
                             : -1;
}

struct Figures {
    QList<double> values;
    double median() const {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const qsizetype middle = sorted.size() / 2;
        return sorted.isEmpty()    ? 0
               : sorted.size() % 2 ? sorted[middle]
                                   : (sorted[middle - 1] + sorted[middle]) / 2;
    }
    double slowest() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
    qsizetype over(double limit) const {
        return std::count_if(values.begin(), values.end(), [limit](double value) { return value >= limit; });
    }
};

void report(QTextStream& out, const char* what, const Figures& figures) {
    out << what << ": median " << figures.median() << " ms, slowest " << figures.slowest() << " ms ("
        << figures.values.size() << " clicks; target under 16 median, under 33 slowest)\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    out << Qt::fixed;
    out.setRealNumberPrecision(2);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Zandrivel/Information"));
    if (!home.isValid() || !StoredHome::prepare(folder)) {
        out << "could not prepare the application folder\n";
        return 1;
    }
    InformationModelEnvironment environment;
    environment.applicationFolder = folder;
    environment.siteOrigin = QUrl(QStringLiteral("https://127.0.0.1:9"));
    InformationModel model(environment);
    if (model.errorMessage()) {
        out << "the workspace did not load: " << *model.errorMessage() << '\n';
        return 1;
    }

    TimedWindow window;
    auto* frame = new InformationWorkbenchView(model, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    window.resize(1120, 780);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    settle();
    auto* today = qobject_cast<TodaySurfaceView*>(frame->currentSurfaceView());
    if (!today)
        return 1;
    const double residentAtStart = residentMegabytes();
    out << "platform " << QGuiApplication::platformName() << "; " << model.signals().size() << " signals, "
        << model.visibleSignals().size() << " visible, " << model.focusedSignals().size() << " focus, "
        << model.remainingSignals().size() << " remaining\n";

    const auto refreshed = [today](int before) {
        return [today, before] { return today->refresher()->refreshCount() > before; };
    };

    Figures keep;
    for (int round = 0; round < rounds; ++round) {
        auto* card =
            qobject_cast<SignalCard*>(today->focusCards()->cardForKey(model.focusedSignals().first().id));
        const double elapsed = timeFrame(
            window, [card] { QTest::mouseClick(card->keepButton(), Qt::LeftButton); },
            refreshed(today->refresher()->refreshCount()));
        keep.values.append(elapsed);
        settle();
    }
    report(out, "click on 收下/已收下", keep);

    Figures chips;
    const std::optional<InformationLane> lanes[] = {InformationLane::productRadar, std::nullopt};
    for (int round = 0; round < rounds; ++round) {
        LaneChip* chip = today->laneFilterBar()->chip(lanes[round % 2]);
        chips.values.append(timeFrame(
            window, [chip] { QTest::mouseClick(chip, Qt::LeftButton); },
            refreshed(today->refresher()->refreshCount())));
        settle();
    }
    report(out, "click on a lane chip", chips);
    // Back to every lane, so the remaining cards are all of them.
    if (model.activeLane()) {
        QTest::mouseClick(today->laneFilterBar()->chip(std::nullopt), Qt::LeftButton);
        settle();
    }

    Figures unfold;
    for (int round = 0; round < rounds; ++round) {
        RemainingToggle* toggle = today->remainingToggle();
        LazyCardColumn* remaining = today->remainingCards();
        unfold.values.append(timeFrame(
            window, [toggle] { QTest::mouseClick(toggle, Qt::LeftButton); },
            [remaining] { return remaining->isVisible() && remaining->builtCardCount() > 0; }));
        settle();
        if (round + 1 < rounds) {
            QTest::mouseClick(toggle, Qt::LeftButton);
            settle();
        }
    }
    report(out, "click on the remaining toggle (unfold)", unfold);

    // The wheel, one notch a frame, from the top of the unfolded column to its end: first with the
    // receipt closed, making every card on the way; then again with a receipt over the column, whose
    // overlap makes every frame repaint the whole column instead of moving what was painted.
    QScrollArea* column = today->mainColumn();
    QScrollBar* bar = column->verticalScrollBar();
    const QPoint inside = column->viewport()->rect().center();
    const auto scrollThrough = [&] {
        bar->setValue(0);
        settle();
        Figures frames;
        while (bar->value() < bar->maximum()) {
            const int before = bar->value();
            const double elapsed = timeFrame(
                window,
                [column, inside] {
                    QWheelEvent wheel(inside, column->viewport()->mapToGlobal(inside), QPoint(),
                                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                      false);
                    QCoreApplication::sendEvent(column->viewport(), &wheel);
                },
                [] { return true; });
            if (elapsed < 0 || bar->value() == before)
                break;
            frames.values.append(elapsed);
        }
        settle();
        return frames;
    };
    const auto reportScroll = [&](const char* what, const Figures& frames) {
        out << what << ": " << frames.values.size() << " frames to the end (" << bar->maximum()
            << " units), median " << frames.median() << " ms, slowest " << frames.slowest() << " ms, "
            << frames.over(16) << " frames at 16 ms or more (target: none)\n";
    };
    model.dismissReceipt();
    reportScroll("scrolling the unfolded column", scrollThrough());
    out << today->remainingCards()->builtCardCount() << " of " << today->remainingCards()->count()
        << " remaining cards made\n";
    const double residentAfter = residentMegabytes();
    bar->setValue(0);
    settle();
    QTest::mouseClick(
        qobject_cast<SignalCard*>(today->focusCards()->cardForKey(model.focusedSignals().first().id))
            ->keepButton(),
        Qt::LeftButton);
    settle();
    reportScroll("the same with the receipt toast showing", scrollThrough());

    out << "resident memory: " << residentAtStart << " MB at start, " << residentAfter
        << " MB after unfolding and scrolling through everything, " << residentAfter - residentAtStart
        << " MB more (target at most 30)\n";
    return 0;
}
