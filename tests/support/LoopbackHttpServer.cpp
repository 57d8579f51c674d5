#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray responseHead(const LoopbackHttpServer::Route& route) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
    head += "Content-Type: application/json\r\n";
    head += "Connection: close\r\n";
    if (route.declareLength)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    for (const QByteArray& line : route.headers)
        head += line + "\r\n";
    head += "\r\n";
    return head;
}

// The declared body length of a request head; 0 without one.
qint64 contentLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("content-length:"))
            return trimmed.mid(15).trimmed().toLongLong();
    }
    return 0;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent) {}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen() {
    return listenOn(new QTcpServer(this));
}

bool LoopbackHttpServer::listenEncrypted(const QSslConfiguration& configuration) {
    auto* server = new QSslServer(this);
    server->setSslConfiguration(configuration);
    return listenOn(server);
}

bool LoopbackHttpServer::listenOn(QTcpServer* server) {
    delete m_server;
    m_server = server;
    // Emitted once a connection is ready to read, for TLS after its handshake.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::accept);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::origin() const {
    QUrl url;
    url.setScheme(qobject_cast<QSslServer*>(m_server) ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(host());
    url.setPort(m_server ? m_server->serverPort() : 0);
    return url;
}

void LoopbackHttpServer::setRoute(const QString& path, Route route) {
    m_routes.insert(path, std::move(route));
}

void LoopbackHttpServer::removeRoute(const QString& path) {
    m_routes.remove(path);
}

int LoopbackHttpServer::requestCount(const QString& path) const {
    return static_cast<int>(std::count_if(m_requests.cbegin(), m_requests.cend(),
                                          [&path](const Request& request) { return request.path == path; }));
}

void LoopbackHttpServer::accept() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = buffer.left(headEnd);
    const qint64 bodyLength = contentLength(head);
    if (buffer.size() < headEnd + 4 + bodyLength)
        return;

    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.path = QString::fromUtf8(requestLine.value(1));
    request.head = head;
    request.body = buffer.mid(headEnd + 4, bodyLength);
    buffer.clear();
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    m_requests.append(request);
    Q_EMIT requestReceived(request.path);

    const Route route = m_routes.value(request.path, answer(404, "{}"));
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(route.delay, this, [this, guarded, route] {
        if (guarded)
            respond(guarded, route);
    });
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Route& route) {
    socket->write(responseHead(route));
    if (route.stallAfterBytes) {
        // Keeps the connection open with nothing more to say.
        socket->write(route.body.left(*route.stallAfterBytes));
        return;
    }
    if (route.trickleInterval > std::chrono::milliseconds(0)) {
        sendInPieces(socket, route.body, route);
        return;
    }
    socket->write(route.body);
    socket->disconnectFromHost();
}

void LoopbackHttpServer::sendInPieces(QTcpSocket* socket, const QByteArray& rest, const Route& route) {
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(rest.left(route.trickleBytes));
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(route.trickleInterval, this,
                       [this, guarded, rest = rest.mid(route.trickleBytes), route] {
                           if (guarded)
                               sendInPieces(guarded, rest, route);
                       });
}
