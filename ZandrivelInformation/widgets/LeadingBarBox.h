#pragma once

#include "platform/InformationTheme.h"

#include <QVBoxLayout>
#include <QWidget>

// A tinted block with a bar along its leading edge, as high as the block; content goes in its layout.
class LeadingBarBox : public QWidget {
    Q_OBJECT

public:
    LeadingBarBox(InformationTheme::Tone fillTone, InformationTheme::Tone barTone, int padding, int spacing,
                  QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InformationTheme::Tone m_fillTone;
    InformationTheme::Tone m_barTone;
    QVBoxLayout* m_layout;
};
