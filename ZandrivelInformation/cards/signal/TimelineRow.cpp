#include "cards/signal/TimelineRow.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

namespace {

ToneLabel* wrappingLabel(const QString& text, const QFont& font, Tone tone, QWidget* parent) {
    auto* label = new ToneLabel(text, font, std::move(tone), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

QWidget* timelineRow(const InformationTimelineEvent& event, int dateColumnWidth, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* date =
        wrappingLabel(event.dateLabel, InformationTextStyle::system(10, QFont::DemiBold), tertiary, row);
    date->setObjectName(QStringLiteral("dateLabel"));
    date->setFixedWidth(dateColumnWidth);
    layout->addWidget(date, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* summary = wrappingLabel(event.summary, InformationTextStyle::body(), primary, row);
    summary->setObjectName(QStringLiteral("summary"));
    auto* source = wrappingLabel(event.source, InformationTextStyle::caption(), tertiary, row);
    source->setObjectName(QStringLiteral("source"));
    texts->addWidget(summary);
    texts->addWidget(source);
    layout->addLayout(texts, 1);
    layout->setAlignment(texts, Qt::AlignTop);
    return row;
}
