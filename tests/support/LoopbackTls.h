#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

// The test-only certificates of tests/data/tls: what the loopback HTTPS server presents, and the
// authority that a test trusts to accept it.
namespace LoopbackTls {

// The server's certificate and key, for 127.0.0.1; null parts when the files are missing.
QSslConfiguration serverConfiguration();

// The authority that signed the server's certificate; empty when its file is missing.
QList<QSslCertificate> authority();

} // namespace LoopbackTls
