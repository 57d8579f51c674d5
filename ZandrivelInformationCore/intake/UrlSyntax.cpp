#include "intake/UrlSyntax.h"

namespace {

bool isAsciiLetter(QChar character) {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

bool isAsciiDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool isHexDigit(QChar character) {
    return isAsciiDigit(character) || (character >= u'a' && character <= u'f') ||
           (character >= u'A' && character <= u'F');
}

bool isUnreservedOrSubDelimiter(QChar character) {
    return isAsciiLetter(character) || isAsciiDigit(character) ||
           QStringView(u"-._~!$&'()*+,;=").contains(character);
}

// Beyond ASCII as QUrl reads international text, but no blank or control character.
bool isTolerated(QChar character) {
    return character.unicode() >= 0x80 && !character.isSpace() &&
           character.category() != QChar::Other_Control;
}

// Every character is one of `extra`, unreserved, a sub-delimiter, tolerated, or a well-formed escape.
bool consistsOf(QStringView text, QStringView extra) {
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (character == u'%') {
            if (index + 2 >= text.size() || !isHexDigit(text.at(index + 1)) ||
                !isHexDigit(text.at(index + 2)))
                return false;
            index += 2;
            continue;
        }
        if (!isUnreservedOrSubDelimiter(character) && !isTolerated(character) && !extra.contains(character))
            return false;
    }
    return true;
}

bool isScheme(QStringView text) {
    if (text.isEmpty() || !isAsciiLetter(text.front()))
        return false;
    for (const QChar character : text) {
        if (!isAsciiLetter(character) && !isAsciiDigit(character) && !QStringView(u"+-.").contains(character))
            return false;
    }
    return true;
}

bool isPort(QStringView text) {
    for (const QChar character : text) {
        if (!isAsciiDigit(character))
            return false;
    }
    return true;
}

} // namespace

namespace UrlSyntax {

std::optional<Parts> parse(const QString& text) {
    const QStringView whole(text);
    const qsizetype colon = whole.indexOf(u':');
    if (colon < 0 || !isScheme(whole.left(colon)))
        return std::nullopt;
    Parts parts;
    parts.scheme = whole.left(colon).toString();

    qsizetype position = colon + 1;
    if (whole.mid(position, 2) == u"//") {
        position += 2;
        qsizetype end = position;
        while (end < whole.size() && !QStringView(u"/?#").contains(whole.at(end)))
            ++end;
        QStringView authority = whole.mid(position, end - position);
        parts.hasAuthority = true;
        if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
            if (!consistsOf(authority.left(at), u":"))
                return std::nullopt;
            parts.hasUserInfo = true;
            position += at + 1;
            authority = authority.mid(at + 1);
        }
        qsizetype hostLength = authority.size();
        if (authority.startsWith(u'[')) {
            const qsizetype close = authority.indexOf(u']');
            if (close < 0 || !consistsOf(authority.mid(1, close - 1), u":"))
                return std::nullopt;
            hostLength = close + 1;
        } else if (const qsizetype portColon = authority.indexOf(u':'); portColon >= 0) {
            hostLength = portColon;
        }
        const QStringView host = authority.left(hostLength);
        const QStringView rest = authority.mid(hostLength);
        if ((!host.startsWith(u'[') && !consistsOf(host, {})) ||
            (!rest.isEmpty() && (!rest.startsWith(u':') || !isPort(rest.mid(1)))))
            return std::nullopt;
        parts.hostStart = position;
        parts.hostLength = hostLength;
        position = end;
    }

    const qsizetype hash = whole.indexOf(u'#', position);
    const QStringView beforeFragment = hash < 0 ? whole.mid(position) : whole.mid(position, hash - position);
    const qsizetype question = beforeFragment.indexOf(u'?');
    const QStringView path = question < 0 ? beforeFragment : beforeFragment.left(question);
    const QStringView query = question < 0 ? QStringView() : beforeFragment.mid(question + 1);
    const QStringView fragment = hash < 0 ? QStringView() : whole.mid(hash + 1);
    if (!consistsOf(path, u":@/") || !consistsOf(query, u":@/?") || !consistsOf(fragment, u":@/?"))
        return std::nullopt;
    return parts;
}

bool isPlainHost(QStringView host) {
    return consistsOf(host, {}) && !host.contains(u'%');
}

} // namespace UrlSyntax
