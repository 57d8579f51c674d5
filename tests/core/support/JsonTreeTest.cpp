#include "support/JsonTree.h"

#include "support/JsonNode.h"
#include "support/JsonTestSuite.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::optional<QJsonValue> qtValue(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

QByteArray nested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class JsonTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // y_ documents are JSON and n_ documents are not; i_ documents may go either way. Whatever both
    // readers take, they read alike.
    void readsTheTestSuiteAsJsonIsDefined_data() { JsonTestSuite::addDocumentRows(); }
    void readsTheTestSuiteAsJsonIsDefined() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto tree = JsonTree::parse(bytes);
        const QString name = QFileInfo(path).fileName();
        // The suite's bare scalars at the top are JSON, but no document of ours is one.
        const bool scalarAtTop = !bytes.trimmed().startsWith('[') && !bytes.trimmed().startsWith('{');
        if (name.startsWith(u"y_") && !scalarAtTop)
            QVERIFY(tree.hasValue());
        if (name.startsWith(u"n_"))
            QVERIFY(!tree.hasValue());
        const std::optional<QJsonValue> qt = qtValue(bytes);
        if (tree && qt)
            QCOMPARE(tree->root().toJsonValue(), *qt);
    }

    void acceptsAndRefuses_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF{}"_ba << true;
        QTest::newRow("whitespace around") << " \t\r\n{} \n"_ba << true;
        QTest::newRow("deepest nesting") << nested(JsonTree::nestingLimit) << true;
        QTest::newRow("one level too deep") << nested(JsonTree::nestingLimit + 1) << false;
        QTest::newRow("tiny number") << R"({"a":1e-400})"_ba << true;
        QTest::newRow("huge number") << R"({"a":1e400})"_ba << false;
        QTest::newRow("huge negative") << R"({"a":-1e400})"_ba << false;
        QTest::newRow("huge integer text") << "[" + QByteArray(400, '9') + "]" << false;
        QTest::newRow("tiny by its digits") << R"([0.000000000000000000001e-300])"_ba << true;
        QTest::newRow("large by its digits") << "[" + QByteArray(300, '9') + "e10]" << false;
        QTest::newRow("empty") << ""_ba << false;
        QTest::newRow("bare scalar") << "1"_ba << false;
        QTest::newRow("garbage after") << "{} x"_ba << false;
        QTest::newRow("second document") << "{}{}"_ba << false;
        QTest::newRow("nul after") << QByteArray("{}\0", 3) << false;
        QTest::newRow("control character") << "[\"\x01\"]"_ba << false;
        QTest::newRow("control character after plain words") << "[\"abcdefghijklmnop\x1F\"]"_ba << false;
        QTest::newRow("bad sequence after plain words") << "[\"abcdefghijklmnop\xC0\xAF\"]"_ba << false;
        QTest::newRow("unknown escape") << R"(["\x"])"_ba << false;
        QTest::newRow("short unicode escape") << R"(["\u12"])"_ba << false;
        QTest::newRow("unterminated string") << "[\"abc"_ba << false;
        QTest::newRow("leading zero") << "[01]"_ba << false;
        QTest::newRow("bare point") << "[1.]"_ba << false;
        QTest::newRow("no integer part") << "[.5]"_ba << false;
        QTest::newRow("plus sign") << "[+1]"_ba << false;
        QTest::newRow("empty exponent") << "[1e]"_ba << false;
        QTest::newRow("trailing comma") << "[1,]"_ba << false;
        QTest::newRow("member trailing comma") << R"({"a":1,})"_ba << false;
        QTest::newRow("key not a string") << "{1:1}"_ba << false;
        QTest::newRow("truncated word") << "[tru]"_ba << false;
        QTest::newRow("lone surrogate escape") << R"(["\ud800"])"_ba << true;
        QTest::newRow("encoded surrogate") << "[\"\xED\xA0\x80\"]"_ba << false;
        QTest::newRow("overlong slash") << "[\"\xC0\xAF\"]"_ba << false;
        QTest::newRow("overlong three bytes") << "[\"\xE0\x80\xAF\"]"_ba << false;
        QTest::newRow("past U+10FFFF") << "[\"\xF4\x90\x80\x80\"]"_ba << false;
        QTest::newRow("truncated sequence") << "[\"\xE2\x82\"]"_ba << false;
        QTest::newRow("sequence cut by the end") << "[\"\xF0\x9F"_ba << false;
        QTest::newRow("four-byte character") << "[\"\xF0\x9F\x98\x80\"]"_ba << true;
    }
    void acceptsAndRefuses() {
        QFETCH(QByteArray, document);
        QFETCH(bool, accepted);
        QCOMPARE(JsonTree::parse(document).hasValue(), accepted);
    }

    void tellsWhereReadingStopped() {
        QCOMPARE(JsonTree::parse(R"({"a":01})"_ba).error(), 6);
        QCOMPARE(JsonTree::parse("[1,\n  x]"_ba).error(), 6);
        QCOMPARE(JsonTree::parse("{} x"_ba).error(), 3);
    }

    void readsTexts_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << R"(["abc"])"_ba << u"abc"_s;
        QTest::newRow("chinese") << R"(["今日信号"])"_ba << u"今日信号"_s;
        QTest::newRow("escapes") << "[\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"]"_ba << u"a\"b\\c/d\b\f\n\r\t"_s;
        QTest::newRow("unicode escapes") << R"(["\u4eCA\u0000x"])"_ba << QString(u"今\0x"_s);
        QTest::newRow("surrogate pair escape") << R"(["\uD83D\uDE00"])"_ba << u"😀"_s;
        QTest::newRow("lone surrogate") << R"(["\ud800"])"_ba << QString(QChar(0xD800));
        QTest::newRow("byte order marks at the start")
            << "[\"\xEF\xBB\xBF\xEF\xBB\xBFx\"]"_ba << u"\uFEFF\uFEFFx"_s;
        QTest::newRow("byte order mark after an escape") << "[\"\\n\xEF\xBB\xBFx\"]"_ba << u"\n\uFEFFx"_s;
        QTest::newRow("escape between characters") << R"(["信\n号"])"_ba << u"信\n号"_s;
    }
    void readsTexts() {
        QFETCH(QByteArray, document);
        QFETCH(QString, text);
        const auto tree = JsonTree::parse(document);
        QVERIFY(tree);
        QCOMPARE((*tree->root().begin()).toString(), text);
    }

    void readsWholeNumbers_data() {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<std::optional<qint64>>("integer");
        QTest::newRow("zero") << "0"_ba << std::optional<qint64>(0);
        QTest::newRow("negative zero") << "-0"_ba << std::optional<qint64>(0);
        QTest::newRow("largest") << "9223372036854775807"_ba << std::optional<qint64>(INT64_MAX);
        QTest::newRow("one past largest") << "9223372036854775808"_ba << std::optional<qint64>();
        QTest::newRow("smallest") << "-9223372036854775808"_ba << std::optional<qint64>(INT64_MIN);
        QTest::newRow("one past smallest") << "-9223372036854775809"_ba << std::optional<qint64>();
        QTest::newRow("whole fraction form") << "3.0"_ba << std::optional<qint64>(3);
        QTest::newRow("exponent form") << "1E2"_ba << std::optional<qint64>(100);
        QTest::newRow("fraction") << "1.5"_ba << std::optional<qint64>();
        QTest::newRow("exponent past range") << "9.3e18"_ba << std::optional<qint64>();
        QTest::newRow("negative exponent in range")
            << "-9.2e18"_ba << std::optional<qint64>(-9200000000000000000);
        QTest::newRow("tiny") << "1e-400"_ba << std::optional<qint64>(0);
    }
    void readsWholeNumbers() {
        QFETCH(QByteArray, number);
        QFETCH(std::optional<qint64>, integer);
        const auto tree = JsonTree::parse("[" + number + "]");
        QVERIFY(tree);
        QCOMPARE((*tree->root().begin()).toInteger(), integer);
    }

    void findsMembers() {
        const auto tree =
            JsonTree::parse(R"({"a":1,"list":[{"x":[]},null,"s"],"\u0061":2,"n":null,"o":{"a":3}})"_ba);
        QVERIFY(tree);
        const JsonNode root = tree->root();
        QCOMPARE(root.size(), 5);
        QCOMPARE(root.member("a"_L1).toInteger(), 2); // the last of repeated keys, escaped or not
        QVERIFY(!root.member("missing"_L1).exists());
        QVERIFY(root.member("n"_L1).exists() && root.member("n"_L1).isAbsent());
        QCOMPARE(root.member("o"_L1).member("a"_L1).toInteger(), 3);
        QVERIFY(!root.member("list"_L1).member("x"_L1).exists());

        const JsonNode list = root.member("list"_L1);
        QCOMPARE(list.size(), 3);
        QStringList kinds;
        for (const JsonNode element : list)
            kinds << (element.isObject() ? u"object"_s : element.isNull() ? u"null"_s : element.toString());
        QCOMPARE(kinds, QStringList({u"object"_s, u"null"_s, u"s"_s}));

        QStringList keys;
        for (auto member = root.begin(); member != root.end(); ++member)
            keys << member.key();
        QCOMPARE(keys, QStringList({u"a"_s, u"list"_s, u"a"_s, u"n"_s, u"o"_s}));
    }
};

QTEST_GUILESS_MAIN(JsonTreeTest)
#include "JsonTreeTest.moc"
