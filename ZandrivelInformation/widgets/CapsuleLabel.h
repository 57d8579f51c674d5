#pragma once

#include "platform/InformationTheme.h"

#include <QFont>
#include <QWidget>

// A short text on a capsule of fill, padded 7 units across and 2 down unless told otherwise: badges and
// chips.
class CapsuleLabel : public QWidget {
    Q_OBJECT

public:
    CapsuleLabel(const QString& text, const QFont& font, InformationTheme::Tone textTone,
                 InformationTheme::Tone fill, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setTones(InformationTheme::Tone textTone, InformationTheme::Tone fill);
    void setPadding(int across, int down);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    InformationTheme::Tone m_textTone;
    InformationTheme::Tone m_fill;
    int m_horizontalPadding = 7;
    int m_verticalPadding = 2;
};
