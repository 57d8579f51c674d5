#pragma once

#include "window/FirstFrameTexts.h"

#include <QWidget>

// The yardstick for the application's start: a frameless window of the same size that paints the same
// texts, in the same faces, sizes, weights and colours, at the same places, on the same canvas, and
// nothing else. What the application takes beyond it is the cost of its model, widgets and layout.
class ReferenceWindow : public QWidget {
public:
    explicit ReferenceWindow(FirstFrameTexts texts);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FirstFrameTexts m_texts;
};
