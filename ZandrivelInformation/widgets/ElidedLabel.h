#pragma once

#include "platform/InformationTheme.h"

#include <QWidget>

// One line of plain text in a tone of the palette, cut with an ellipsis at its end when it does not fit.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    ElidedLabel(const QString& text, const QFont& font, InformationTheme::Tone tone,
                QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The text as painted at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    InformationTheme::Tone m_tone;
};
