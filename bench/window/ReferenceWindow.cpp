#include "window/ReferenceWindow.h"

#include <QPainter>

ReferenceWindow::ReferenceWindow(FirstFrameTexts texts)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_texts(std::move(texts)) {
    resize(m_texts.windowSize);
}

void ReferenceWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (const FirstFrameTexts::Run& run : m_texts.runs) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(run.baseline, run.text);
    }
}
