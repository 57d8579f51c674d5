#pragma once

#include <QUrl>
#include <QWidget>

class StyledButton;

// The bottom row of the window: where the user's data lives, buttons to three surfaces, links to the site.
class SiteFooter : public QWidget {
    Q_OBJECT

public:
    SiteFooter(const QUrl& siteOrigin, QWidget* parent = nullptr);

    StyledButton* control(const QString& title) const;

Q_SIGNALS:
    void archiveRequested();
    void weeklyRequested();
    void sourcesRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A page of the site opens in the browser; the other controls switch the surface.
    StyledButton* addControl(const QString& title, bool opensPage = false);

    QWidget* m_navigation;
};
