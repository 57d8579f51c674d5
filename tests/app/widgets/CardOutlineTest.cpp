#include "widgets/CardOutline.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace InformationTheme;

// A card as the workbench draws one: its background clipped to a rounded rectangle of the given radius.
class Card : public QWidget {
public:
    Card(qreal cornerRadius, QWidget* parent = nullptr) : QWidget(parent), m_cornerRadius(cornerRadius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousShape::roundedRect(rect(), m_cornerRadius), card(palette()));
    }

private:
    qreal m_cornerRadius;
};

class CardOutlineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineLiesExactlyOnTheRim_data();
    void lineLiesExactlyOnTheRim();
    void followsTheCardsSize();
    void staysOverContentAddedLater();
    void clicksGoThroughToTheContent();
    void sheetForReview();
};

namespace {

QImage render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The outline's colour laid over the background, as source-over blending gives it.
QColor over(const QColor& background, qreal opacity, const QPalette& palette) {
    const QColor line = withOpacity(secondary(palette), opacity);
    const qreal alpha = line.alphaF();
    return QColor::fromRgbF(float(background.redF() * (1 - alpha) + line.redF() * alpha),
                            float(background.greenF() * (1 - alpha) + line.greenF() * alpha),
                            float(background.blueF() * (1 - alpha) + line.blueF() * alpha));
}

bool near(const QColor& actual, const QColor& expected) {
    constexpr int tolerance = 2;
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QString describe(const QColor& color) {
    return color.name(QColor::HexArgb);
}

} // namespace

void CardOutlineTest::lineLiesExactlyOnTheRim_data() {
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("preference status box") << 13.0 << 0.14;
    QTest::newRow("signal card") << 18.0 << 0.17;
    QTest::newRow("kept row") << 15.0 << 0.16;
    QTest::newRow("editor") << 10.0 << 0.24;
}

void CardOutlineTest::lineLiesExactlyOnTheRim() {
    QFETCH(qreal, radius);
    QFETCH(qreal, opacity);
    Card card(radius);
    card.resize(240, 120);
    CardOutline::apply(&card, radius, opacity);
    const QImage image = render(card);

    const QColor background = InformationTheme::card(card.palette());
    const QColor line = over(background, opacity, card.palette());
    const int midX = card.width() / 2;
    const int midY = card.height() / 2;
    // One pixel of line on each straight edge, the card's own background right inside it.
    const std::pair<QPoint, QPoint> edges[] = {
        {{midX, 0}, {midX, 1}},
        {{midX, card.height() - 1}, {midX, card.height() - 2}},
        {{0, midY}, {1, midY}},
        {{card.width() - 1, midY}, {card.width() - 2, midY}},
    };
    for (const auto& [rim, inside] : edges) {
        const QColor onRim = image.pixelColor(rim);
        QVERIFY2(near(onRim, line), qPrintable(describe(onRim) + u" on the rim, not "_qs + describe(line)));
        const QColor within = image.pixelColor(inside);
        QVERIFY2(near(within, background),
                 qPrintable(describe(within) + u" inside the rim, not "_qs + describe(background)));
    }
    // The corner lies outside the rounded shape: neither card nor line there.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void CardOutlineTest::followsTheCardsSize() {
    Card card(18);
    card.resize(200, 100);
    CardOutline* outline = CardOutline::apply(&card, 18, 0.17);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(outline->geometry(), card.rect());
    card.resize(320, 180);
    QTRY_COMPARE(outline->geometry(), card.rect());
    const QImage image = render(card);
    QVERIFY(
        near(image.pixelColor(160, 179), over(InformationTheme::card(card.palette()), 0.17, card.palette())));
}

void CardOutlineTest::staysOverContentAddedLater() {
    Card card(15);
    card.resize(240, 80);
    CardOutline::apply(&card, 15, 0.16);
    // Opaque content added after the outline, reaching over the rim.
    auto* content = new QWidget(&card);
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    content->setGeometry(card.rect());
    content->show();

    const QImage image = render(card);
    QVERIFY(near(image.pixelColor(120, 0), over(Qt::white, 0.16, card.palette())));
    QCOMPARE(image.pixelColor(120, 40), QColor(Qt::white));
}

void CardOutlineTest::clicksGoThroughToTheContent() {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* card = new Card(15, &window);
    layout->addWidget(card);
    auto* button = new QPushButton(u"收下"_qs, card);
    auto* inner = new QHBoxLayout(card);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(button);
    CardOutline::apply(card, 15, 0.16);
    window.resize(240, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // On the rim, where the outline lies over the button, a click still reaches the button.
    const QPoint rim = button->mapTo(card, QPoint(button->width() / 2, 0));
    QCOMPARE(card->childAt(rim), button);
    QCOMPARE(card->childAt(card->rect().center()), button);
}

void CardOutlineTest::sheetForReview() {
    QWidget sheet;
    auto* row = new QHBoxLayout(&sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    for (const auto& [radius, opacity] : {std::pair{13.0, 0.14}, {18.0, 0.17}, {15.0, 0.16}, {10.0, 0.24}}) {
        auto* card = new Card(radius, &sheet);
        card->setFixedSize(150, 96);
        CardOutline::apply(card, radius, opacity);
        row->addWidget(card);
    }
    sheet.adjustSize();
    QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
    QVERIFY(sheet.grab().save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR) + u"/card-outlines.png"_qs));
}

QTEST_MAIN(CardOutlineTest)
#include "CardOutlineTest.moc"
