#include "sheets/thread/InformationThreadView.h"

#include "cards/signal/RelatedSourceLinks.h"
#include "cards/signal/TimelineRow.h"
#include "platform/CitrineButtonStyle.h"
#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/FramedTextEditor.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/TintBox.h"
#include "widgets/ToneLabel.h"
#include "widgets/WorkbenchDivider.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

namespace {

constexpr int sheetWidth = 680;
constexpr int sheetHeight = 660;
constexpr int dateColumnWidth = 92;

ToneLabel* wrapping(const QString& text, const QFont& font, Tone tone, QWidget* parent) {
    auto* label = new ToneLabel(text, font, std::move(tone), parent);
    label->setWordWrap(true);
    return label;
}

// A titled block: the title in amber over the body in the secondary colour. Answers the body.
ParagraphLabel* threadSection(QVBoxLayout* page, const QString& title, const QString& body, QWidget* parent) {
    auto* section = new QVBoxLayout;
    section->setSpacing(7);
    section->addWidget(new ToneLabel(title, InformationTextStyle::headline(), fixedTone(citrine()), parent));
    auto* text = new ParagraphLabel(body, {InformationTextStyle::body(), 3}, secondary, parent);
    section->addWidget(text);
    page->addLayout(section);
    return text;
}

} // namespace

InformationThreadView::InformationThreadView(InformationModel& model, const InformationSignal& signal,
                                             QWidget* parent)
    : PageScrollArea(QMargins(28, 28, 28, 28), 0, 22, parent), m_model(model), m_signal(signal),
      m_refresh(new ModelRefresh(*this, [this] { redraw(); })) {
    setAccessibleName(QStringLiteral("信息脉络"));
    setFixedSize(sheetWidth, sheetHeight);
    // The sheet paints the canvas and its rim around the page.
    viewport()->setAutoFillBackground(false);
    buildPage();
    setFocusProxy(m_note);

    m_refresh->follow(&m_model, &InformationModel::workspaceChanged, &InformationModel::signalsChanged);
    connect(m_note, &FramedTextEditor::textEdited, this, [this](const QString& note) {
        m_model.updateNote(m_signal.id, note);
        // The focus starts in the note, which a long thread puts below the fold: typing brings it up.
        ensureWidgetVisible(m_note, 0, 28);
    });
    connect(m_close, &QAbstractButton::clicked, this, &InformationThreadView::dismissRequested);
}

void InformationThreadView::buildPage() {
    QWidget* page = columnWidget();
    QVBoxLayout* stack = column();
    stack->addWidget(header(page));
    threadSection(stack, QStringLiteral("现在"), m_signal.summary, page);
    if (m_signal.digest)
        stack->addWidget(digestBox(*m_signal.digest, page));
    m_reason = threadSection(stack, QStringLiteral("为什么留下"), QString(), page);
    stack->addWidget(changes(page));
    if (!m_signal.relatedSources.isEmpty()) {
        stack->addWidget(new WorkbenchDivider(page));
        stack->addWidget(new RelatedSourceLinks(m_signal.relatedSources, page));
    }
    stack->addWidget(new WorkbenchDivider(page));
    stack->addWidget(
        new ToneLabel(QStringLiteral("自己的备注（可选）"), InformationTextStyle::headline(), primary, page));
    m_note = new FramedTextEditor(100, 0.24, page);
    m_note->setAccessibleName(QStringLiteral("自己的备注（可选）"));
    stack->addWidget(m_note);
    if (const std::optional<QUrl> original = ExternalLink::fromContent(m_signal.originalURL)) {
        m_original = new StyledButton(CitrineButtonStyle::look, QStringLiteral("看最新原文"), page);
        m_original->setSymbol(QStringLiteral("arrow.up.right"), StyledButton::SymbolPlacement::trailing);
        connect(m_original, &QAbstractButton::clicked, this, [url = *original] { ExternalLink::open(url); });
        stack->addWidget(m_original, 0, Qt::AlignLeft);
    }
}

QWidget* InformationThreadView::header(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(7);
    titles->addWidget(new ToneLabel(QStringLiteral("信息脉络"), InformationTextStyle::system(10, QFont::Bold),
                                    fixedTone(agateStrong()), header));
    titles->addWidget(
        wrapping(m_signal.title, InformationTextStyle::system(22, QFont::Bold), primary, header));
    row->addLayout(titles, 1);
    m_close = new StyledButton(QuietButtonStyle::look, QStringLiteral("关闭"), header);
    row->addWidget(m_close, 0, Qt::AlignTop);
    return header;
}

QWidget* InformationThreadView::digestBox(const QString& digest, QWidget* parent) {
    auto* box = new TintBox(withOpacity(citrine(), 0.1), 12, parent);
    box->setRim(10, withOpacity(citrine(), 0.35));
    box->content()->setSpacing(6);
    box->content()->addWidget(new ToneLabel(QStringLiteral("页内要点"),
                                            InformationTextStyle::system(10, QFont::Bold),
                                            fixedTone(citrineDark()), box));
    box->content()->addWidget(wrapping(digest, InformationTextStyle::system(13), secondary, box));
    return box;
}

// The heading shows also when the timeline is empty.
QWidget* InformationThreadView::changes(QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    stack->addWidget(new ToneLabel(QStringLiteral("变化"), InformationTextStyle::headline(), primary, block));
    for (const InformationTimelineEvent& event : m_signal.timeline)
        stack->addWidget(timelineRow(event, dateColumnWidth, block));
    return block;
}

void InformationThreadView::redraw() {
    const std::optional<InformationModel::SavedEntry> entry = m_model.savedEntry(m_signal);
    m_reason->setText(entry ? entry->value.saveReason : m_signal.why);
    // Unchanged after the user's own edit was stored; the stored note again after a failed save.
    m_note->setText(entry ? entry->value.note : QString());
}

// Once per presentation, as the sheet comes on screen.
void InformationThreadView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (m_seenMarked)
        return;
    m_seenMarked = true;
    if (!m_model.workspace().hasSeen(m_signal))
        m_model.markSeen(m_signal);
}
