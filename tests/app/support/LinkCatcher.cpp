#include "app/support/LinkCatcher.h"

#include <QDesktopServices>

LinkCatcher::LinkCatcher(QStringList schemes) : m_schemes(std::move(schemes)) {
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

LinkCatcher::~LinkCatcher() {
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void LinkCatcher::open(const QUrl& url) {
    opened.append(url);
}
