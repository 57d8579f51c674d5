#pragma once

#include "platform/InformationTheme.h"

#include <QLabel>

// Plain text in a font and a tone of the palette (primary, secondary, a theme colour ...); the colour is
// chosen again whenever the palette changes, so the label follows light and dark appearance.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    ToneLabel(const QString& text, const QFont& font, InformationTheme::Tone tone, QWidget* parent = nullptr);

    void setTone(InformationTheme::Tone tone);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTone();

    InformationTheme::Tone m_tone;
    bool m_applying = false;
};
