// Times the signal card over the full-size pack's signals, offscreen: making a card and laying it out at
// the today column's width, its first paint, showing new kept/seen values, the same values again, the keep
// button's repaints while pressed and released, and unfolding its changes. The first paint draws glyphs
// not drawn before; the second shows the rest. Median and slowest per card, in microseconds.
#include "cards/signal/SignalCard.h"
#include "platform/StyledButton.h"
#include "support/FullSizePack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int columnWidth = 640;

struct Figures {
    std::vector<double> microseconds;
    void add(const QElapsedTimer& timer) { microseconds.push_back(timer.nsecsElapsed() / 1000.0); }
    void report(const char* label) {
        std::sort(microseconds.begin(), microseconds.end());
        std::printf("%-36s median %8.1f us   slowest %8.1f us   (%zu cards)\n", label,
                    microseconds[microseconds.size() / 2], microseconds.back(), microseconds.size());
    }
};

void layOut(SignalCard& card) {
    card.resize(columnWidth, card.heightForWidth(columnWidth));
    card.layout()->activate();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QList<InformationSignal>& signals = FullSizePack::snapshot().signals;
    const int count = std::min<int>(int(signals.size()), 200);
    // Cards are painted where the window paints them: into the window's backing store.
    QWidget window;
    window.resize(columnWidth, 1600);
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    // The first card pays for the fonts; it is not counted.
    {
        SignalCard warm(signals.first(), false, false, &window);
        layOut(warm);
        warm.show();
        warm.repaint();
    }
    Figures make, paint, repaint, newValues, sameValues, press, unfold;
    for (int index = 0; index < count; ++index) {
        const InformationSignal& signal = signals.at(index);
        QElapsedTimer timer;
        timer.start();
        auto card = std::make_unique<SignalCard>(signal, false, false, &window);
        layOut(*card);
        card->show();
        make.add(timer);

        timer.restart();
        card->repaint();
        paint.add(timer);

        timer.restart();
        card->repaint();
        repaint.add(timer);

        timer.restart();
        card->setValues(signal, true, true);
        layOut(*card);
        newValues.add(timer);

        timer.restart();
        card->setValues(signal, true, true);
        sameValues.add(timer);

        timer.restart();
        card->keepButton()->setDown(true);
        card->keepButton()->repaint();
        card->keepButton()->setDown(false);
        card->keepButton()->repaint();
        press.add(timer);

        timer.restart();
        card->expandButton()->click();
        layOut(*card);
        card->repaint();
        unfold.add(timer);
    }
    std::printf("signal card, %d signals of the full-size pack, column %d wide\n", count, columnWidth);
    make.report("make and lay out");
    paint.report("first paint");
    repaint.report("second paint");
    newValues.report("new kept and seen values");
    sameValues.report("the same values again");
    press.report("keep button pressed and released");
    unfold.report("unfold, lay out and paint");
    std::printf(
        "target: a click's work on one card (new values, unfold with its paint) well inside a 16 ms frame\n");
    return 0;
}
