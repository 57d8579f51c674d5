#pragma once

#include "support/JsonTree.h"

#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <optional>

// One value of a JsonTree, or no value (a missing member). Cheap to copy; valid while its tree lives.
class JsonNode {
public:
    JsonNode() = default;

    bool exists() const { return m_tree != nullptr; }
    bool isNull() const { return is(JsonTree::Kind::null); }
    bool isBool() const { return is(JsonTree::Kind::falseValue) || is(JsonTree::Kind::trueValue); }
    bool isNumber() const { return is(JsonTree::Kind::number); }
    bool isString() const { return is(JsonTree::Kind::string); }
    bool isArray() const { return is(JsonTree::Kind::array); }
    bool isObject() const { return is(JsonTree::Kind::object); }
    // Missing, or null.
    bool isAbsent() const { return !exists() || isNull(); }

    bool toBool() const { return is(JsonTree::Kind::trueValue); }
    // A string's text; "" for anything else.
    QString toString() const;
    // A number's value; 0 for anything else.
    double toDouble() const;
    // A number that is a whole number fitting 64 bits. Integer text is read exactly, so an overflow by
    // one is refused; a fraction or exponent form counts by its value (1.0 and 1e2 are whole).
    std::optional<qint64> toInteger() const;

    // Elements of an array or members of an object; 0 for anything else.
    qsizetype size() const;
    // An object's member (the last one of repeated keys); no value when missing or not an object.
    // Keys are ASCII.
    JsonNode member(QLatin1StringView key) const;

    // Iterates an array's elements, or an object's members (where `key` and `value` apply).
    class Iterator {
    public:
        JsonNode operator*() const { return JsonNode(m_tree, m_index); }
        Iterator& operator++();
        bool operator==(const Iterator&) const = default;
        // For an object's members.
        QString key() const { return JsonNode(m_tree, m_index).toString(); }
        JsonNode value() const { return JsonNode(m_tree, m_index + 1); }

    private:
        friend class JsonNode;
        Iterator(const JsonTree* tree, quint32 index, bool members)
            : m_tree(tree), m_index(index), m_members(members) {}
        const JsonTree* m_tree;
        quint32 m_index;
        bool m_members;
    };
    Iterator begin() const;
    Iterator end() const;

    // The same value as Qt's JSON types hold it.
    QJsonValue toJsonValue() const;

private:
    friend class JsonTree;
    JsonNode(const JsonTree* tree, quint32 index) : m_tree(tree), m_index(index) {}

    const JsonTree::Entry& entry() const { return m_tree->m_entries[m_index]; }
    bool is(JsonTree::Kind kind) const { return exists() && entry().kind == kind; }
    QByteArrayView text() const;
    bool keyEquals(QLatin1StringView key) const;

    const JsonTree* m_tree = nullptr;
    quint32 m_index = 0;
};
