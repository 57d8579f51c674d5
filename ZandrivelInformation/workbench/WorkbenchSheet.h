#pragma once

#include <QDialog>
#include <QPointer>

// A sheet over the window: a window-modal dialog without a title bar, on the window's canvas with a
// hairline rim, sized by its content. Escape closes it as well as its content's own buttons; the focus
// moves into the content when it opens and back to where it was when it closes.
class WorkbenchSheet : public QDialog {
    Q_OBJECT

public:
    // Takes `content` as its only child; `window` is the frame it covers.
    WorkbenchSheet(QWidget* content, QWidget* window);

    QWidget* content() const { return m_content; }
    void present();

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
    QPointer<QWidget> m_returnFocus;
};
