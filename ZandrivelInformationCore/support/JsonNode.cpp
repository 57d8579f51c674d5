#include "support/JsonNode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <cmath>

namespace {

char16_t hexValue(QByteArrayView hex) {
    char16_t value = 0;
    for (const char digit : hex) {
        const int nibble = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
        value = char16_t(value * 16 + nibble);
    }
    return value;
}

QChar escapedCharacter(char letter) {
    switch (letter) {
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    default: // '"', '\\' and '/' stand for themselves
        return QLatin1Char(letter);
    }
}

// UTF-8 as it stands. QString::fromUtf8 drops a byte order mark at the start, but inside a JSON string
// U+FEFF is text like any other.
QString utf8Text(QByteArrayView text) {
    constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    qsizetype marks = 0;
    while (text.sliced(marks * 3).startsWith(byteOrderMark))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(text);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(text.sliced(marks * 3));
}

// The parser has checked every escape, so each backslash is followed by a whole one.
QString unescaped(QByteArrayView text) {
    QString decoded;
    decoded.reserve(text.size());
    qsizetype segment = 0;
    for (qsizetype backslash = text.indexOf('\\'); backslash >= 0; backslash = text.indexOf('\\', segment)) {
        decoded += utf8Text(text.sliced(segment, backslash - segment));
        if (text[backslash + 1] == 'u') {
            decoded += QChar(hexValue(text.sliced(backslash + 2, 4)));
            segment = backslash + 6;
        } else {
            decoded += escapedCharacter(text[backslash + 1]);
            segment = backslash + 2;
        }
    }
    decoded += utf8Text(text.sliced(segment));
    return decoded;
}

// Digits with an optional minus sign, read exactly; nothing on an overflow.
std::optional<qint64> exactInteger(QByteArrayView text) {
    qint64 value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || last != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isIntegerText(QByteArrayView text) {
    return !text.contains('.') && !text.contains('e') && !text.contains('E');
}

} // namespace

QByteArrayView JsonNode::text() const {
    const JsonTree::Entry& read = entry();
    return QByteArrayView(m_tree->m_bytes.constData() + read.begin, read.length);
}

QString JsonNode::toString() const {
    if (!isString())
        return QString();
    return entry().escaped ? unescaped(text()) : utf8Text(text());
}

double JsonNode::toDouble() const {
    if (!isNumber())
        return 0;
    const QByteArrayView number = text();
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value); // an underflow leaves 0
    return value;
}

std::optional<qint64> JsonNode::toInteger() const {
    if (!isNumber())
        return std::nullopt;
    if (isIntegerText(text()))
        return exactInteger(text());
    const double value = toDouble();
    // 2^63 is the first double past the range; every double below it in magnitude that is whole fits.
    constexpr double limit = 9223372036854775808.0;
    if (!(value >= -limit && value < limit) || std::trunc(value) != value)
        return std::nullopt;
    return qint64(value);
}

qsizetype JsonNode::size() const {
    return isArray() || isObject() ? entry().length : 0;
}

bool JsonNode::keyEquals(QLatin1StringView key) const {
    if (entry().escaped)
        return toString() == key;
    return text() == QByteArrayView(key.data(), key.size());
}

JsonNode JsonNode::member(QLatin1StringView key) const {
    JsonNode found;
    if (!isObject())
        return found;
    for (auto member = begin(); member != end(); ++member) {
        if (JsonNode(m_tree, member.m_index).keyEquals(key))
            found = member.value();
    }
    return found;
}

JsonNode::Iterator& JsonNode::Iterator::operator++() {
    m_index = m_tree->m_entries[m_members ? m_index + 1 : m_index].end;
    return *this;
}

JsonNode::Iterator JsonNode::begin() const {
    if (!isArray() && !isObject())
        return end();
    return Iterator(m_tree, m_index + 1, isObject());
}

JsonNode::Iterator JsonNode::end() const {
    return Iterator(m_tree, exists() ? entry().end : 0, isObject());
}

QJsonValue JsonNode::toJsonValue() const {
    if (!exists())
        return QJsonValue(QJsonValue::Undefined);
    switch (entry().kind) {
    case JsonTree::Kind::null:
        return QJsonValue(QJsonValue::Null);
    case JsonTree::Kind::falseValue:
    case JsonTree::Kind::trueValue:
        return QJsonValue(toBool());
    case JsonTree::Kind::number:
        // Qt keeps every whole number within 64 bits as one, whatever its text.
        if (const std::optional<qint64> integer = toInteger())
            return QJsonValue(*integer);
        return QJsonValue(toDouble());
    case JsonTree::Kind::string:
        return QJsonValue(toString());
    case JsonTree::Kind::array: {
        QJsonArray array;
        for (const JsonNode element : *this)
            array.append(element.toJsonValue());
        return array;
    }
    case JsonTree::Kind::object: {
        QJsonObject object;
        for (auto member = begin(); member != end(); ++member)
            object.insert(member.key(), member.value().toJsonValue());
        return object;
    }
    }
    return QJsonValue();
}
