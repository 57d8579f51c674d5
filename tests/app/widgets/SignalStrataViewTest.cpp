#include "widgets/SignalStrataView.h"

#include "app/support/ViewPictures.h"
#include "curation/SignalStrata.h"
#include "platform/LaneColor.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QTest>

class SignalStrataViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bandsAreCrispAtEveryScale_data();
    void bandsAreCrispAtEveryScale();
    void sameIdSamePictureAnotherLaneOnlyAnotherColour();
    void delegatePaintMatchesTheWidget();
    void absentFromTheAccessibilityTree();
    void sheetForReview();
};

namespace {

// An id for each band count, found by the pattern's own hash.
QString idWithBands(int count) {
    for (int n = 0;; ++n) {
        const QString id = u"signal-"_qs + QString::number(n);
        if (SignalStrata::spec(id).bandCount == count)
            return id;
    }
}

// The alphas down the middle column, in device pixels.
QList<int> middleColumnAlphas(const QImage& image) {
    QList<int> alphas;
    for (int y = 0; y < image.height(); ++y)
        alphas.append(image.pixelColor(image.width() / 2, y).alpha());
    return alphas;
}

int alphaOver(qreal background, qreal band) {
    return qRound((background + band * (1 - background)) * 255);
}

} // namespace

void SignalStrataViewTest::bandsAreCrispAtEveryScale_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("card 34 at 1.25, 7 bands") << 34 << 1.25 << 7 << QPoint(0, 0);
    QTest::newRow("card 34 at 1.25, placed at 3,5") << 34 << 1.25 << 5 << QPoint(3, 5);
    QTest::newRow("card 34 at 1.5, 5 bands") << 34 << 1.5 << 5 << QPoint(0, 0);
    QTest::newRow("rail 16 at 1.5, 7 bands") << 16 << 1.5 << 7 << QPoint(0, 0);
    QTest::newRow("rail 16 at 2, 7 bands, placed at 1,1") << 16 << 2.0 << 7 << QPoint(1, 1);
    QTest::newRow("weekly 26 at 1.75, 6 bands") << 26 << 1.75 << 6 << QPoint(0, 0);
    QTest::newRow("archive 30 at 1, 4 bands") << 30 << 1.0 << 4 << QPoint(0, 0);
    QTest::newRow("archive day 36 at 1.25, 6 bands") << 36 << 1.25 << 6 << QPoint(0, 0);
}

// Down the middle, every device pixel is either the background or a whole band: no half-tinted rows at
// band edges, and every band and gap shows.
void SignalStrataViewTest::bandsAreCrispAtEveryScale() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    QFETCH(int, bandCount);
    QFETCH(QPoint, offset);
    const QString id = idWithBands(bandCount);
    QWidget row;
    row.resize(size + offset.x(), size + offset.y());
    auto* view = new SignalStrataView(id, InformationLane::productRadar, size, &row);
    view->move(offset);
    QCOMPARE(view->size(), QSize(size, size));
    const QImage image =
        ViewPictures::render(row, ratio)
            .copy(QRectF(QPointF(offset) * ratio, QSizeF(size, size) * ratio).toAlignedRect());

    const SignalStrata::Spec spec = SignalStrata::spec(id);
    QSet<int> allowed{alphaOver(0.06, 0)};
    for (int band = 0; band < bandCount; ++band)
        allowed.insert(alphaOver(0.06, SignalStrata::bandOpacity(spec, band)));
    int runs = 0;
    int previous = alphaOver(0.06, 0);
    for (const int alpha : middleColumnAlphas(image)) {
        bool known = false;
        for (const int value : allowed)
            known = known || std::abs(alpha - value) <= 1;
        QVERIFY2(known, qPrintable(u"half-tinted pixel of alpha "_qs + QString::number(alpha)));
        if (std::abs(alpha - alphaOver(0.06, 0)) > 1 && std::abs(previous - alphaOver(0.06, 0)) <= 1)
            ++runs;
        previous = alpha;
    }
    QCOMPARE(runs, bandCount);
}

