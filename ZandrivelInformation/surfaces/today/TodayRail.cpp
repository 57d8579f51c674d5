#include "surfaces/today/TodayRail.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "surfaces/today/BaselineRow.h"
#include "surfaces/today/RailCard.h"
#include "surfaces/today/TodayRailList.h"
#include "surfaces/today/TodayTexts.h"
#include "widgets/ToneLabel.h"
#include "widgets/WorkbenchDivider.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace InformationTheme;

namespace {

constexpr int horizontalPadding = 18;
constexpr int verticalPadding = 30;
constexpr int cardSpacing = 14;

InformationTheme::Tone fixedTone(QColor (*colour)()) {
    return [colour](const QPalette&) { return colour(); };
}

// The rail's faint tint, behind both cards.
class RailContent : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), withOpacity(secondary(palette()), 0.035));
    }
};

QWidget* paddedDivider(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->addWidget(new WorkbenchDivider(holder));
    return holder;
}

BaselineRow* receiptRow(const QString& label, InformationTheme::Tone colour, QWidget* parent) {
    return new BaselineRow(
        {QStringLiteral("0"), InformationTextStyle::rounded(20, QFont::Bold), std::move(colour)},
        {label, InformationTextStyle::system(11), tertiary}, BaselineRow::Placement::afterLeading, 52, 10,
        parent);
}

} // namespace

TodayRail::TodayRail(QWidget* parent)
    : QScrollArea(parent), m_rows(new TodayRailModel(this)), m_list(new TodayRailList(m_rows, nullptr)) {
    setFixedWidth(railWidth);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);

    auto* content = new RailContent(this);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    stack->setSpacing(cardSpacing);
    stack->addWidget(makeListCard());
    stack->addWidget(makeReceiptCard());
    stack->addStretch(1);
    setWidget(content);

    connect(m_list, &TodayRailList::rowChosen, this,
            [this](int row) { Q_EMIT signalChosen(m_rows->row(row).signal); });
    connect(m_list, &TodayRailList::rowFocused, this, [this](const QRect& rect) {
        const QPoint topLeft = m_list->viewport()->mapTo(widget(), rect.topLeft());
        ensureVisible(topLeft.x(), topLeft.y() + rect.height() / 2, 0, rect.height() / 2 + 8);
    });
}

QWidget* TodayRail::makeListCard() {
    auto* card = new RailCard(6, this);
    m_header = new BaselineRow(
        {QStringLiteral("今日全部"), InformationTextStyle::rounded(15, QFont::Bold), primary},
        {QStringLiteral("0"), InformationTextStyle::monospaced(12, QFont::Bold), fixedTone(citrineDark)},
        BaselineRow::Placement::trailingEdge, 0, 0, card);
    auto* hint = new ToneLabel(QStringLiteral("点任意一条打开完整脉络"), InformationTextStyle::system(10),
                               tertiary, card);
    m_list->setParent(card);
    m_list->hide();
    card->content()->addWidget(m_header);
    card->content()->addWidget(hint);
    card->content()->addWidget(paddedDivider(card));
    card->content()->addWidget(m_list);
    return card;
}

QWidget* TodayRail::makeReceiptCard() {
    auto* card = new RailCard(9, this);
    auto* title = new QLabel(QStringLiteral("数据回执"), card);
    title->setTextFormat(Qt::PlainText);
    title->setFont(InformationTextStyle::rounded(15, QFont::Bold));
    card->content()->addWidget(title);
    m_receiptRows = {receiptRow(QStringLiteral("条公开信息已检查"), fixedTone(agateStrong), card),
                     receiptRow(QStringLiteral("条值得看"), fixedTone(citrineDark), card),
                     receiptRow(QStringLiteral("条先放出"), fixedTone(malachite), card)};
    for (BaselineRow* row : std::as_const(m_receiptRows))
        card->content()->addWidget(row);
    card->content()->addWidget(new WorkbenchDivider(card));
    m_dateLine =
        new ToneLabel(QString(), InformationTextStyle::monospaced(9, QFont::DemiBold), tertiary, card);
    card->content()->addWidget(m_dateLine);
    return card;
}

void TodayRail::setRows(QList<TodayRailModel::Row> rows) {
    m_header->setTrailingText(QString::number(rows.size()));
    m_list->setVisible(!rows.isEmpty());
    // Laid out again only for a change, and at once, so the list has its new height before the next paint.
    if (m_rows->setRows(std::move(rows)))
        m_list->layOutRows();
}

void TodayRail::setCounts(qint64 checkedCount, int worthReadingCount, int releasedCount) {
    m_receiptRows[0]->setLeadingText(QString::number(checkedCount));
    m_receiptRows[1]->setLeadingText(QString::number(worthReadingCount));
    m_receiptRows[2]->setLeadingText(QString::number(releasedCount));
}

void TodayRail::setPackAsOf(const QString& packAsOf) {
    const QString line = TodayTexts::dataPill(packAsOf);
    if (m_dateLine->text() != line)
        m_dateLine->setText(line);
}

QString TodayRail::dateLine() const {
    return m_dateLine->text();
}
