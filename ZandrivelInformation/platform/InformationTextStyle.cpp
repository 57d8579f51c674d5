#include "platform/InformationTextStyle.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>

namespace InformationTextStyle {

namespace {

// The interface is Chinese: a CJK family first gives Latin and Chinese one design and spares the font
// machinery a fallback search for every Chinese line. The desktop's own font follows when neither is there.
QFont interfaceFont() {
    static const QFont font = [] {
        QFont chosen = QGuiApplication::font();
        chosen.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                            QGuiApplication::font().family()});
        return chosen;
    }();
    return font;
}

// The rounded design: a rounded Latin face for letters and digits, the interface's CJK face for the rest.
QFont roundedFont() {
    static const QFont font = [] {
        QFont chosen = interfaceFont();
        QStringList families = chosen.families();
        families.prepend(QStringLiteral("Quicksand"));
        chosen.setFamilies(families);
        return chosen;
    }();
    return font;
}

QFont sized(QFont font, qreal size, QFont::Weight weight) {
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(weight);
    return font;
}

} // namespace

QFont system(qreal size, QFont::Weight weight) {
    return sized(interfaceFont(), size, weight);
}

QFont rounded(qreal size, QFont::Weight weight) {
    return sized(roundedFont(), size, weight);
}

QFont monospaced(qreal size, QFont::Weight weight) {
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), size, weight);
}

QFont body() {
    return system(13);
}

QFont headline() {
    return system(13, QFont::DemiBold);
}

QFont subheadline() {
    return system(11);
}

QFont caption() {
    return system(10);
}

QFont title() {
    return system(22);
}

QFont title2() {
    return system(17);
}

void loadFaces() {
    // Body text takes the regular face, headlines the bold one; the wordmark is rounded.
    for (const QFont& font : {body(), headline()})
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Zandrivel 信息"));
    QFontMetrics(rounded(15, QFont::Bold)).horizontalAdvance(QStringLiteral("zandrivel"));
}

} // namespace InformationTextStyle
