#include "widgets/ToneLabel.h"

#include <QEvent>

ToneLabel::ToneLabel(const QString& text, const QFont& font, InformationTheme::Tone tone, QWidget* parent)
    : QLabel(text, parent), m_tone(std::move(tone)) {
    setTextFormat(Qt::PlainText);
    setFont(font);
    applyTone();
}

void ToneLabel::setTone(InformationTheme::Tone tone) {
    m_tone = std::move(tone);
    applyTone();
}

void ToneLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && !m_applying)
        applyTone();
    QLabel::changeEvent(event);
}

void ToneLabel::applyTone() {
    // The tone is read from the inherited palette; only the text role is overridden.
    m_applying = true;
    QPalette own = parentWidget() ? parentWidget()->palette() : palette();
    own.setColor(QPalette::WindowText, m_tone(own));
    own.setColor(QPalette::Text, m_tone(own));
    setPalette(own);
    m_applying = false;
}
