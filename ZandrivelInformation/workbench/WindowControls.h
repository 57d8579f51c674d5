#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class WindowControlButton;

// The window's own buttons, where a Linux desktop puts them at the end of the title bar: minimise,
// maximise or restore, and close. They act on the window they stand in.
class WindowControls : public QWidget {
    Q_OBJECT

public:
    explicit WindowControls(QWidget* parent = nullptr);

    QAbstractButton* minimizeButton() const;
    QAbstractButton* maximizeButton() const;
    QAbstractButton* closeButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void toggleMaximized();
    void showWindowState();

    WindowControlButton* m_minimize;
    WindowControlButton* m_maximize;
    WindowControlButton* m_close;
    QPointer<QWidget> m_watched;
};
