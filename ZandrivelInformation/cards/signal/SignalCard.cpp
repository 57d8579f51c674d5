#include "cards/signal/SignalCard.h"

#include "cards/signal/RelatedSourceLinks.h"
#include "cards/signal/TimelineRow.h"
#include "curation/InformationProjection.h"
#include "curation/InformationSignalReachability.h"
#include "platform/CitrineButtonStyle.h"
#include "platform/ContinuousShape.h"
#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/LaneColor.h"
#include "platform/PlainButtonStyle.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "platform/WorkbenchDateLabels.h"
#include "widgets/CapsuleLabel.h"
#include "widgets/CardOutline.h"
#include "widgets/ElidedLabel.h"
#include "widgets/LeadingBarBox.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/SignalStrataView.h"
#include "widgets/ToneLabel.h"
#include "widgets/WorkbenchDivider.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace InformationTheme;

namespace {

constexpr int padding = 25;
constexpr qreal cornerRadius = 18;
constexpr int fadeMilliseconds = 200;
constexpr int dateColumnWidth = 86;

Tone paletteTone(QColor (*tone)(const QPalette&), qreal opacity) {
    return [tone, opacity](const QPalette& palette) { return withOpacity(tone(palette), opacity); };
}

// Texts from the pack grow to their full height; they are never cut.
ParagraphLabel* paragraph(const QString& text, const QFont& font, Tone tone, QWidget* parent,
                          qreal lineSpacing = 0) {
    return new ParagraphLabel(text, {font, lineSpacing}, std::move(tone), parent);
}

ButtonLook originalLinkLook(const QPalette&, bool pressed) {
    ButtonLook look;
    look.font = InformationTextStyle::system(12, QFont::DemiBold);
    look.label = withOpacity(agate(), pressed ? 0.55 : 1.0);
    look.fill = withOpacity(agate(), 0.08);
    look.outline = withOpacity(agate(), 0.3);
    look.horizontalPadding = 12;
    look.minimumHeight = 32;
    look.shape = ButtonLook::Shape::roundedRect;
    look.cornerRadius = 9;
    return look;
}

// How long until the verified label next changes: at the observation itself when it lies ahead, at each
// whole hour of the first day, then at the end of the second day, after which there is no label any more.
std::optional<qint64> millisecondsToNextLabel(const QDateTime& observed, const QDateTime& now) {
    const qint64 elapsed = observed.msecsTo(now);
    constexpr qint64 hour = 3600 * 1000;
    if (elapsed < 0)
        return -elapsed;
    if (elapsed < 24 * hour)
        return (elapsed / hour + 1) * hour - elapsed;
    if (elapsed < 48 * hour)
        return 48 * hour - elapsed;
    return std::nullopt;
}

} // namespace

