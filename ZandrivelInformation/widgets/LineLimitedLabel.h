#pragma once

#include "platform/InformationTheme.h"

#include <QWidget>

// Plain text in a tone of the palette that wraps over at most a given number of lines; text beyond the
// last line is cut at its end with an ellipsis.
class LineLimitedLabel : public QWidget {
    Q_OBJECT

public:
    LineLimitedLabel(const QString& text, const QFont& font, InformationTheme::Tone tone, int maximumLines,
                     QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The lines as painted at the current width, the last one cut when the text does not fit.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList linesAt(int width) const;

    QString m_text;
    InformationTheme::Tone m_tone;
    int m_maximumLines;
};
