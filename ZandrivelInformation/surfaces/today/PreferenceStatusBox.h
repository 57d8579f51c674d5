#pragma once

#include <QWidget>

class StyledButton;
class ToneLabel;

// The box that reports the user's earlier adjustments (lanes seen less, cards put away) with a button
// that resets them.
class PreferenceStatusBox : public QWidget {
    Q_OBJECT

public:
    explicit PreferenceStatusBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    StyledButton* resetButton() const { return m_reset; }

Q_SIGNALS:
    void resetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToneLabel* m_text;
    StyledButton* m_reset;
};
