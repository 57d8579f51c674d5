#pragma once

#include "platform/HeightForWidthCache.h"
#include "platform/InformationTheme.h"
#include "platform/WrappedText.h"

#include <QWidget>

// Plain text that wraps to the width it is given and grows to its full height, or to a line limit with an
// ellipsis; with extra space between lines. It paints itself, so a list of hundreds stays cheap.
class ParagraphLabel : public QWidget {
    Q_OBJECT

public:
    ParagraphLabel(const QString& text, const WrappedText::Style& style, InformationTheme::Tone tone,
                   QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // Changes nothing when the text is the same, so a redraw with the same text lays out nothing.
    void setText(const QString& text);
    void setTone(InformationTheme::Tone tone);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    WrappedText::Style m_style;
    InformationTheme::Tone m_tone;
    HeightForWidthCache m_heights;
};
