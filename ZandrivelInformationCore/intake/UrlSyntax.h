#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The generic URL syntax (scheme, authority, path, query, fragment), wider than QUrl's host rules: QUrl
// refuses names such as "example.com.." or "-example.com" that the generic syntax takes. Characters
// beyond ASCII are taken where QUrl takes them; blanks never are.
namespace UrlSyntax {

struct Parts {
    QString scheme;
    bool hasAuthority = false;
    bool hasUserInfo = false;
    // Where the host stands in the text, as typed (still percent-encoded).
    qsizetype hostStart = 0;
    qsizetype hostLength = 0;
};

// Absent when the text is no URL by the generic syntax or has no scheme.
std::optional<Parts> parse(const QString& text);

// A decoded host that can stand in a URL as it is: unreserved characters, sub-delimiters and
// international letters, nothing that would end the host or start an escape.
bool isPlainHost(QStringView host);

} // namespace UrlSyntax
