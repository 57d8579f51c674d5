#pragma once

#include "platform/InformationTheme.h"

#include <QWidget>

// Plain text in a font and a tone of the palette that wraps at word boundaries, and inside a word only
// where the word is longer than the line (a file path), so no part of it is ever cut off.
class WrappingText : public QWidget {
    Q_OBJECT

public:
    WrappingText(const QFont& font, InformationTheme::Tone tone, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InformationTheme::Tone m_tone;
    QString m_text;
};
