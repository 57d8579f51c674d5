#include "model/InformationModelEnvironment.h"

#include "pack/InformationPackSync.h"
#include "storage/InformationPackStorage.h"

namespace {

QUrl onSite(const QUrl& origin, QStringView path) {
    QUrl url = origin;
    url.setPath(path.toString());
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
    return onSite(siteOrigin, InformationPackSync::packPath);
}

QUrl InformationModelEnvironment::retiredSignalsURL() const {
    return onSite(siteOrigin, InformationPackSync::retiredSignalsPath);
}

QUrl InformationModelEnvironment::updateNoticeURL() const {
    return onSite(siteOrigin, InformationPackSync::updateNoticePath);
}