SignalCard::SignalCard(const InformationSignal& signal, bool kept, bool seen, QWidget* parent, Clock clock)
    : QWidget(parent), m_signal(signal), m_kept(kept), m_seen(seen),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); })),
      m_layout(new QVBoxLayout(this)), m_verifiedTick(new QTimer(this)) {
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(0);
    m_verifiedTick->setSingleShot(true);
    connect(m_verifiedTick, &QTimer::timeout, this, &SignalCard::refreshVerifiedLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buildBody();
}

void SignalCard::setValues(const InformationSignal& signal, bool kept, bool seen) {
    const bool signalChanged = !(signal == m_signal);
    if (!signalChanged && kept == m_kept && seen == m_seen)
        return;
    m_kept = kept;
    m_seen = seen;
    if (signalChanged) {
        m_signal = signal;
        buildBody();
        return;
    }
    applyKept();
    m_seenChip->setVisible(m_seen);
}

QString SignalCard::verifiedText() const {
    return m_verified->text();
}

void SignalCard::buildBody() {
    if (m_body) {
        m_fade = nullptr;
        m_fadeEffect = nullptr;
        m_unfolded = nullptr;
        delete m_body;
    }
    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(15);
    m_layout->addWidget(m_body);

    m_bodyLayout->addWidget(buildHeader(m_body));
    auto* title = paragraph(m_signal.title, InformationTextStyle::rounded(24, QFont::Bold), primary, m_body);
    title->setObjectName(QStringLiteral("title"));
    m_bodyLayout->addWidget(title);
    m_bodyLayout->addWidget(buildSummary(m_body));

    auto* why =
        new LeadingBarBox(fixedTone(withOpacity(citrine(), 0.08)), fixedTone(citrine()), 13, 0, m_body);
    why->setObjectName(QStringLiteral("whyBox"));
    why->contentLayout()->addWidget(paragraph(QStringLiteral("为什么值得看：") + m_signal.why,
                                              InformationTextStyle::system(14, QFont::Medium), primary, why));
    m_bodyLayout->addWidget(why);
    auto* caveat = paragraph(QStringLiteral("最大限制：") + m_signal.caveat, InformationTextStyle::system(12),
                             tertiary, m_body);
    caveat->setObjectName(QStringLiteral("caveat"));
    m_bodyLayout->addWidget(caveat);

    m_original = nullptr;
    if (const std::optional<QUrl> url = ExternalLink::fromContent(m_signal.originalURL)) {
        const QString date = m_signal.publishedAt
                                 ? *m_signal.publishedAt
                                 : WorkbenchDateLabels::label(m_signal.observedAt) + QStringLiteral("观察");
        m_original = linkButton(
            *url, new StyledButton(originalLinkLook, m_signal.source + QStringLiteral(" · ") + date, m_body));
        m_original->setSymbol(QStringLiteral("arrow.up.right"), StyledButton::SymbolPlacement::trailing);
        m_original->setSpacing(7);
        m_original->setAccessibleName(QStringLiteral("看原文：") + m_signal.source);
        m_bodyLayout->addWidget(m_original, 0, Qt::AlignLeft);
    }
    m_bodyLayout->addWidget(new WorkbenchDivider(m_body));
    m_bodyLayout->addWidget(buildActions(m_body));

    applyKept();
    refreshVerifiedLabel();
    if (m_expanded) {
        buildUnfolded();
        m_unfolded->show();
    }
}

QWidget* SignalCard::buildHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new SignalStrataView(m_signal, 34, header));

    auto* kind = new CapsuleLabel(m_signal.kind == InformationSignalKind::update ? QStringLiteral("重要更新")
                                                                                 : QStringLiteral("新出现"),
                                  InformationTextStyle::system(11, QFont::Bold), fixedTone(agateStrong()),
                                  fixedTone(withOpacity(agate(), 0.13)), header);
    kind->setPadding(9, 0);
    kind->setObjectName(QStringLiteral("kindChip"));
    kind->setFixedHeight(25);
    row->addWidget(kind);
    // Lane and verified label give way with an ellipsis when a narrow column cannot fit the whole row.
    auto* lane = new ElidedLabel(displayName(m_signal.lane),
                                 InformationTextStyle::system(10, QFont::DemiBold), tertiary, header);
    lane->setObjectName(QStringLiteral("lane"));
    row->addWidget(lane);
    row->addStretch(1);

    m_verified = new ElidedLabel(QString(), InformationTextStyle::body(), primary, header);
    m_verified->setObjectName(QStringLiteral("verified"));
    row->addWidget(m_verified);

    auto* seen = new CapsuleLabel(QStringLiteral("已看过"), InformationTextStyle::system(9, QFont::DemiBold),
                                  secondary, paletteTone(secondary, 0.09), header);
    seen->setVisible(m_seen);
    m_seenChip = seen;
    row->addWidget(seen);

    m_reachTag = nullptr;
    switch (originalReachability(m_signal)) {
    case InformationSignal::OriginalReachability::open:
        break;
    case InformationSignal::OriginalReachability::spotty:
        m_reachTag = new CapsuleLabel(
            QStringLiteral("访问可能不稳定"), InformationTextStyle::system(9, QFont::DemiBold),
            fixedTone(citrineDark()), fixedTone(withOpacity(citrine(), 0.16)), header);
        break;
    case InformationSignal::OriginalReachability::blocked:
        m_reachTag =
            new CapsuleLabel(QStringLiteral("国内访问受限"), InformationTextStyle::system(9, QFont::DemiBold),
                             fixedTone(agateStrong()), fixedTone(withOpacity(agate(), 0.13)), header);
        break;
    }
    if (m_reachTag)
        row->addWidget(m_reachTag);

    m_alternate = nullptr;
    if (const std::optional<InformationRelatedSource> alternate = reachableAlternate(m_signal)) {
        if (const std::optional<QUrl> url = ExternalLink::fromContent(alternate->url)) {
            m_alternate = linkButton(
                *url,
                new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(11, QFont::DemiBold),
                                                        fixedTone(citrineDark())),
                                 QStringLiteral("备选原文 ↗"), header));
            row->addWidget(m_alternate);
        }
    }
    return header;
}

