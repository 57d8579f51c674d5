#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Links that leave the application and open in the default browser.
namespace ExternalLink {

// http or https with a host: the only addresses handed to the browser.
bool isWebAddress(const QUrl& url);

// A link taken from downloaded content: offered only when it parses strictly as a web address
// (http or https with a host). Anything else is treated as a link that does not parse.
std::optional<QUrl> fromContent(const QString& text);

// A page of the site: its origin with one path component appended ("method" gives <origin>/method).
QUrl sitePage(const QUrl& siteOrigin, const QString& pathComponent);

// Hands a web address to the desktop's browser; refuses anything but http and https.
bool open(const QUrl& url);

} // namespace ExternalLink