void SignalStrataViewTest::sameIdSamePictureAnotherLaneOnlyAnotherColour() {
    const QString id = idWithBands(6);
    SignalStrataView first(id, InformationLane::workflow, 34);
    SignalStrataView second(id, InformationLane::workflow, 34);
    SignalStrataView otherLane(id, InformationLane::opportunity, 34);
    const QImage image = ViewPictures::render(first);
    QCOMPARE(ViewPictures::render(second), image);
    const QImage other = ViewPictures::render(otherLane);
    QVERIFY(other != image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(other.pixelColor(x, y).alpha(), image.pixelColor(x, y).alpha());
    const QColor accentBand =
        other.pixelColor(17, 1 + int(48.0 / 6 * (5 - SignalStrata::spec(id).accentBand) * 34 / 48));
    QVERIFY(std::abs(accentBand.toRgb().hue() - laneColor(InformationLane::opportunity).hue()) <= 1);
}

// A list delegate paints into its own rectangle of a larger device.
void SignalStrataViewTest::delegatePaintMatchesTheWidget() {
    const QString id = idWithBands(5);
    SignalStrataView view(id, InformationLane::founderStory, 16);
    const QImage widgetImage = ViewPictures::render(view);

    QImage row(120, 40, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    SignalStrataView::paint(painter, QRectF(30, 12, 16, 16), id, InformationLane::founderStory);
    painter.end();
    QCOMPARE(row.copy(30, 12, 16, 16), widgetImage);
    QCOMPARE(row.pixelColor(29, 20).alpha(), 0);
    QCOMPARE(row.pixelColor(46, 20).alpha(), 0);
}

void SignalStrataViewTest::absentFromTheAccessibilityTree() {
    QWidget row;
    auto* layout = new QGridLayout(&row);
    auto* strata = new SignalStrataView(idWithBands(4), InformationLane::platformShift, 34, &row);
    layout->addWidget(strata, 0, 0);
    layout->addWidget(new QLabel(u"标题"_qs, &row), 0, 1);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(strata);
    QVERIFY(drawing);
    QVERIFY(drawing->state().invisible);
    QVERIFY(!drawing->state().focusable);
    QVERIFY(drawing->text(QAccessible::Name).isEmpty());
    QVERIFY(drawing->text(QAccessible::Description).isEmpty());
    QCOMPARE(drawing->childCount(), 0);
    // The title beside it is read as usual.
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(row.findChild<QLabel*>());
    QVERIFY(!title->state().invisible);
    QCOMPARE(title->text(QAccessible::Name), u"标题"_qs);
}

void SignalStrataViewTest::sheetForReview() {
    for (const bool dark : {false, true}) {
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        sheet.setPalette(ViewPictures::palette(dark));
        auto* grid = new QGridLayout(&sheet);
        grid->setSpacing(10);
        const int sizes[] = {16, 26, 30, 34, 36};
        const InformationLane lanes[] = {InformationLane::openSourceGrowth, InformationLane::productRadar,
                                         InformationLane::opportunity,      InformationLane::workflow,
                                         InformationLane::founderStory,     InformationLane::platformShift};
        for (int column = 0; column < 6; ++column)
            for (int row = 0; row < 5; ++row)
                grid->addWidget(new SignalStrataView(idWithBands(4 + (row + column) % 4), lanes[column],
                                                     sizes[row], &sheet),
                                row, column, Qt::AlignCenter);
        sheet.resize(sheet.sizeHint());
        for (const qreal ratio : {1.0, 2.0})
            QVERIFY(ViewPictures::save(ViewPictures::render(sheet, ratio),
                                       u"strata-"_qs + (dark ? u"dark"_qs : u"light"_qs) + u"@"_qs +
                                           QString::number(ratio) + u"x"_qs));
    }
}

QTEST_MAIN(SignalStrataViewTest)
#include "SignalStrataViewTest.moc"
