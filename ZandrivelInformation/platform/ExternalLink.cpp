#include "platform/ExternalLink.h"

#include <QDesktopServices>

namespace ExternalLink {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

std::optional<QUrl> fromContent(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!isWebAddress(url))
        return std::nullopt;
    return url;
}

QUrl sitePage(const QUrl& siteOrigin, const QString& pathComponent) {
    QUrl page = siteOrigin;
    QString path = page.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    page.setPath(path + pathComponent);
    return page;
}

bool open(const QUrl& url) {
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace ExternalLink
