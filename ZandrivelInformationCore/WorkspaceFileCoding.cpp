#include "WorkspaceFileCoding.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace WorkspaceFileCoding {

// Qt's writer already keeps object keys sorted and leaves "/" unescaped.
QByteArray encode(const InformationWorkspace& workspace) {
    return QJsonDocument(workspace.toJson()).toJson(QJsonDocument::Indented);
}

Result<InformationWorkspace, QString> decode(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure{
            QStringLiteral("invalid JSON at offset %1: %2").arg(error.offset).arg(error.errorString())};
    return InformationWorkspace::fromJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
}

} // namespace WorkspaceFileCoding
