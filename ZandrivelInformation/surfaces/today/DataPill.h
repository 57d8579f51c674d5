#pragma once

#include <QWidget>

// A small capsule with one line of monospaced text in the tertiary style, such as the data's date.
class DataPill : public QWidget {
    Q_OBJECT

public:
    explicit DataPill(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
