#include "workbench/WindowControls.h"

#include "workbench/WindowControlButton.h"

#include <QEvent>
#include <QHBoxLayout>

using Glyph = WindowControlButton::Glyph;

WindowControls::WindowControls(QWidget* parent)
    : QWidget(parent), m_minimize(new WindowControlButton(Glyph::minimize, this)),
      m_maximize(new WindowControlButton(Glyph::maximize, this)),
      m_close(new WindowControlButton(Glyph::close, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_minimize);
    row->addWidget(m_maximize);
    row->addWidget(m_close);
    m_minimize->setAccessibleName(QStringLiteral("最小化"));
    m_close->setAccessibleName(QStringLiteral("关闭"));
    for (WindowControlButton* button : {m_minimize, m_close})
        button->setToolTip(button->accessibleName());

    connect(m_minimize, &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    connect(m_maximize, &QAbstractButton::clicked, this, &WindowControls::toggleMaximized);
    connect(m_close, &QAbstractButton::clicked, this, [this] { window()->close(); });
    showWindowState();
}

QAbstractButton* WindowControls::minimizeButton() const {
    return m_minimize;
}

QAbstractButton* WindowControls::maximizeButton() const {
    return m_maximize;
}

QAbstractButton* WindowControls::closeButton() const {
    return m_close;
}

void WindowControls::toggleMaximized() {
    QWidget* top = window();
    if (top->isMaximized())
        top->showNormal();
    else
        top->showMaximized();
}

// The middle button says what it will do: maximise a normal window, restore a maximised one.
void WindowControls::showWindowState() {
    const bool maximized = window()->isMaximized();
    m_maximize->setGlyph(maximized ? Glyph::restore : Glyph::maximize);
    m_maximize->setAccessibleName(maximized ? QStringLiteral("还原") : QStringLiteral("最大化"));
    m_maximize->setToolTip(m_maximize->accessibleName());
}

// The window is known only once the controls stand in it.
void WindowControls::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_watched != window()) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = window();
        m_watched->installEventFilter(this);
    }
    showWindowState();
}

bool WindowControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched && event->type() == QEvent::WindowStateChange)
        showWindowState();
    return QWidget::eventFilter(watched, event);
}
