#include "widgets/PageIntro.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "widgets/ToneLabel.h"

#include <QVBoxLayout>

namespace {

QFont eyebrowFont() {
    QFont font = InformationTextStyle::monospaced(11, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    return font;
}

void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

} // namespace

PageIntro::PageIntro(const QString& eyebrow, const QString& title, const QString& lead, QWidget* parent)
    : QWidget(parent), m_eyebrowText(eyebrow),
      m_eyebrow(new ToneLabel(
          eyebrow.toUpper(), eyebrowFont(), [](const QPalette&) { return InformationTheme::agateStrong(); },
          this)),
      m_title(new QLabel(title, this)),
      m_lead(new ToneLabel(lead, InformationTextStyle::system(15), InformationTheme::secondary, this)) {
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(InformationTextStyle::rounded(34, QFont::Bold));
    m_title->setWordWrap(true);
    m_lead->setWordWrap(true);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 12);
    stack->setSpacing(9);
    stack->addWidget(m_eyebrow);
    stack->addWidget(m_title);
    stack->addWidget(m_lead);
}

void PageIntro::setEyebrow(const QString& eyebrow) {
    m_eyebrowText = eyebrow;
    setTextIfChanged(m_eyebrow, eyebrow.toUpper());
}

void PageIntro::setTitle(const QString& title) {
    setTextIfChanged(m_title, title);
}

void PageIntro::setLead(const QString& lead) {
    setTextIfChanged(m_lead, lead);
}

QString PageIntro::title() const {
    return m_title->text();
}

QString PageIntro::lead() const {
    return m_lead->text();
}
