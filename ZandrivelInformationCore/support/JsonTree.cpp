#include "support/JsonTree.h"

#include "support/JsonNode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Bytes that a string holds as they are: printable ASCII other than the quote and the backslash.
constexpr auto plainStringBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool isHexDigit(char byte) {
    return isDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

bool isContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

} // namespace

// Recursive descent over the bytes; each value appends its entry before its children's.
class JsonTreeParser {
public:
    explicit JsonTreeParser(JsonTree& tree)
        : m_tree(tree), m_begin(tree.m_bytes.constData()), m_at(m_begin),
          m_end(m_begin + tree.m_bytes.size()) {}

    bool parseDocument() {
        if (m_end - m_at >= 3 && QByteArrayView(m_at, 3) == "\xEF\xBB\xBF")
            m_at += 3;
        skipWhitespace();
        if (m_at == m_end || (*m_at != '{' && *m_at != '['))
            return false;
        if (!parseValue(0))
            return false;
        skipWhitespace();
        return m_at == m_end;
    }

    // Where reading stopped.
    qsizetype offset() const { return m_at - m_begin; }

private:
    using Kind = JsonTree::Kind;

    void skipWhitespace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    quint32 offsetOf(const char* at) const { return quint32(at - m_begin); }

    quint32 append(Kind kind, const char* begin = nullptr, quint32 length = 0, bool escaped = false) {
        const quint32 index = quint32(m_tree.m_entries.size());
        m_tree.m_entries.push_back({kind, escaped, begin ? offsetOf(begin) : 0, length, index + 1});
        return index;
    }

