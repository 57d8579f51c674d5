#include "cards/kept/KeptInformationRow.h"

#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

KeptInformationRow::KeptInformationRow(const InformationSignal& signal, QWidget* parent)
    : KeptRowFrame(parent),
      m_title(new ToneLabel(QString(), InformationTextStyle::headline(), primary, this)),
      m_summary(new ParagraphLabel(QString(), {InformationTextStyle::subheadline(), 0, 3}, secondary, this)),
      m_caption(new ToneLabel(QString(), InformationTextStyle::caption(), tertiary, this)),
      m_original(new StyledButton(QuietButtonStyle::look, QStringLiteral("看原文"), this)),
      m_open(new StyledButton(QuietButtonStyle::look, QStringLiteral("看变化"), this)),
      m_remove(new StyledButton(QuietButtonStyle::look, QStringLiteral("移除"), this)) {
    m_title->setWordWrap(true);
    m_caption->setWordWrap(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(7);
    texts->addWidget(m_title);
    texts->addWidget(m_summary);
    texts->addWidget(m_caption);
    row()->addLayout(texts, 1);
    row()->addSpacing(12);
    for (StyledButton* button : {m_original, m_open, m_remove})
        row()->addWidget(button, 0, Qt::AlignVCenter);

    connect(m_original, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<QUrl> url = ExternalLink::fromContent(m_signal.originalURL))
            ExternalLink::open(*url);
    });
    connect(m_open, &QAbstractButton::clicked, this, &KeptInformationRow::openRequested);
    connect(m_remove, &QAbstractButton::clicked, this, &KeptInformationRow::removeRequested);
    display(signal);
}

void KeptInformationRow::setSignal(const InformationSignal& signal) {
    if (signal == m_signal)
        return;
    display(signal);
}

void KeptInformationRow::display(const InformationSignal& signal) {
    m_signal = signal;
    m_title->setText(signal.title);
    m_summary->setText(signal.summary);
    m_caption->setText(signal.source + QStringLiteral(" · ") + updateNote(signal.followTarget.updateMode));
    m_original->setVisible(ExternalLink::fromContent(signal.originalURL).has_value());
    // A screen reader hears which thread a button acts on.
    for (StyledButton* button : {m_original, m_open, m_remove})
        button->setAccessibleDescription(signal.title);
}

QString KeptInformationRow::updateNote(InformationFollowUpdateMode mode) {
    switch (mode) {
    case InformationFollowUpdateMode::verifiedChange:
        return QStringLiteral("后续实质变化会续到这里");
    case InformationFollowUpdateMode::snapshotBaseline:
        return QStringLiteral("完整核验后的变化会续到这里");
    case InformationFollowUpdateMode::editorialWatch:
        return QStringLiteral("尚未接入自动更新，不会冒充已经同步");
    }
    return {};
}
