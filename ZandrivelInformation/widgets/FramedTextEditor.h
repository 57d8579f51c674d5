#pragma once

#include <QWidget>

class QPlainTextEdit;

// A multi-line plain-text editor on the text background, in a rounded frame with a hairline rim, its
// scroll bars hidden. textEdited() reports the user's edits only; setText() changes the text quietly.
class FramedTextEditor : public QWidget {
    Q_OBJECT

public:
    FramedTextEditor(int minimumHeight, qreal outlineOpacity, QWidget* parent = nullptr);

    QString text() const;
    // Leaves the text, and the cursor, alone when it already reads `text`.
    void setText(const QString& text);
    QPlainTextEdit* editor() const { return m_editor; }

    // As high as the minimum: the editor grows only when its parent gives it room.
    QSize sizeHint() const override;

Q_SIGNALS:
    void textEdited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPlainTextEdit* m_editor;
    qreal m_outlineOpacity;
    bool m_settingText = false;
};
