#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class StyledButton;
class ToneLabel;

// What a list shows when it has nothing to list: a heading, a line of explanation and one button
// that leads somewhere useful. It changes nothing itself; perform is the caller's.
class EmptyCollectionView : public QWidget {
    Q_OBJECT

public:
    EmptyCollectionView(const QString& title, const QString& message, const QString& action,
                        std::function<void()> perform, QWidget* parent = nullptr);

    QString title() const;
    QString message() const;
    StyledButton* actionButton() const { return m_button; }

private:
    QLabel* m_title;
    ToneLabel* m_message;
    StyledButton* m_button;
};