QWidget* SignalCard::buildSummary(QWidget* parent) const {
    const QFont text = InformationTextStyle::system(15);
    if (m_signal.kind == InformationSignalKind::update && m_signal.updateSummary) {
        auto* box =
            new LeadingBarBox(fixedTone(withOpacity(agate(), 0.07)), fixedTone(agate()), 13, 5, parent);
        box->setObjectName(QStringLiteral("updateBox"));
        box->contentLayout()->addWidget(new ToneLabel(QStringLiteral("这次变了什么"),
                                                      InformationTextStyle::system(12, QFont::Bold),
                                                      fixedTone(agateStrong()), box));
        box->contentLayout()->addWidget(paragraph(*m_signal.updateSummary, text, primary, box, 4));
        return box;
    }
    auto* summary = paragraph(m_signal.summary, text, secondary, parent, 4);
    summary->setObjectName(QStringLiteral("summary"));
    return summary;
}

QWidget* SignalCard::buildActions(QWidget* parent) {
    auto* actions = new QWidget(parent);
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_keep = new StyledButton(CitrineButtonStyle::look, QString(), actions);
    connect(m_keep, &QAbstractButton::clicked, this, [this] { Q_EMIT keepToggled(m_signal.id); });
    row->addWidget(m_keep);
    m_reduce = new StyledButton(QuietButtonStyle::look, QStringLiteral("这类少看"), actions);
    m_reduce->setAccessibleName(QStringLiteral("这类少看：") + displayName(m_signal.lane));
    connect(m_reduce, &QAbstractButton::clicked, this,
            [this] { Q_EMIT reduceSimilarRequested(m_signal.id); });
    row->addWidget(m_reduce);
    row->addStretch(1);
    m_expand = new StyledButton(QuietButtonStyle::look, QStringLiteral("看变化"), actions);
    m_expand->setSymbol(m_expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    connect(m_expand, &QAbstractButton::clicked, this, [this] {
        m_expanded = !m_expanded;
        applyExpanded();
        Q_EMIT expandedChanged(m_expanded);
    });
    row->addWidget(m_expand);
    return actions;
}

StyledButton* SignalCard::linkButton(const QUrl& url, StyledButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this, url] {
        if (ExternalLink::open(url))
            Q_EMIT linkOpened(url);
    });
    return button;
}

