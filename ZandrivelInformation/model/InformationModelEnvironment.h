#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

// Where the state model keeps its files and where it downloads from. The application uses live(); tests
// give a temporary folder (or none) and a loopback origin.
struct InformationModelEnvironment {
    // The application folder; absent when the system has none, so nothing is stored or read back.
    std::optional<QString> applicationFolder;
    // The site's origin; the three documents lie at fixed paths on it.
    QUrl siteOrigin;
    // A download that makes no progress for this long fails.
    std::chrono::milliseconds stallTimeout{60000};
    // Any one download ends after this long, however it goes, so a server that drips bytes holds no sync
    // open: two minutes is ample for the largest document.
    std::chrono::milliseconds downloadTimeLimit{120000};
    // Trusted beside the system's certificates, for a test's loopback HTTPS site; the application has none.
    QList<QSslCertificate> additionalCertificateAuthorities;

    // The user's application folder and the site fixed at build time.
    static InformationModelEnvironment live();

    QUrl packURL() const;
    QUrl retiredSignalsURL() const;
    QUrl updateNoticeURL() const;
};
