// The archive, weekly digest and sources surfaces with the full-size pack (a history of 200 days), in the
// workbench window under the offscreen platform: from the click on the surface picker to the first
// painted frame of the surface, the first time (the surface is built) and again later (it is shown);
// and scrolling the archive index and the weekly digest from top to bottom by wheel steps, each step
// from the wheel event to its painted frame.
//
//   PagesBench [rounds]

#include "model/InformationModel.h"
#include "support/FullSizePack.h"
#include "widgets/SegmentedPicker.h"
#include "workbench/InformationWorkbenchView.h"
#include "workbench/WorkbenchHeader.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWheelEvent>
#include <algorithm>

using Surface = InformationModel::Surface;

namespace {

constexpr double switchTarget = 33.0;
constexpr double frameTarget = 16.0;

// Notes when a widget of the window has painted; the frame is done once the event that painted returns.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// From sending `input` to the end of the frame it causes, in milliseconds.
template <typename Input> double timeToFrame(PaintWatch& watch, Input input) {
    QCoreApplication::processEvents();
    watch.painted = false;
    QElapsedTimer clock;
    clock.start();
    input();
    while (!watch.painted && clock.elapsed() < 2000)
        QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

void clickSegment(InformationWorkbenchView& view, Surface surface) {
    SegmentedPicker* picker = view.header()->picker();
    const QPoint at = picker->segmentRect(int(surface)).center();
    const QPointF global = picker->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(picker, &press);
    QApplication::sendEvent(picker, &release);
}

QAbstractScrollArea* scrollAreaOf(QWidget* surface) {
    QList<QAbstractScrollArea*> areas = surface->findChildren<QAbstractScrollArea*>();
    areas.erase(std::remove_if(areas.begin(), areas.end(),
                               [](QAbstractScrollArea* area) { return !area->isVisible(); }),
                areas.end());
    return areas.isEmpty() ? nullptr : areas.first();
}

struct Frames {
    QList<double> times;
    int steps() const { return int(times.size()); }
    double worst() const { return times.isEmpty() ? 0 : *std::max_element(times.begin(), times.end()); }
    double percentile(double share) const {
        if (times.isEmpty())
            return 0;
        QList<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min<qsizetype>(sorted.size() - 1, qsizetype(share * double(sorted.size())))];
    }
};

// Wheel steps of three lines (120 units) over the viewport until the page stops moving at its end; a step
// that moves nothing paints nothing and is not a frame.
Frames scrollToEnd(PaintWatch& watch, QAbstractScrollArea& area) {
    Frames frames;
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(0);
    QWidget* viewport = area.viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    int unchanged = 0;
    while (unchanged < 3 && frames.steps() < 20000) {
        QCoreApplication::processEvents();
        const int before = bar->value();
        watch.painted = false;
        QElapsedTimer clock;
        clock.start();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        if (bar->value() == before) {
            ++unchanged;
            continue;
        }
        unchanged = 0;
        while (!watch.painted && clock.elapsed() < 2000)
            QCoreApplication::processEvents();
        frames.times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    return frames;
}

QString ms(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    QTextStream out(stdout);

    QTemporaryDir folder;
    QFile pack(folder.filePath(QStringLiteral("information-pack.json")));
    if (!folder.isValid() || !pack.open(QIODevice::WriteOnly) ||
        pack.write(FullSizePack::newerThanBuiltIn()) < 0)
        return 1;
    pack.close();
    InformationModelEnvironment environment = InformationModelEnvironment::live();
    environment.applicationFolder = folder.path();
    InformationModel model(environment);
    out << "full-size pack: " << model.signals().size() << " signals, " << model.selectionDays().size()
        << " selection days, " << model.weeklyWeeks().size() << " weeks\n";

    InformationWorkbenchView view(model);
    view.resize(1120, 780);
    view.show();
    PaintWatch watch;
    application.installEventFilter(&watch);
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();

    const Surface surfaces[] = {Surface::archive, Surface::weekly, Surface::sources};
    const char* names[] = {"archive", "weekly digest", "sources"};
    QList<double> first;
    QList<QList<double>> again(3);
    for (int round = 0; round <= rounds; ++round) {
        for (int index = 0; index < 3; ++index) {
            // From the today surface each time, as a user comes from their day.
            timeToFrame(watch, [&] { clickSegment(view, Surface::today); });
            const double time = timeToFrame(watch, [&] { clickSegment(view, surfaces[index]); });
            if (model.surface() != surfaces[index])
                return 2;
            if (round == 0)
                first.append(time);
            else
                again[index].append(time);
        }
    }
    bool met = true;
    out << "\nclick on the picker to the first painted frame (target < " << switchTarget << " ms):\n";
    for (int index = 0; index < 3; ++index) {
        QList<double> later = again[index];
        std::sort(later.begin(), later.end());
        const double median = later[later.size() / 2];
        const double worst = later.last();
        met = met && first[index] < switchTarget && worst < switchTarget;
        out << "  " << names[index] << ": first " << ms(first[index]) << ", later median " << ms(median)
            << ", worst " << ms(worst) << " over " << later.size() << "\n";
    }

    out << "\nscrolling top to bottom by wheel steps, wheel event to painted frame (target < " << frameTarget
        << " ms each):\n";
    for (const Surface surface : {Surface::archive, Surface::weekly}) {
        timeToFrame(watch, [&] { clickSegment(view, surface); });
        QAbstractScrollArea* area = scrollAreaOf(view.currentSurfaceView());
        if (!area)
            return 3;
        const Frames frames = scrollToEnd(watch, *area);
        met = met && frames.worst() < frameTarget;
        out << "  " << (surface == Surface::archive ? "archive index" : "weekly digest") << ": "
            << frames.steps() << " frames to " << area->verticalScrollBar()->maximum() << " px, median "
            << ms(frames.percentile(0.5)) << ", 99th percentile " << ms(frames.percentile(0.99)) << ", worst "
            << ms(frames.worst()) << "\n";
    }
    out << "\n" << (met ? "all targets met" : "a target was missed") << "\n";
    return met ? 0 : 4;
}
