#include "cards/signal/RelatedSourceLinks.h"

#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"

#include <QLabel>
#include <QVBoxLayout>

RelatedSourceLinks::RelatedSourceLinks(const QList<InformationRelatedSource>& sources, QWidget* parent)
    : QWidget(parent), m_sources(sources) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    auto* heading = new QLabel(QStringLiteral("更多原文"), this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(InformationTextStyle::headline());
    layout->addWidget(heading);

    for (const InformationRelatedSource& source : m_sources) {
        const std::optional<QUrl> url = ExternalLink::fromContent(source.url);
        if (!url)
            continue;
        auto* link = new StyledButton(QuietButtonStyle::look, source.label, this);
        link->setSymbol(QStringLiteral("arrow.up.right"));
        connect(link, &QAbstractButton::clicked, this, [this, address = *url] {
            if (ExternalLink::open(address))
                Q_EMIT linkOpened(address);
        });
        layout->addWidget(link, 0, Qt::AlignLeft);
        m_links.append(link);
    }
}
