#include "cards/kept/CustomSourceRow.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

CustomSourceRow::CustomSourceRow(const CustomInformationSource& source, QWidget* parent)
    : KeptRowFrame(parent),
      m_input(new ParagraphLabel(QString(), {InformationTextStyle::headline()}, primary, this)),
      m_remove(new StyledButton(QuietButtonStyle::look, QStringLiteral("移除"), this)) {
    auto* texts = new QVBoxLayout;
    texts->setSpacing(7);
    texts->addWidget(new ToneLabel(QStringLiteral("你交给 Zandrivel 的内容"),
                                   InformationTextStyle::system(10, QFont::Bold), fixedTone(agateStrong()),
                                   this));
    texts->addWidget(m_input);
    texts->addWidget(new ToneLabel(QStringLiteral("已收下 · 这个来源尚未接入更新"),
                                   InformationTextStyle::caption(), tertiary, this));
    row()->addLayout(texts, 1);
    row()->addWidget(m_remove, 0, Qt::AlignVCenter);

    connect(m_remove, &QAbstractButton::clicked, this, &CustomSourceRow::removeRequested);
    setSource(source);
}

void CustomSourceRow::setSource(const CustomInformationSource& source) {
    if (source == m_source && m_input->text() == source.input)
        return;
    m_source = source;
    m_input->setText(source.input);
    m_remove->setAccessibleDescription(source.input);
}
