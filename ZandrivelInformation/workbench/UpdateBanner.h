#pragma once

#include <QUrl>
#include <QWidget>

class ElidedLabel;
class StyledButton;

// The thin row under the header while a newer application version is offered: its notes (or its
// version), a link to the download and a dismiss button.
class UpdateBanner : public QWidget {
    Q_OBJECT

public:
    explicit UpdateBanner(QWidget* parent = nullptr);

    // notes may be empty: the banner then names the version. The link shows only for a web address.
    void setNotice(const QString& version, const QString& notes, const QUrl& downloadURL);
    QString text() const;
    StyledButton* downloadButton() const { return m_download; }
    StyledButton* dismissButton() const { return m_dismiss; }

    void setVisible(bool visible) override;

Q_SIGNALS:
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ElidedLabel* m_text;
    StyledButton* m_download;
    StyledButton* m_dismiss;
    QUrl m_downloadURL;
};
