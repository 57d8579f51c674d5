#include "InformationModelEnvironment.h"

#include "InformationPackStorage.h"
#include "InformationPackSync.h"

namespace {

QUrl onSite(const QUrl& origin, const QString& path) {
    QUrl url = origin;
    url.setPath(path);
    return url;
}

} // namespace

InformationModelEnvironment InformationModelEnvironment::live() {
    InformationModelEnvironment environment;
    environment.applicationFolder = InformationPackSync::liveDirectory();
    environment.siteOrigin = InformationPackSync::siteOrigin();
    return environment;
}

QUrl InformationModelEnvironment::packURL() const {
    return onSite(siteOrigin, QStringLiteral("/information-pack.json"));
}

QUrl InformationModelEnvironment::retiredSignalsURL() const {
    return onSite(siteOrigin, QStringLiteral("/retired-signals.json"));
}

QUrl InformationModelEnvironment::updateNoticeURL() const {
    return onSite(siteOrigin, QStringLiteral("/information-app-version.json"));
}
