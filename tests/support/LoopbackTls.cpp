#include "support/LoopbackTls.h"

#include <QFile>
#include <QSslKey>

namespace {

QByteArray dataFile(const char* name) {
    QFile file(QStringLiteral(ZANDRIVEL_TESTDATA_DIR "/tls/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace LoopbackTls {

QSslConfiguration serverConfiguration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(dataFile("loopback-test-server.crt"), QSsl::Pem));
    configuration.setPrivateKey(QSslKey(dataFile("loopback-test-server.key"), QSsl::Rsa, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QList<QSslCertificate> authority() {
    return QSslCertificate::fromData(dataFile("loopback-test-ca.crt"), QSsl::Pem);
}

} // namespace LoopbackTls
