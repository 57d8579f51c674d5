#pragma once

#include <QAbstractButton>
#include <QWidget>

class ToneLabel;
class ParagraphLabel;

// An alert drawn in the window's own look: a card with a title, a message and one button, over a veil
// that covers the window and takes its clicks until the alert is dismissed (by its button, Return or
// Escape).
class WorkbenchAlert : public QWidget {
    Q_OBJECT

public:
    WorkbenchAlert(const QString& title, const QString& buttonTitle, QWidget* parent);

    QString title() const;
    QString message() const;
    QAbstractButton* button() const { return m_button; }
    QWidget* card() const { return m_card; }

    // Shows the message over the parent, or changes the message of an alert on show.
    void present(const QString& message);

Q_SIGNALS:
    void dismissed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dismiss();
    void placeCard();

    QWidget* m_card;
    ToneLabel* m_title;
    ParagraphLabel* m_message;
    QAbstractButton* m_button;
};