    bool parseValue(int depth) {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"':
            return parseString();
        case 't':
            return parseWord("true", Kind::trueValue);
        case 'f':
            return parseWord("false", Kind::falseValue);
        case 'n':
            return parseWord("null", Kind::null);
        default:
            return parseNumber();
        }
    }

    bool parseWord(QByteArrayView word, Kind kind) {
        if (m_end - m_at < word.size() || QByteArrayView(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        append(kind);
        return true;
    }

    bool parseObject(int depth) {
        return parseContainer(Kind::object, '}', depth, [this, depth] { return parseMember(depth); });
    }

    bool parseArray(int depth) {
        return parseContainer(Kind::array, ']', depth, [this, depth] { return parseValue(depth); });
    }

    bool parseMember(int depth) {
        if (m_at == m_end || *m_at != '"' || !parseString())
            return false;
        skipWhitespace();
        if (m_at == m_end || *m_at != ':')
            return false;
        ++m_at;
        skipWhitespace();
        return parseValue(depth);
    }

    // Elements separated by commas up to `closing`; the opening bracket is at m_at.
    template <typename ParseElement>
    bool parseContainer(Kind kind, char closing, int depth, ParseElement parseElement) {
        if (depth > JsonTree::nestingLimit)
            return false;
        ++m_at;
        const quint32 index = append(kind);
        skipWhitespace();
        if (m_at != m_end && *m_at == closing) {
            ++m_at;
            return true;
        }
        quint32 count = 0;
        for (;;) {
            skipWhitespace();
            if (!parseElement())
                return false;
            ++count;
            skipWhitespace();
            if (m_at == m_end)
                return false;
            if (*m_at == closing)
                break;
            if (*m_at != ',')
                return false;
            ++m_at;
        }
        ++m_at;
        close(index, count);
        return true;
    }

    void close(quint32 index, quint32 count) {
        JsonTree::Entry& container = m_tree.m_entries[index];
        container.length = count;
        container.end = quint32(m_tree.m_entries.size());
    }

    bool parseString() {
        const char* const begin = ++m_at;
        bool escaped = false;
        for (;;) {
            skipPlainWords();
            while (m_at != m_end && plainStringBytes[static_cast<unsigned char>(*m_at)])
                ++m_at;
            if (m_at == m_end)
                return false;
            const auto byte = static_cast<unsigned char>(*m_at);
            if (byte == '"')
                break;
            if (isCommonThreeByteCharacter()) {
                m_at += 3;
            } else if (byte == '\\') {
                escaped = true;
                if (!skipEscape())
                    return false;
            } else if (byte < 0x20 || !skipMultiByteCharacter()) {
                return false;
            }
        }
        append(Kind::string, begin, quint32(m_at - begin), escaped);
        ++m_at;
        return true;
    }

    // Eight plain bytes at a time, while the next eight hold no quote, backslash, control or non-ASCII byte.
    void skipPlainWords() {
        constexpr quint64 ones = 0x0101010101010101;
        constexpr quint64 highs = 0x8080808080808080;
        const auto hasZeroByte = [](quint64 word) { return (word - ones) & ~word & highs; };
        while (m_end - m_at >= 8) {
            quint64 word;
            std::memcpy(&word, m_at, sizeof word);
            const quint64 below20 = (word - ones * 0x20) & ~word & highs;
            if ((word & highs) | below20 | hasZeroByte(word ^ (ones * '"')) |
                hasZeroByte(word ^ (ones * '\\')))
                return;
            m_at += 8;
        }
    }

    // Most of the Han, kana and hangul text: a lead byte E1 to EC with two continuation bytes.
    bool isCommonThreeByteCharacter() const {
        if (m_end - m_at < 3)
            return false;
        const auto lead = static_cast<unsigned char>(m_at[0]);
        return lead >= 0xE1 && lead <= 0xEC && isContinuation(static_cast<unsigned char>(m_at[1])) &&
               isContinuation(static_cast<unsigned char>(m_at[2]));
    }

    bool skipEscape() {
        if (m_end - m_at < 2)
            return false;
        switch (m_at[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            m_at += 2;
            return true;
        case 'u':
            if (m_end - m_at < 6 || !isHexDigit(m_at[2]) || !isHexDigit(m_at[3]) || !isHexDigit(m_at[4]) ||
                !isHexDigit(m_at[5]))
                return false;
            m_at += 6;
            return true;
        default:
            return false;
        }
    }

    // Well-formed UTF-8 as Unicode's table of byte sequences gives it.
    bool skipMultiByteCharacter() {
        const auto at = [this](qsizetype index) {
            return m_at + index < m_end ? static_cast<unsigned char>(m_at[index]) : 0;
        };
        const unsigned char lead = at(0);
        qsizetype length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = isContinuation(at(1)) ? 2 : 0;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            length = isContinuation(at(1), low, high) && isContinuation(at(2)) ? 3 : 0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            length =
                isContinuation(at(1), low, high) && isContinuation(at(2)) && isContinuation(at(3)) ? 4 : 0;
        }
        m_at += length;
        return length != 0;
    }

    bool skipDigits() {
        const char* const start = m_at;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
        return m_at != start;
    }

    bool parseNumber() {
        const char* const begin = m_at;
        if (*m_at == '-')
            ++m_at;
        if (m_at == m_end || !isDigit(*m_at))
            return false;
        if (*m_at == '0')
            ++m_at;
        else
            skipDigits();
        const qsizetype integerDigits = m_at - begin;
        bool exponent = false;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (!skipDigits())
                return false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            exponent = true;
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!skipDigits())
                return false;
        }
        // Only an exponent or a very long integer part can reach past a double.
        if ((exponent || integerDigits > std::numeric_limits<double>::max_exponent10) &&
            !fitsDouble(begin, m_at))
            return false;
        append(Kind::number, begin, quint32(m_at - begin));
        return true;
    }

    // An underflow reads as zero; an overflow has no value.
    static bool fitsDouble(const char* begin, const char* end) {
        double value = 0;
        const auto [last, error] = std::from_chars(begin, end, value);
        if (error != std::errc::result_out_of_range)
            return error == std::errc() && last == end && std::isfinite(value);
        return !reachesPastDouble(begin, end);
    }

    // Out of range either way: large when the decimal exponent of the leading digit is positive.
    static bool reachesPastDouble(const char* begin, const char* end) {
        const QByteArrayView text(begin, end);
        qsizetype e = std::max(text.indexOf('e'), text.indexOf('E'));
        if (e < 0)
            e = text.size();
        const QByteArrayView mantissa = text.first(e);
        qsizetype exponent = 0;
        bool negative = false;
        for (qsizetype index = e + 1; index < text.size(); ++index) {
            if (text[index] == '-')
                negative = true;
            else if (isDigit(text[index]))
                exponent = std::min<qsizetype>(exponent * 10 + (text[index] - '0'), 1'000'000'000);
        }
        // Position of the first nonzero digit relative to the decimal point.
        const qsizetype point = mantissa.indexOf('.') < 0 ? mantissa.size() : mantissa.indexOf('.');
        qsizetype leading = 0;
        for (qsizetype index = 0; index < mantissa.size(); ++index) {
            if (mantissa[index] >= '1' && mantissa[index] <= '9') {
                leading = index < point ? point - index : point - index + 1;
                break;
            }
        }
        return (negative ? -exponent : exponent) + leading > 0;
    }

    JsonTree& m_tree;
    const char* const m_begin;
    const char* m_at;
    const char* const m_end;
};

Result<JsonTree, qsizetype> JsonTree::parse(const QByteArray& bytes) {
    if (bytes.size() >= std::numeric_limits<quint32>::max())
        return Failure{qsizetype(0)};
    JsonTree tree;
    tree.m_bytes = bytes;
    // About one entry for every ten bytes in typical documents.
    tree.m_entries.reserve(std::size_t(bytes.size() / 10 + 4));
    JsonTreeParser parser(tree);
    if (!parser.parseDocument())
        return Failure{parser.offset()};
    return tree;
}

JsonNode JsonTree::root() const {
    return JsonNode(this, 0);
}
