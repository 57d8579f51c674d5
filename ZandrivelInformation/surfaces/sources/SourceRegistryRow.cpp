#include "surfaces/sources/SourceRegistryRow.h"

#include "platform/ContinuousShape.h"
#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/SymbolPainter.h"
#include "platform/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

using namespace InformationTheme;

namespace {

constexpr qreal padding = 11;
constexpr qreal numberColumn = 20;
constexpr qreal columnGap = 12;
constexpr qreal nameChipGap = 8;
constexpr qreal lineGap = 3;
constexpr qreal chipPaddingX = 7;
constexpr qreal chipPaddingY = 2;
constexpr qreal arrowSide = 9;

QFont numberFont() {
    return InformationTextStyle::monospaced(9, QFont::Bold);
}
QFont nameFont() {
    return InformationTextStyle::system(13, QFont::DemiBold);
}
QFont chipFont() {
    return InformationTextStyle::system(9, QFont::Medium);
}
WrappedText::Style takeStyle() {
    return {InformationTextStyle::system(11)};
}
QFont hostFont() {
    return InformationTextStyle::monospaced(10);
}

// The host of an address that parses with one; otherwise the text as written.
QString hostOf(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (parsed.isValid() && !parsed.host().isEmpty())
        return parsed.host();
    return url;
}

} // namespace

struct SourceRegistryRow::Geometry {
    qreal contentLeft = 0;
    qreal contentWidth = 0;
    qreal firstLineHeight = 0;
    qreal takeTop = 0;
    qreal takeHeight = 0;
    qreal hostTop = 0;
    qreal height = 0;
};

SourceRegistryRow::SourceRegistryRow(const InformationSourceEntry& source, int number, QWidget* parent)
    : QAbstractButton(parent), m_source(source), m_number(number),
      m_link(ExternalLink::fromContent(source.url)), m_host(hostOf(source.url)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::TabFocus);
    if (m_link)
        setCursor(Qt::PointingHandCursor);
    setAccessibleName(source.name + u'，' + source.kind + u'。' + source.take);
    setAccessibleDescription(QStringLiteral("打开信源主页"));
    connect(this, &QAbstractButton::clicked, this, &SourceRegistryRow::openLink);
}

QString SourceRegistryRow::numberText() const {
    return QString::asprintf("%02d", m_number);
}

SourceRegistryRow::Geometry SourceRegistryRow::layoutFor(int width) const {
    Geometry g;
    g.contentLeft = padding + numberColumn + columnGap;
    const qreal trailing = padding + (m_link ? columnGap + arrowSide : 0);
    g.contentWidth = std::max<qreal>(width - g.contentLeft - trailing, 1);
    const qreal chipHeight = QFontMetricsF(chipFont()).height() + 2 * chipPaddingY;
    g.firstLineHeight = std::max(QFontMetricsF(nameFont()).height(), chipHeight);
    g.takeTop = padding + g.firstLineHeight + lineGap;
    g.takeHeight = WrappedText::height(takeStyle(), m_source.take, g.contentWidth);
    g.hostTop = g.takeTop + g.takeHeight + (g.takeHeight > 0 ? lineGap : 0);
    g.height = g.hostTop + QFontMetricsF(hostFont()).height() + padding;
    return g;
}

int SourceRegistryRow::heightForWidth(int width) const {
    return m_heights.height(width, [this](int w) { return measuredHeight(w); });
}

int SourceRegistryRow::measuredHeight(int width) const {
    return int(std::ceil(layoutFor(width).height));
}

QSize SourceRegistryRow::sizeHint() const {
    const int width = std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

// At a width where the take fits one line; layouts take the height for the width they give.
QSize SourceRegistryRow::minimumSizeHint() const {
    return {120, heightForWidth(4000)};
}

void SourceRegistryRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QRectF bounds = rect();
    const qreal shade = isDown() ? 0.07 : 0.03;
    painter.fillPath(ContinuousShape::roundedRect(bounds, 11), withOpacity(secondary(colours), shade));

    const Geometry g = layoutFor(width());
    const QFontMetricsF name(nameFont());
    const qreal nameBaseline = padding + (g.firstLineHeight - name.height()) / 2 + name.ascent();

    painter.setFont(numberFont());
    painter.setPen(tertiary(colours));
    painter.drawText(QPointF(padding, nameBaseline), numberText());

    painter.setFont(nameFont());
    painter.setPen(primary(colours));
    const qreal chipWidth = QFontMetricsF(chipFont()).horizontalAdvance(m_source.kind) + 2 * chipPaddingX;
    const qreal nameRoom = std::max<qreal>(g.contentWidth - nameChipGap - chipWidth, 0);
    const QString shownName = name.elidedText(m_source.name, Qt::ElideRight, nameRoom);
    painter.drawText(QPointF(g.contentLeft, nameBaseline), shownName);

    const QFontMetricsF chip(chipFont());
    const QRectF chipBox(g.contentLeft + name.horizontalAdvance(shownName) + nameChipGap,
                         padding + (g.firstLineHeight - chip.height() - 2 * chipPaddingY) / 2, chipWidth,
                         chip.height() + 2 * chipPaddingY);
    painter.fillPath(ContinuousShape::capsule(chipBox), withOpacity(secondary(colours), 0.08));
    painter.setFont(chipFont());
    painter.setPen(secondary(colours));
    painter.drawText(chipBox, Qt::AlignCenter, m_source.kind);

    WrappedText::paint(painter, takeStyle(), m_source.take, QPointF(g.contentLeft, g.takeTop), g.contentWidth,
                       secondary(colours));

    painter.setFont(hostFont());
    painter.setPen(tertiary(colours));
    const QFontMetricsF host(hostFont());
    painter.drawText(QPointF(g.contentLeft, g.hostTop + host.ascent()),
                     host.elidedText(m_host, Qt::ElideMiddle, g.contentWidth));

    if (m_link) {
        // On the name's line, where the first baseline of the row runs.
        const qreal top = nameBaseline - arrowSide;
        SymbolPainter::paint(painter, u"arrow.up.right",
                             QRectF(width() - padding - arrowSide, top, arrowSide, arrowSide),
                             tertiary(colours), SymbolPainter::weightFor(QFont::DemiBold));
    }
    if (hasFocus()) {
        painter.strokePath(ContinuousShape::roundedRect(bounds.adjusted(1, 1, -1, -1), 10),
                           QPen(withOpacity(citrine(), 0.8), 2));
    }
}

void SourceRegistryRow::openLink() const {
    if (m_link)
        ExternalLink::open(*m_link);
}