void SignalCard::buildUnfolded() {
    m_unfolded = new QWidget(m_body);
    m_unfolded->setObjectName(QStringLiteral("unfolded"));
    m_unfolded->hide();
    auto* layout = new QVBoxLayout(m_unfolded);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addWidget(new WorkbenchDivider(m_unfolded));

    auto* changes = new QWidget(m_unfolded);
    changes->setObjectName(QStringLiteral("changes"));
    auto* block = new QVBoxLayout(changes);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(13);
    auto* heading = new QLabel(QStringLiteral("变化"), changes);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(InformationTextStyle::headline());
    block->addWidget(heading);
    for (const InformationTimelineEvent& event : m_signal.timeline)
        block->addWidget(timelineRow(event, dateColumnWidth, changes));
    if (!m_signal.relatedSources.isEmpty()) {
        auto* links = new RelatedSourceLinks(m_signal.relatedSources, changes);
        links->setContentsMargins(0, 7, 0, 0);
        connect(links, &RelatedSourceLinks::linkOpened, this, &SignalCard::linkOpened);
        block->addWidget(links);
    }
    layout->addWidget(changes);
    m_bodyLayout->addWidget(m_unfolded);

    m_fadeEffect = new QGraphicsOpacityEffect(m_unfolded);
    m_fadeEffect->setEnabled(false);
    m_unfolded->setGraphicsEffect(m_fadeEffect);
    m_fade = new QVariantAnimation(m_unfolded);
    m_fade->setDuration(fadeMilliseconds);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, m_unfolded,
            [this](const QVariant& value) { m_fadeEffect->setOpacity(value.toReal()); });
    connect(m_fade, &QVariantAnimation::finished, m_unfolded, [this] {
        // Off-screen drawing only while fading, so scrolling an unfolded card stays cheap.
        m_fadeEffect->setEnabled(false);
        if (!m_expanded)
            m_unfolded->hide();
    });
}

void SignalCard::applyKept() {
    m_keep->setText(m_kept ? QStringLiteral("已收下") : QStringLiteral("收下"));
    m_keep->setAccessibleName(
        (m_kept ? QStringLiteral("从工作台移除并停止更新：") : QStringLiteral("收下并持续更新：")) +
        m_signal.title);
    m_keep->updateGeometry();
}

void SignalCard::applyExpanded() {
    m_expand->setSymbol(m_expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    if (!m_unfolded)
        buildUnfolded();
    fadeUnfolded(m_expanded);
}

void SignalCard::fadeUnfolded(bool in) {
    const qreal from =
        m_fade->state() == QAbstractAnimation::Running ? m_fadeEffect->opacity() : (in ? 0.0 : 1.0);
    m_fade->stop();
    m_fadeEffect->setOpacity(from);
    m_fadeEffect->setEnabled(true);
    if (in)
        m_unfolded->show();
    m_fade->setStartValue(from);
    m_fade->setEndValue(in ? 1.0 : 0.0);
    m_fade->start();
}

void SignalCard::refreshVerifiedLabel() {
    const QDateTime now = m_clock();
    const std::optional<QString> relative = relativeObservedLabel(m_signal, now);
    m_verified->setText(relative ? *relative
                                 : WorkbenchDateLabels::label(m_signal.observedAt) + QStringLiteral("核验"));
    m_verifiedTick->stop();
    if (const std::optional<QDateTime> observed = InformationProjection::parseISODate(m_signal.observedAt)) {
        if (const std::optional<qint64> wait = millisecondsToNextLabel(*observed, now))
            m_verifiedTick->start(int(std::min<qint64>(*wait, std::numeric_limits<int>::max())));
    }
}

void SignalCard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A button pressed or a label changed repaints a small piece well inside the rim: the card's colour
    // alone, without rasterising the whole outline for it.
    const int cornerReach = int(std::ceil(cornerRadius * 1.53)) + 1;
    const QRect middleAcross = rect().adjusted(2, cornerReach, -2, -cornerReach);
    const QRect middleDown = rect().adjusted(cornerReach, 4, -cornerReach, -2);
    if (middleAcross.contains(event->rect()) || middleDown.contains(event->rect())) {
        painter.fillRect(event->rect(), card(palette()));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.fillPath(ContinuousShape::roundedRect(bounds, cornerRadius), card(palette()));
    CardOutline::paint(painter, bounds, cornerRadius, 0.17, palette());
    // The lane's accent bar lies over the rim and its rounded corners.
    const QColor accent = laneColor(m_signal.lane);
    QLinearGradient gradient(bounds.topLeft(), bounds.topRight());
    gradient.setColorAt(0, accent);
    gradient.setColorAt(0.5, withOpacity(accent, 0.35));
    gradient.setColorAt(1, withOpacity(accent, 0));
    painter.fillRect(QRectF(0, 0, bounds.width(), 3), gradient);
}
