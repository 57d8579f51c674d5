#include "platform/CitrineButtonStyle.h"
#include "platform/InformationTheme.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "platform/SyncButtonStyle.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace InformationTheme;

class ButtonStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looks_data();
    void looks();
    void buttonIsAtLeastItsStyleHigh();
    void pressedFillIsPainted();
    void quietButtonOutlineWithoutFill();
    void sheetForReview();
};

namespace {

using StyleFunction = ButtonLook (*)(const QPalette&, bool);

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    palette.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
    palette.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    return palette;
}

QImage grab(QWidget& widget) {
    widget.ensurePolished();
    widget.resize(widget.sizeHint());
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

void ButtonStyleTest::looks_data() {
    QTest::addColumn<void*>("style");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("label");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("weight");

    const QPalette palette;
    const QColor ink = QColor::fromRgbF(0.14f, 0.09f, 0.05f);
    const QColor none = Qt::transparent;
    // The citrine label keeps its colour when pressed; only the fill dims.
    QTest::newRow("citrine released") << reinterpret_cast<void*>(&CitrineButtonStyle::look) << false << ink
                                      << citrine() << none << 14 << 38 << 10.0 << 13 << int(QFont::DemiBold);
    QTest::newRow("citrine pressed") << reinterpret_cast<void*>(&CitrineButtonStyle::look) << true << ink
                                     << withOpacity(citrine(), 0.78) << none << 14 << 38 << 10.0 << 13
                                     << int(QFont::DemiBold);
    QTest::newRow("quiet released") << reinterpret_cast<void*>(&QuietButtonStyle::look) << false
                                    << secondary(palette) << none << withOpacity(secondary(palette), 0.25)
                                    << 12 << 36 << 9.0 << 13 << int(QFont::Medium);
    QTest::newRow("quiet pressed") << reinterpret_cast<void*>(&QuietButtonStyle::look) << true
                                   << citrineDark() << withOpacity(secondary(palette), 0.08)
                                   << withOpacity(secondary(palette), 0.25) << 12 << 36 << 9.0 << 13
                                   << int(QFont::Medium);
    QTest::newRow("sync released") << reinterpret_cast<void*>(&SyncButtonStyle::look) << false
                                   << secondary(palette) << withOpacity(secondary(palette), 0.07)
                                   << withOpacity(secondary(palette), 0.18) << 12 << 34 << 9.0 << 12
                                   << int(QFont::DemiBold);
    QTest::newRow("sync pressed") << reinterpret_cast<void*>(&SyncButtonStyle::look) << true
                                  << primary(palette) << withOpacity(secondary(palette), 0.14)
                                  << withOpacity(secondary(palette), 0.18) << 12 << 34 << 9.0 << 12
                                  << int(QFont::DemiBold);
}

void ButtonStyleTest::looks() {
    QFETCH(void*, style);
    QFETCH(bool, pressed);
    QFETCH(QColor, label);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);
    QFETCH(int, padding);
    QFETCH(int, height);
    QFETCH(qreal, radius);
    QFETCH(int, fontSize);
    QFETCH(int, weight);

    const ButtonLook look = reinterpret_cast<StyleFunction>(style)(QPalette(), pressed);
    QCOMPARE(look.label, label);
    QCOMPARE(look.fill.rgba(), fill.rgba());
    QCOMPARE(look.outline.rgba(), outline.rgba());
    QCOMPARE(look.horizontalPadding, padding);
    QCOMPARE(look.minimumHeight, height);
    QCOMPARE(look.shape, ButtonLook::Shape::roundedRect);
    QCOMPARE(look.cornerRadius, radius);
    QCOMPARE(look.font.pixelSize(), fontSize);
    QCOMPARE(look.font.weight(), weight);
}

void ButtonStyleTest::buttonIsAtLeastItsStyleHigh() {
    StyledButton citrineButton(CitrineButtonStyle::look, u"添加信息"_qs);
    citrineButton.setSymbol(u"plus"_qs);
    QCOMPARE(citrineButton.sizeHint().height(), 38);
    StyledButton syncButton(SyncButtonStyle::look, u"同步站点"_qs);
    QCOMPARE(syncButton.sizeHint().height(), 34);
    // Padding on both sides of the label.
    StyledButton bare(QuietButtonStyle::look, QString());
    QCOMPARE(bare.sizeHint().width(), 24);
}

void ButtonStyleTest::pressedFillIsPainted() {
    StyledButton button(CitrineButtonStyle::look, u"收下"_qs);
    const QImage released = grab(button);
    button.setDown(true);
    const QImage pressed = grab(button);
    // A point on the fill, left of the label and clear of the rounded corner.
    const QPoint onFill(6, released.height() / 2);
    QCOMPARE(released.pixelColor(onFill).rgb(), citrine().rgb());
    QCOMPARE(pressed.pixelColor(onFill).alpha(), qRound(0.78 * 255));
    // The corner itself is clipped away.
    QCOMPARE(released.pixelColor(0, 0).alpha(), 0);
}

void ButtonStyleTest::quietButtonOutlineWithoutFill() {
    StyledButton button(QuietButtonStyle::look, u"看变化"_qs);
    const QImage released = grab(button);
    const int middle = released.height() / 2;
    QCOMPARE(released.pixelColor(6, middle).alpha(), 0);
    QVERIFY(released.pixelColor(0, middle).alpha() > 0);
    QVERIFY(released.pixelColor(released.width() - 1, middle).alpha() > 0);
}

void ButtonStyleTest::sheetForReview() {
    for (const bool dark : {false, true}) {
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        const QPalette palette = dark ? darkPalette() : QPalette();
        sheet.setPalette(palette);
        auto* rows = new QVBoxLayout(&sheet);
        for (const bool down : {false, true}) {
            auto* row = new QHBoxLayout;
            rows->addLayout(row);
            auto* citrineButton = new StyledButton(CitrineButtonStyle::look, u"添加信息"_qs);
            citrineButton->setSymbol(u"plus"_qs);
            auto* quietButton = new StyledButton(QuietButtonStyle::look, u"看变化"_qs);
            quietButton->setSymbol(u"chevron.down"_qs, StyledButton::SymbolPlacement::trailing);
            auto* syncButton = new StyledButton(SyncButtonStyle::look, u"同步站点"_qs);
            syncButton->setSymbol(u"arrow.down.circle"_qs);
            for (StyledButton* button : {citrineButton, quietButton, syncButton}) {
                button->setDown(down);
                row->addWidget(button);
            }
        }
        sheet.resize(sheet.sizeHint());
        const QImage image = sheet.grab().toImage();
        QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
        QVERIFY(image.save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR) +
                           (dark ? u"/buttons-dark.png"_qs : u"/buttons-light.png"_qs)));
    }
}

QTEST_MAIN(ButtonStyleTest)
#include "ButtonStyleTest.moc"
