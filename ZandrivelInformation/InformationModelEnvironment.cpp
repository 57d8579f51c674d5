#include "InformationModelEnvironment.h"

#include "InformationModel.h"
#include "InformationPackStorage.h"
#include "InformationPackSync.h"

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
    return onSite(siteOrigin, InformationPackSync::productionURL().path());
}

QUrl InformationModelEnvironment::retiredSignalsURL() const {
    return onSite(siteOrigin, InformationModel::retiredSignalsPath);
}

QUrl InformationModelEnvironment::updateNoticeURL() const {
    return onSite(siteOrigin, InformationModel::updateNoticePath);
}
