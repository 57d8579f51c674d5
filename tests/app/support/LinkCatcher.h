#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Catches what would reach the browser for its schemes while it lives, so no test ever starts one.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    explicit LinkCatcher(QStringList schemes);
    ~LinkCatcher() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url);

private:
    const QStringList m_schemes;
};
