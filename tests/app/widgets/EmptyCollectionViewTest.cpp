#include "widgets/EmptyCollectionView.h"

#include "platform/StyledButton.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

class EmptyCollectionViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsItsTextsAndButton_data();
    void showsItsTextsAndButton();
    void buttonCallsPerform();
    void buttonWithoutPerformStillShows();
    void longMessageGrowsTheBlock();
};

namespace {

// The empty state where a list would be: at the top of a tall column.
struct Column {
    QWidget window;
    EmptyCollectionView* empty;

    Column(const QString& title, const QString& message, const QString& action, std::function<void()> perform,
           QSize size = {640, 720}) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        empty = new EmptyCollectionView(title, message, action, std::move(perform), &window);
        layout->addWidget(empty);
        layout->addStretch(1);
        window.resize(size);
        window.show();
    }
};

QLabel* label(EmptyCollectionView* view, const QString& text) {
    for (QLabel* candidate : view->findChildren<QLabel*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

void EmptyCollectionViewTest::showsItsTextsAndButton_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("picture");
    QTest::newRow("short texts") << u"还没有收下"_qs << u"空"_qs << u"去看看"_qs << u"empty-short.png"_qs;
    QTest::newRow("sentence") << u"今天没有新的精选"_qs
                              << u"站点今天还没有发布新的信号，可以先看看往期精选，或者同步一次站点。"_qs
                              << u"查看往期精选"_qs << u"empty-sentence.png"_qs;
    QTest::newRow("markup stays text") << u"<b>未收下</b>"_qs << u"a < b & c"_qs << u"&OK"_qs << QString();
}

void EmptyCollectionViewTest::showsItsTextsAndButton() {
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, action);
    QFETCH(QString, picture);
    Column column(title, message, action, [] {});
    QVERIFY(QTest::qWaitForWindowExposed(&column.window));
    EmptyCollectionView* empty = column.empty;

    QCOMPARE(empty->title(), title);
    QCOMPARE(empty->message(), message);
    QLabel* heading = label(empty, title);
    QLabel* explanation = label(empty, message);
    QVERIFY(heading && explanation);
    QCOMPARE(heading->textFormat(), Qt::PlainText);
    QCOMPARE(explanation->textFormat(), Qt::PlainText);
    StyledButton* button = empty->actionButton();
    QCOMPARE(button->text(), action);
    QVERIFY(button->isVisible());

    // As wide as the column, at least 300 high however short the texts.
    QCOMPARE(empty->width(), column.window.width());
    QVERIFY2(empty->height() >= 300, qPrintable(QString::number(empty->height())));
    // Heading, message and button from top to bottom, on one leading edge, 12 apart.
    const QRect headingBox = heading->geometry();
    const QRect messageBox = explanation->geometry();
    const QRect buttonBox = button->geometry();
    QCOMPARE(headingBox.left(), 0);
    QCOMPARE(messageBox.left(), 0);
    QCOMPARE(buttonBox.left(), 0);
    QCOMPARE(messageBox.top() - headingBox.bottom() - 1, 12);
    QCOMPARE(buttonBox.top() - messageBox.bottom() - 1, 12);
    QCOMPARE(buttonBox.height(), 38);
    // The block is centred vertically in its height.
    const int above = headingBox.top();
    const int below = empty->height() - buttonBox.bottom() - 1;
    QVERIFY2(std::abs(above - below) <= 1, qPrintable(u"%1 above, %2 below"_qs.arg(above).arg(below)));

    if (!picture.isEmpty()) {
        QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
        QVERIFY(empty->grab().save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR) + u'/' + picture));
    }
}

void EmptyCollectionViewTest::buttonCallsPerform() {
    int performed = 0;
    Column column(u"还没有收下"_qs, u"收下的信号会出现在这里。"_qs, u"回到今天"_qs,
                  [&performed] { ++performed; });
    QVERIFY(QTest::qWaitForWindowExposed(&column.window));
    QTest::mouseClick(column.empty->actionButton(), Qt::LeftButton);
    QCOMPARE(performed, 1);
    QTest::mouseClick(column.empty->actionButton(), Qt::LeftButton);
    QCOMPARE(performed, 2);
}

void EmptyCollectionViewTest::buttonWithoutPerformStillShows() {
    Column column(u"还没有收下"_qs, u"收下的信号会出现在这里。"_qs, u"回到今天"_qs, {});
    QVERIFY(QTest::qWaitForWindowExposed(&column.window));
    StyledButton* button = column.empty->actionButton();
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isVisible());
}

void EmptyCollectionViewTest::longMessageGrowsTheBlock() {
    QString message;
    for (int line = 0; line < 40; ++line)
        message += u"这是一段很长的说明，用来看看空状态在窄列里如何换行。"_qs;
    Column column(u"没有内容"_qs, message, u"同步站点"_qs, [] {}, {320, 1200});
    QVERIFY(QTest::qWaitForWindowExposed(&column.window));
    EmptyCollectionView* empty = column.empty;
    StyledButton* button = empty->actionButton();
    // The wrapped message pushes the block past 300; nothing is cut off or overlaps.
    QVERIFY(empty->height() > 300);
    QLabel* explanation = label(empty, message);
    QVERIFY(explanation);
    QVERIFY(explanation->geometry().bottom() < button->geometry().top());
    QVERIFY(button->geometry().bottom() < empty->height());
    QVERIFY(explanation->height() >= explanation->heightForWidth(explanation->width()));
}

QTEST_MAIN(EmptyCollectionViewTest)
#include "EmptyCollectionViewTest.moc"
