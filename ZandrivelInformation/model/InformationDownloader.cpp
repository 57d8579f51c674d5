#include "model/InformationDownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace {

struct Transfer {
    qint64 maximumBytes = 0;
    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;
};

// Reads what has arrived; false once the body would pass its limit.
bool takeAvailable(QNetworkReply& reply, Transfer& transfer) {
    if (transfer.body.size() + reply.bytesAvailable() > transfer.maximumBytes)
        return false;
    transfer.body += reply.readAll();
    return true;
}

bool declaresTooMuch(const QNetworkReply& reply, qint64 maximumBytes) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && length.toLongLong() > maximumBytes;
}

Result<QByteArray, InformationDownloader::Failure> outcome(QNetworkReply& reply, Transfer& transfer) {
    using Failure = InformationDownloader::Failure;
    if (transfer.tooLarge)
        return ::Failure{Failure::tooLarge};
    if (transfer.timedOut)
        return ::Failure{Failure::timedOut};
    // Only the transfer timeout cancels a reply that we did not abort for its size or its time.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return ::Failure{Failure::stalled};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        return ::Failure{Failure::status};
    if (reply.error() != QNetworkReply::NoError)
        return ::Failure{Failure::network};
    if (!status.isValid())
        return ::Failure{Failure::status};
    if (!takeAvailable(reply, transfer))
        return ::Failure{Failure::tooLarge};
    return std::move(transfer.body);
}

} // namespace

InformationDownloader::InformationDownloader(const InformationModelEnvironment& environment, QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_stallTimeout(environment.stallTimeout),
      m_timeLimit(environment.downloadTimeLimit) {
    if (!environment.additionalCertificateAuthorities.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              environment.additionalCertificateAuthorities);
        m_tls = tls;
    }
}

InformationDownloader::~InformationDownloader() {
    abandonPendingReplies();
}

void InformationDownloader::get(const QUrl& url, qint64 maximumBytes, Completion completion) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(m_stallTimeout.count()));
    if (m_tls)
        request.setSslConfiguration(*m_tls);
    // A plain download: no cookies sent or kept.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkReply* reply = m_network->get(request);
    m_pending.append(reply);
    const auto transfer = std::make_shared<Transfer>(Transfer{maximumBytes, {}, false, false});

    // The stall timeout alone lets a server that sends a byte now and then hold the download for ever.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, [reply, transfer] {
        transfer->timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, limit, &QTimer::stop);
    limit->start(m_timeLimit);

    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer] {
        if (!transfer->tooLarge && declaresTooMuch(*reply, transfer->maximumBytes)) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer] {
        if (!transfer->tooLarge && !takeAvailable(*reply, *transfer)) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, transfer, completion = std::move(completion)] {
                m_pending.removeAll(reply);
                reply->disconnect(this);
                reply->deleteLater();
                completion(outcome(*reply, *transfer));
            });
}

void InformationDownloader::abandonPendingReplies() {
    const QList<QPointer<QNetworkReply>> pending = std::exchange(m_pending, {});
    for (const QPointer<QNetworkReply>& reply : pending) {
        if (!reply)
            continue;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}
