#pragma once

#include "model/InformationModel.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackTls.h"
#include "support/PackDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

// A temporary application folder and a loopback site for one state model under test.
class ModelTestSite {
public:
    enum class Transport { plain, tls };

    // Over TLS the site presents the test-only certificate, and the environment trusts its authority.
    explicit ModelTestSite(Transport transport = Transport::plain) {
        if (transport == Transport::plain) {
            m_listening = server.listen();
            return;
        }
        m_listening = server.listenEncrypted(LoopbackTls::serverConfiguration());
        m_authority = LoopbackTls::authority();
    }

    bool isReady() const { return m_listening && m_directory.isValid(); }

    // Not created in advance, as on a first launch.
    QString folder() const { return m_directory.path() + QStringLiteral("/Zandrivel/Information"); }
    QString path(const QString& name) const { return folder() + u'/' + name; }

    InformationModelEnvironment
    environment(std::chrono::milliseconds stallTimeout = std::chrono::seconds(60),
                std::chrono::milliseconds timeLimit = std::chrono::minutes(2)) const {
        InformationModelEnvironment environment;
        environment.applicationFolder = folder();
        environment.siteOrigin = server.origin();
        environment.stallTimeout = stallTimeout;
        environment.downloadTimeLimit = timeLimit;
        environment.additionalCertificateAuthorities = m_authority;
        return environment;
    }

    std::unique_ptr<InformationModel>
    model(std::chrono::milliseconds stallTimeout = std::chrono::seconds(60),
          std::chrono::milliseconds timeLimit = std::chrono::minutes(2)) const {
        return std::make_unique<InformationModel>(environment(stallTimeout, timeLimit));
    }

    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    QByteArray read(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    void write(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(folder());
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

    InformationWorkspaceRepository repository() const {
        return InformationWorkspaceRepository(path(InformationWorkspaceRepository::fileName.toString()));
    }

    // The workspace as the file on disk holds it; a fresh one when there is no file.
    InformationWorkspace workspaceOnDisk() const {
        const auto loaded = repository().load();
        return loaded ? loaded.value() : InformationWorkspace();
    }

    // The workspace as the file writes it: times to whole seconds.
    static InformationWorkspace asWritten(InformationWorkspace workspace) {
        const auto wholeSeconds = [](const QDateTime& time) {
            return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
        };
        for (SavedInformation& entry : workspace.saved)
            entry.savedAt = wholeSeconds(entry.savedAt);
        for (CustomInformationSource& source : workspace.customSources)
            source.createdAt = wholeSeconds(source.createdAt);
        return workspace;
    }

    // Whether the file on disk holds the model's workspace.
    bool holdsOnDisk(const InformationModel& model) const {
        return workspaceOnDisk() == asWritten(model.workspace());
    }

    void servePack(const QByteArray& bytes) {
        server.setRoute(QStringLiteral("/information-pack.json"), LoopbackHttpServer::answer(200, bytes));
    }
    void serveRetired(const QByteArray& bytes) {
        server.setRoute(QStringLiteral("/retired-signals.json"), LoopbackHttpServer::answer(200, bytes));
    }

    LoopbackHttpServer server;

private:
    QTemporaryDir m_directory;
    bool m_listening = false;
    QList<QSslCertificate> m_authority;
};
