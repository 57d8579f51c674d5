#pragma once

#include "platform/InformationTheme.h"

#include <QWidget>

// A block of content on a rounded fill with continuous corners and an optional 1-unit outline, both
// in tones of the palette; optionally a bar down its leading edge. Children are laid out by the caller.
class RoundedPanel : public QWidget {
    Q_OBJECT

public:
    RoundedPanel(InformationTheme::Tone fill, qreal cornerRadius, QWidget* parent = nullptr);

    void setOutline(InformationTheme::Tone outline);
    void setLeadingBar(InformationTheme::Tone bar, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InformationTheme::Tone m_fill;
    InformationTheme::Tone m_outline;
    InformationTheme::Tone m_bar;
    qreal m_cornerRadius;
    qreal m_barWidth = 0;
};
