#pragma once

#include "support/Result.h"

#include <QByteArray>
#include <QtGlobal>
#include <vector>

class JsonNode;

// A JSON document (RFC 8259) read once into a flat list of entries over its bytes. Texts stay encoded
// until a reader asks for them, so the parts of a document nobody reads cost only their validation.
//
// Accepts what RFC 8259 accepts, with an object or array at the top, an optional UTF-8 byte order mark,
// and at most `nestingLimit` levels. Refuses malformed UTF-8 (overlong forms, encoded surrogates, code
// points past U+10FFFF), unescaped control characters, unknown escapes and numbers whose magnitude is
// beyond a double. A lone surrogate escape such as "\ud800" reads as that UTF-16 unit. Of repeated keys in
// one object, the last one counts.
class JsonTree {
public:
    static constexpr int nestingLimit = 1024;

    // The tree, or the byte offset at which the document stops being JSON.
    static Result<JsonTree, qsizetype> parse(const QByteArray& bytes);

    JsonNode root() const;

private:
    friend class JsonNode;
    friend class JsonTreeParser;

    enum class Kind : quint8 { null, falseValue, trueValue, number, string, array, object };

    // Strings and numbers: their text's bytes [begin, begin + length), a string's without its quotes.
    // Containers: `length` counts elements, or members for an object, whose entries alternate key and
    // value. `end` is the index just past the entry's subtree.
    struct Entry {
        Kind kind;
        bool escaped; // a string with at least one backslash escape
        quint32 begin;
        quint32 length;
        quint32 end;
    };

    QByteArray m_bytes;
    std::vector<Entry> m_entries;
};
