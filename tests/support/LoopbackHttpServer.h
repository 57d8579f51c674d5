#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: each path answers with a chosen status and body, after a
// chosen delay, optionally without a length, in slow pieces or stalling part-way. Unknown paths answer 404.
class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    struct Route {
        int status = 200;
        QByteArray body;
        // Waits this long before the first byte of the answer.
        std::chrono::milliseconds delay{0};
        // Without a length the body ends when the connection closes.
        bool declareLength = true;
        // When set, sends the headers and this many bytes of the body, then nothing more.
        std::optional<qint64> stallAfterBytes;
        // Further header lines of the answer, such as "Set-Cookie: a=b".
        QList<QByteArray> headers;
        // When positive, the body goes out in pieces of `trickleBytes`, one every `trickleInterval`.
        std::chrono::milliseconds trickleInterval{0};
        qint64 trickleBytes = 0;
    };

    // One request as it arrived.
    struct Request {
        QByteArray method;
        QString path;
        QByteArray head; // request line and headers
        QByteArray body;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on a free port of 127.0.0.1; false when it cannot.
    bool listen();
    // The same over TLS, presenting the configuration's certificate.
    bool listenEncrypted(const QSslConfiguration& configuration);
    // "http://127.0.0.1:<port>", or "https://" when encrypted
    QUrl origin() const;
    // The origin's host, "127.0.0.1".
    static QString host() { return QStringLiteral("127.0.0.1"); }

    void setRoute(const QString& path, Route route);
    void removeRoute(const QString& path);

    const QList<Request>& requests() const { return m_requests; }
    int requestCount(const QString& path) const;

    static Route answer(int status, QByteArray body) {
        Route route;
        route.status = status;
        route.body = std::move(body);
        return route;
    }

Q_SIGNALS:
    void requestReceived(const QString& path);

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Route& route);
    void sendInPieces(QTcpSocket* socket, const QByteArray& rest, const Route& route);

    bool listenOn(QTcpServer* server);

    QTcpServer* m_server = nullptr;
    QHash<QString, Route> m_routes;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
