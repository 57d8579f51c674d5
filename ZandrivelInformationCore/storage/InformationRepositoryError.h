#pragma once

#include <QString>
#include <utility>

// Why the workspace file or a stored pack copy could not be read or written. The first two cases are the
// repository's own; the others carry what the operating system or the decoder reported, with the path.
struct InformationRepositoryError {
    enum class Case {
        unsupportedVersion,
        applicationSupportUnavailable,
        readFailed,
        decodeFailed,
        encodeFailed,
        folderFailed,
        writeFailed,
    };

    Case kind = Case::applicationSupportUnavailable;
    qint64 version = 0; // unsupportedVersion: the file's version
    QString path;       // the file or folder concerned, for the platform cases
    QString reason;     // the platform's own explanation, for the platform cases

    static InformationRepositoryError unsupportedVersion(qint64 version) {
        return {Case::unsupportedVersion, version, {}, {}};
    }
    static InformationRepositoryError applicationSupportUnavailable() {
        return {Case::applicationSupportUnavailable, 0, {}, {}};
    }
    static InformationRepositoryError readFailed(QString path, QString reason) {
        return {Case::readFailed, 0, std::move(path), std::move(reason)};
    }
    static InformationRepositoryError decodeFailed(QString path, QString reason) {
        return {Case::decodeFailed, 0, std::move(path), std::move(reason)};
    }
    static InformationRepositoryError encodeFailed(QString path, QString reason) {
        return {Case::encodeFailed, 0, std::move(path), std::move(reason)};
    }
    static InformationRepositoryError folderFailed(QString path, QString reason) {
        return {Case::folderFailed, 0, std::move(path), std::move(reason)};
    }
    static InformationRepositoryError writeFailed(QString path, QString reason) {
        return {Case::writeFailed, 0, std::move(path), std::move(reason)};
    }

    // The text the user sees after the state model's own prefix.
    QString errorDescription() const;

    friend bool operator==(const InformationRepositoryError&, const InformationRepositoryError&) = default;
};
