#include "viewsupport/ModelRefresh.h"

#include "model/support/ModelTestSite.h"

#include <QStackedWidget>
#include <QTest>

namespace {

// A view that counts its redraws and what it read.
struct CountingView {
    explicit CountingView(QWidget* parent, const InformationModel& model)
        : widget(new QWidget(parent)),
          refresh(new ModelRefresh(*widget, [this, &model] { keptCount = model.keptItemCount(); })) {
        refresh->follow(&model, &InformationModel::workspaceChanged, &InformationModel::receiptChanged,
                        &InformationModel::canUndoChanged);
    }
    QWidget* widget;
    ModelRefresh* refresh;
    int keptCount = -1;
};

} // namespace

class ModelRefreshTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneOperationRedrawsOnce();
    void hiddenViewRedrawsWhenShown();
    void neverShownViewComputesNothing();
};

// A keep emits four change signals; the view redraws once, on the next turn of the event loop.
void ModelRefreshTest::oneOperationRedrawsOnce() {
    ModelTestSite site;
    QVERIFY(site.isReady());
    const auto model = site.model();
    QWidget window;
    CountingView view(&window, *model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(view.refresh->refreshCount(), 1);
    QCOMPARE(view.keptCount, 0);

    model->toggleKeep(model->signals().first());
    QCOMPARE(view.refresh->refreshCount(), 1);
    QTRY_COMPARE(view.refresh->refreshCount(), 2);
    QCOMPARE(view.keptCount, 1);
    QTest::qWait(20);
    QCOMPARE(view.refresh->refreshCount(), 2);
}

void ModelRefreshTest::hiddenViewRedrawsWhenShown() {
    ModelTestSite site;
    QVERIFY(site.isReady());
    const auto model = site.model();
    QWidget window;
    auto* pages = new QStackedWidget(&window);
    auto* other = new QWidget(pages);
    pages->addWidget(other);
    CountingView view(pages, *model);
    pages->addWidget(view.widget);
    pages->setCurrentWidget(view.widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(view.refresh->refreshCount(), 1);

    pages->setCurrentWidget(other);
    model->toggleKeep(model->signals().first());
    model->toggleKeep(model->signals().at(1));
    QTest::qWait(20);
    QCOMPARE(view.refresh->refreshCount(), 1);
    QVERIFY(view.refresh->isStale());

    // Shown again: current before its first paint, once.
    pages->setCurrentWidget(view.widget);
    QCOMPARE(view.refresh->refreshCount(), 2);
    QCOMPARE(view.keptCount, 2);
    QTest::qWait(20);
    QCOMPARE(view.refresh->refreshCount(), 2);
}

void ModelRefreshTest::neverShownViewComputesNothing() {
    ModelTestSite site;
    QVERIFY(site.isReady());
    const auto model = site.model();
    CountingView view(nullptr, *model);
    model->toggleKeep(model->signals().first());
    QTest::qWait(20);
    QCOMPARE(view.refresh->refreshCount(), 0);
    view.refresh->flush();
    QCOMPARE(view.refresh->refreshCount(), 1);
    QCOMPARE(view.keptCount, 1);
    delete view.widget;
}

QTEST_MAIN(ModelRefreshTest)
#include "ModelRefreshTest.moc"
