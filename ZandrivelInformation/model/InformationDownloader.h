#pragma once

#include "model/InformationModelEnvironment.h"
#include "support/Result.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Plain HTTP GET downloads over one network access manager: no headers, body or credentials of our own,
// only a 200 answer counts, the body is read up to a limit, and a transfer without progress, or past the
// environment's time limit, gives up.
class InformationDownloader : public QObject {
    Q_OBJECT

public:
    enum class Failure { network, status, tooLarge, stalled, timedOut };
    using Completion = std::function<void(Result<QByteArray, Failure>)>;

    explicit InformationDownloader(const InformationModelEnvironment& environment, QObject* parent = nullptr);
    // Pending completions are dropped, never called after this.
    ~InformationDownloader() override;

    // Calls `completion` once, later, on this object's thread; a body past `maximumBytes` is aborted.
    void get(const QUrl& url, qint64 maximumBytes, Completion completion);

private:
    void abandonPendingReplies();

    QNetworkAccessManager* m_network = nullptr;
    std::chrono::milliseconds m_stallTimeout;
    std::chrono::milliseconds m_timeLimit;
    std::optional<QSslConfiguration> m_tls;
    QList<QPointer<QNetworkReply>> m_pending;
};
