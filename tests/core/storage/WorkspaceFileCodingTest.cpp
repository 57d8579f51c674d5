#include "storage/WorkspaceFileCoding.h"

#include "storage/WorkspaceDateCoding.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>
#include <QTimeZone>
#include <iterator>

Q_DECLARE_METATYPE(InformationWorkspace)

namespace {

InformationWorkspace withText(const QString& text) {
    InformationWorkspace workspace;
    workspace.saved.insert(
        text, SavedInformation{QDateTime(QDate(2026, 8, 27), QTime(4, 1, 3), Qt::UTC), text, text});
    workspace.following = {text};
    workspace.hidden = {text + QStringLiteral("@2026-08-27T04:01:03Z")};
    workspace.customSources = {
        CustomInformationSource{QUuid::createUuid(), text, QDateTime::currentDateTimeUtc()}};
    workspace.seenTargets = {text};
    return workspace;
}

InformationWorkspace withDate(const QDateTime& date) {
    InformationWorkspace workspace;
    workspace.saved.insert(QStringLiteral("s"), SavedInformation{date, QString(), QString()});
    workspace.customSources = {CustomInformationSource{QUuid(), QString(), date}};
    return workspace;
}

} // namespace

class WorkspaceFileCodingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The file's own writer must give exactly what Qt's writer makes of the record's JSON form.
    void encodingIsQtsIndentedFormOfTheRecord_data() {
        QTest::addColumn<InformationWorkspace>("workspace");
        QTest::newRow("fresh") << InformationWorkspace();
        InformationWorkspace filled;
        filled.version = -7;
        filled.saved.insert(QStringLiteral("b"),
                            SavedInformation{QDateTime::currentDateTime(), QStringLiteral("理由"), {}});
        filled.saved.insert(QStringLiteral("a"),
                            SavedInformation{QDateTime::currentDateTime(), {}, QStringLiteral("n")});
        filled.saved.insert(QString(), SavedInformation{QDateTime::currentDateTime(), {}, {}});
        filled.following = {QStringLiteral("x"), QStringLiteral("y")};
        filled.reducedLanes = {InformationLane::founderStory, InformationLane::openSourceGrowth};
        QTest::newRow("filled, odd version") << filled;
        QTest::newRow("escapes") << withText(
            QStringLiteral("\"quoted\" back\\slash\b\f\n\r\t\x01\x1f\x7f end"));
        QTest::newRow("slashes and non-ASCII") << withText(
            QStringLiteral("https://例子.org/a/b?q=中文&x=\u2028\u00e9") + QChar(0xD83D) + QChar(0xDE00));
        QTest::newRow("lone surrogate")
            << withText(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
        QTest::newRow("key order beyond ASCII") << [] {
            InformationWorkspace workspace;
            for (const QString& key : {QStringLiteral("中"), QStringLiteral("Z"), QStringLiteral("a"),
                                       QString(QChar(0xE000)), QString(QChar(0xD83D)) + QChar(0xDE00)})
                workspace.saved.insert(key, SavedInformation{QDateTime::currentDateTimeUtc(), {}, {}});
            return workspace;
        }();
        QTest::newRow("milliseconds before 1970")
            << withDate(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC));
        QTest::newRow("local offset across midnight")
            << withDate(QDateTime(QDate(2026, 1, 1), QTime(3, 0, 0, 999), QTimeZone(8 * 3600)));
        QTest::newRow("last millisecond of 9999")
            << withDate(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
        QTest::newRow("year 1000") << withDate(QDateTime(QDate(1000, 1, 1), QTime(0, 0), Qt::UTC));
        QTest::newRow("year 999") << withDate(QDateTime(QDate(999, 12, 31), QTime(12, 0), Qt::UTC));
    }

    void encodingIsQtsIndentedFormOfTheRecord() {
        QFETCH(InformationWorkspace, workspace);
        QCOMPARE(WorkspaceFileCoding::encode(workspace).value(),
                 QJsonDocument(workspace.toJson()).toJson(QJsonDocument::Indented));
    }

    // Such a file would not load again, so nothing is encoded.
    void datesThatWouldNotReadBackFailTheEncoding_data() {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("encodes");
        QTest::newRow("year 1") << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC) << true;
        QTest::newRow("year 999") << QDateTime(QDate(999, 12, 31), QTime(12, 0), Qt::UTC) << true;
        QTest::newRow("year 9999") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC) << true;
        QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC) << false;
        QTest::newRow("before the common era") << QDateTime(QDate(-1, 1, 1), QTime(0, 0), Qt::UTC) << false;
        QTest::newRow("invalid") << QDateTime() << false;
    }

    void datesThatWouldNotReadBackFailTheEncoding() {
        QFETCH(QDateTime, date);
        QFETCH(bool, encodes);
        for (const bool asSavedEntry : {true, false}) {
            InformationWorkspace workspace;
            if (asSavedEntry)
                workspace.saved.insert(QStringLiteral("s"), SavedInformation{date, QString(), QString()});
            else
                workspace.customSources = {CustomInformationSource{QUuid(), QString(), date}};
            const auto encoded = WorkspaceFileCoding::encode(workspace);
            QCOMPARE(encoded.hasValue(), encodes);
            if (!encodes) {
                QVERIFY(encoded.error().contains(asSavedEntry
                                                     ? QStringLiteral("saved.s.savedAt")
                                                     : QStringLiteral("customSources[0].createdAt")));
                continue;
            }
            const auto decoded = WorkspaceFileCoding::decode(encoded.value());
            QVERIFY(decoded.hasValue());
            QCOMPARE(decoded.value(), workspace);
        }
    }

    // Any UTF-16 text, surrogates and control characters included, and any instant in the years the file
    // holds.
    void encodingMatchesQtOnRandomWorkspaces() {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        const auto randomText = [&random] {
            static constexpr char16_t interesting[] = {0x00,   0x08,   0x1f,   u'"',   u'\\',  u'/',
                                                       0x7f,   0xe9,   0x2028, 0x4e2d, 0xd800, 0xdbff,
                                                       0xdc00, 0xdfff, 0xe000, 0xfeff, 0xffff};
            QString text;
            for (int length = int(random.bounded(12)); length > 0; --length) {
                text.append(random.bounded(2)
                                ? QChar(interesting[random.bounded(int(std::size(interesting)))])
                                : QChar(char16_t(random.bounded(0x10000))));
            }
            return text;
        };
        const auto randomDate = [&random] {
            const qint64 first = QDateTime(QDate(1000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
            const qint64 last =
                QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
            return QDateTime::fromMSecsSinceEpoch(first + qint64(random.bounded(double(last - first))),
                                                  Qt::UTC)
                .toOffsetFromUtc(int(random.bounded(-14, 15)) * 3600);
        };
        for (int round = 0; round < 300; ++round) {
            InformationWorkspace workspace;
            workspace.version = qint64(random.generate64());
            for (int entry = int(random.bounded(4)); entry > 0; --entry)
                workspace.saved.insert(randomText(),
                                       SavedInformation{randomDate(), randomText(), randomText()});
            for (QStringList* list : {&workspace.following, &workspace.hidden, &workspace.seenTargets}) {
                for (int entry = int(random.bounded(4)); entry > 0; --entry)
                    list->append(randomText());
            }
            for (int entry = int(random.bounded(3)); entry > 0; --entry) {
                workspace.customSources.append(
                    CustomInformationSource{QUuid::createUuid(), randomText(), randomDate()});
            }
            QCOMPARE(WorkspaceFileCoding::encode(workspace).value(),
                     QJsonDocument(workspace.toJson()).toJson(QJsonDocument::Indented));
        }
    }

    void decodeReportsWhereTheJsonBreaks() {
        const auto decoded = WorkspaceFileCoding::decode("{\"version\": 3,\n  \"hidden\": [\"a\" \"b\"]}");
        QVERIFY(!decoded.hasValue());
        QCOMPARE(decoded.error(), QStringLiteral("从第 32 个字节起无法解析"));
        QVERIFY(!WorkspaceFileCoding::decode("3").hasValue());
        QVERIFY(!WorkspaceFileCoding::decode("null").hasValue());
        QCOMPARE(WorkspaceFileCoding::decode("{}").value().version, qint64(1));
    }

    // Of repeated keys the last counts, at the top and among saved entries alike; the others are not read.
    void decodeTakesTheLastOfRepeatedKeys() {
        const auto decoded = WorkspaceFileCoding::decode(R"({"version": "x", "version": 3, "saved": {
            "s": 1, "t": {"savedAt": "2026-08-27T00:00:00Z", "saveReason": "a", "note": ""},
            "s": {"savedAt": "2026-08-27T00:00:00Z", "saveReason": "b", "note": ""}}})");
        QVERIFY2(decoded.hasValue(), qPrintable(decoded ? QString() : decoded.error()));
        QCOMPARE(decoded->version, qint64(3));
        QCOMPARE(decoded->saved.keys(), QStringList({QStringLiteral("s"), QStringLiteral("t")}));
        QCOMPARE(decoded->saved.value(QStringLiteral("s")).saveReason, QStringLiteral("b"));
    }

    void encodedWorkspaceDecodesToItselfInWholeSeconds() {
        InformationWorkspace workspace = withText(QStringLiteral("a/b \"c\" 中"));
        workspace.customSources.first().createdAt =
            QDateTime(QDate(2026, 8, 25), QTime(20, 30, 1, 250), QTimeZone(-3600));
        const auto decoded = WorkspaceFileCoding::decode(WorkspaceFileCoding::encode(workspace).value());
        QVERIFY(decoded.hasValue());
        workspace.saved.first().savedAt = workspace.saved.first().savedAt.addMSecs(0);
        workspace.customSources.first().createdAt = QDateTime(QDate(2026, 8, 25), QTime(21, 30, 1), Qt::UTC);
        QCOMPARE(decoded.value(), workspace);
    }
};

QTEST_GUILESS_MAIN(WorkspaceFileCodingTest)
#include "WorkspaceFileCodingTest.moc"
