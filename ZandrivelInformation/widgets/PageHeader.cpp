#include "widgets/PageHeader.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/ToneLabel.h"

#include <QVBoxLayout>

PageHeader::PageHeader(const QString& eyebrow, const QString& title, const QString& lead, int bottomPadding,
                       QWidget* parent)
    : QWidget(parent), m_title(new ParagraphLabel(title, {InformationTextStyle::rounded(30, QFont::Bold)},
                                                  InformationTheme::primary, this)),
      m_lead(
          new ParagraphLabel(lead, {InformationTextStyle::system(14)}, InformationTheme::secondary, this)) {
    QFont eyebrowFont = InformationTextStyle::monospaced(11, QFont::Bold);
    eyebrowFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, bottomPadding);
    stack->setSpacing(9);
    stack->addWidget(new ToneLabel(
        eyebrow, eyebrowFont, [](const QPalette&) { return InformationTheme::agateStrong(); }, this));
    stack->addWidget(m_title);
    stack->addWidget(m_lead);
}

QString PageHeader::title() const {
    return m_title->text();
}

QString PageHeader::lead() const {
    return m_lead->text();
}
