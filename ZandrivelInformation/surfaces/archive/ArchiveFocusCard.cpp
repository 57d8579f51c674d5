#include "surfaces/archive/ArchiveFocusCard.h"

#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/StyledButton.h"
#include "surfaces/archive/ArchiveSignalLabels.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/SignalStrataView.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

namespace {

ButtonLook originalLinkLook(const QPalette&, bool pressed) {
    ButtonLook look;
    look.font = InformationTextStyle::system(11, QFont::DemiBold);
    look.label = withOpacity(agate(), pressed ? 0.55 : 1.0);
    look.fill = withOpacity(agate(), pressed ? 0.14 : 0.08);
    look.outline = withOpacity(agate(), 0.3);
    look.horizontalPadding = 11;
    look.minimumHeight = 28;
    look.shape = ButtonLook::Shape::roundedRect;
    look.cornerRadius = 8;
    return look;
}

QWidget* whyBox(const QString& why, QWidget* parent) {
    auto* box = new RoundedPanel([](const QPalette&) { return withOpacity(citrine(), 0.08); }, 0, parent);
    box->setLeadingBar([](const QPalette&) { return citrine(); }, 3);
    auto* inset = new QVBoxLayout(box);
    inset->setContentsMargins(12, 12, 12, 12);
    inset->addWidget(new ParagraphLabel(QStringLiteral("为什么入选：") + why,
                                        {InformationTextStyle::system(13, QFont::Medium)}, primary, box));
    return box;
}

} // namespace

ArchiveFocusCard::ArchiveFocusCard(const InformationSignal& signal, int rank, QWidget* parent)
    : RoundedPanel(card, 15, parent), m_signal(signal), m_rank(rank) {
    setOutline([](const QPalette& palette) { return withOpacity(secondary(palette), 0.15); });
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(18, 18, 18, 18);
    stack->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(
        new ToneLabel(rankText(), InformationTextStyle::monospaced(11, QFont::Bold), tertiary, this));
    top->addWidget(new SignalStrataView(signal, 36, this));
    top->addWidget(new ToneLabel(ArchiveSignalLabels::laneAndKind(signal), InformationTextStyle::system(11),
                                 tertiary, this));
    top->addStretch(1);
    stack->addLayout(top);

    stack->addWidget(
        new ParagraphLabel(signal.title, {InformationTextStyle::rounded(19, QFont::Bold)}, primary, this));
    stack->addWidget(
        new ParagraphLabel(signal.summary, {InformationTextStyle::system(14), 4}, secondary, this));
    stack->addWidget(whyBox(signal.why, this));
    stack->addWidget(new ParagraphLabel(QStringLiteral("保留意见：") + signal.caveat,
                                        {InformationTextStyle::system(11)}, tertiary, this));

    auto* source = new QHBoxLayout;
    source->setSpacing(14);
    if (const std::optional<QUrl> original = ExternalLink::fromContent(signal.originalURL)) {
        m_originalLink = new StyledButton(originalLinkLook, QStringLiteral("看原文"), this);
        m_originalLink->setSymbol(QStringLiteral("arrow.up.right"), StyledButton::SymbolPlacement::trailing);
        m_originalLink->setSpacing(6);
        m_originalLink->setAccessibleName(QStringLiteral("看原文：") + signal.source);
        connect(m_originalLink, &QAbstractButton::clicked, this,
                [url = *original] { ExternalLink::open(url); });
        source->addWidget(m_originalLink);
    }
    source->addWidget(new ParagraphLabel(QStringLiteral("判断依据：") + signal.source,
                                         {InformationTextStyle::system(11)}, tertiary, this),
                      1);
    stack->addLayout(source);
}

QString ArchiveFocusCard::rankText() const {
    return QString::asprintf("%02d", m_rank);
}
