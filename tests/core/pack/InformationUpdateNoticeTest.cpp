#include "pack/InformationUpdateNotice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using ParseError = InformationUpdateNotice::ParseError;

QString siteAddress(const QString& path) {
    return QStringLiteral("https://") + InformationUpdateNotice::allowedHost() + path;
}

QJsonObject validDocument() {
    return QJsonObject{
        {QStringLiteral("schemaVersion"), InformationUpdateNotice::expectedSchemaVersion.toString()},
        {QStringLiteral("version"), QStringLiteral("1.4.0")},
        {QStringLiteral("build"), QStringLiteral("140")},
        {QStringLiteral("downloadUrl"), siteAddress(QStringLiteral("/downloads/zandrivel-1.4.0.tar.xz"))},
        {QStringLiteral("sha256"), QStringLiteral("9f86d081884c7d659a2feaa0c55ad015")},
        {QStringLiteral("sizeBytes"), 48213455},
        {QStringLiteral("notes"), QJsonObject{{QStringLiteral("zh"), QStringLiteral("修复同步")},
                                              {QStringLiteral("en"), QStringLiteral("Sync fixes")}}},
    };
}

QByteArray encoded(const QJsonObject& document) {
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QByteArray with(const QString& key, const QJsonValue& value) {
    QJsonObject document = validDocument();
    if (value.isUndefined())
        document.remove(key);
    else
        document.insert(key, value);
    return encoded(document);
}

} // namespace

Q_DECLARE_METATYPE(InformationUpdateNotice::ParseError)

class InformationUpdateNoticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allowedHostIsTheSiteHost() {
        QVERIFY(!InformationUpdateNotice::allowedHost().isEmpty());
        QVERIFY(!InformationUpdateNotice::allowedHost().contains(u'/'));
    }

    void parsesAValidDocument() {
        const auto notice = InformationUpdateNotice::parse(encoded(validDocument()));
        QVERIFY(notice);
        QCOMPARE(notice->version(), QStringLiteral("1.4.0"));
        QCOMPARE(notice->build(), QStringLiteral("140"));
        QCOMPARE(notice->downloadURL(),
                 QUrl(siteAddress(QStringLiteral("/downloads/zandrivel-1.4.0.tar.xz"))));
        QCOMPARE(notice->sha256(), QStringLiteral("9f86d081884c7d659a2feaa0c55ad015"));
        QCOMPARE(notice->sizeBytes(), std::optional<qint64>(48213455));
        QCOMPARE(notice->notesZH(), QStringLiteral("修复同步"));
    }

    void optionalFieldsMayBeMissing() {
        QJsonObject document = validDocument();
        document.remove(QStringLiteral("build"));
        document.remove(QStringLiteral("sizeBytes"));
        document.insert(QStringLiteral("notes"),
                        QJsonObject{{QStringLiteral("en"), QStringLiteral("Only English")}});
        document.insert(QStringLiteral("channel"), QStringLiteral("ignored"));
        const auto notice = InformationUpdateNotice::parse(encoded(document));
        QVERIFY(notice);
        QCOMPARE(notice->build(), QString());
        QCOMPARE(notice->sizeBytes(), std::nullopt);
        QCOMPARE(notice->notesZH(), QString());

        document.insert(QStringLiteral("notes"), QJsonValue::Null);
        document.insert(QStringLiteral("sizeBytes"), -3);
        const auto withNulls = InformationUpdateNotice::parse(encoded(document));
        QVERIFY(withNulls);
        QCOMPARE(withNulls->notesZH(), QString());
        QCOMPARE(withNulls->sizeBytes(), std::optional<qint64>(-3));
    }

    void acceptsVersionsAsWritten_data() {
        QTest::addColumn<QString>("version");
        QTest::newRow("four parts") << "1.2.3.4";
        QTest::newRow("build suffix") << "1.2.3+build.7";
        QTest::newRow("leading plus") << "+1.2.3";
        QTest::newRow("leading zeros") << "01.002.3";
        QTest::newRow("other scripts' digits") << QStringLiteral("١.٢.٣");
        QTest::newRow("Chinese numerals") << QStringLiteral("三.二.一");
        QTest::newRow("fraction") << QStringLiteral("1.½.3");
    }
    void acceptsVersionsAsWritten() {
        QFETCH(QString, version);
        const auto notice = InformationUpdateNotice::parse(with(QStringLiteral("version"), version));
        QVERIFY(notice);
        QCOMPARE(notice->version(), version);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<ParseError>("error");
        const QString site = QStringLiteral("https://") + InformationUpdateNotice::allowedHost();

        QTest::newRow("not JSON") << QByteArray("version=1.2.3") << ParseError::wrongSchemaVersion();
        QTest::newRow("empty") << QByteArray() << ParseError::wrongSchemaVersion();
        QTest::newRow("array") << QByteArray("[]") << ParseError::wrongSchemaVersion();
        QTest::newRow("size as text")
            << with(QStringLiteral("sizeBytes"), QStringLiteral("12")) << ParseError::wrongSchemaVersion();
        QTest::newRow("size with a fraction")
            << with(QStringLiteral("sizeBytes"), 12.5) << ParseError::wrongSchemaVersion();
        QTest::newRow("version as number")
            << with(QStringLiteral("version"), 1) << ParseError::wrongSchemaVersion();
        QTest::newRow("notes as text")
            << with(QStringLiteral("notes"), QStringLiteral("修复")) << ParseError::wrongSchemaVersion();
        QTest::newRow("English notes as number")
            << with(QStringLiteral("notes"), QJsonObject{{QStringLiteral("en"), 1}})
            << ParseError::wrongSchemaVersion();
        QTest::newRow("no schema") << with(QStringLiteral("schemaVersion"), QJsonValue::Undefined)
                                   << ParseError::wrongSchemaVersion();
        QTest::newRow("schema null") << with(QStringLiteral("schemaVersion"), QJsonValue::Null)
                                     << ParseError::wrongSchemaVersion();
        QTest::newRow("content pack schema")
            << with(QStringLiteral("schemaVersion"), QStringLiteral("zandrivel-public-information-pack-v6"))
            << ParseError::wrongSchemaVersion(QStringLiteral("zandrivel-public-information-pack-v6"));
        QTest::newRow("schema in capitals")
            << with(QStringLiteral("schemaVersion"), QStringLiteral("ZANDRIVEL-INFORMATION-APP-VERSION-V1"))
            << ParseError::wrongSchemaVersion(QStringLiteral("ZANDRIVEL-INFORMATION-APP-VERSION-V1"));

        QTest::newRow("no version") << with(QStringLiteral("version"), QJsonValue::Undefined)
                                    << ParseError::missingField(QStringLiteral("version"));
        QTest::newRow("empty version") << with(QStringLiteral("version"), QString())
                                       << ParseError::missingField(QStringLiteral("version"));
        for (const char* version :
             {"1.2", "1.2.3-beta.1", "v1.2.3", "1.2.x", "1..3", "1.2.", " 1.2.3", "+", "1.2+3.4"})
            QTest::newRow(version) << with(QStringLiteral("version"), QString::fromLatin1(version))
                                   << ParseError::invalidVersion(QString::fromLatin1(version));

        QTest::newRow("no download address") << with(QStringLiteral("downloadUrl"), QJsonValue::Undefined)
                                             << ParseError::untrustedDownloadURL(QString());
        QTest::newRow("empty download address")
            << with(QStringLiteral("downloadUrl"), QString()) << ParseError::untrustedDownloadURL(QString());
        const QString http =
            QStringLiteral("http://") + InformationUpdateNotice::allowedHost() + QStringLiteral("/app");
        const QString capitals =
            QStringLiteral("HTTPS://") + InformationUpdateNotice::allowedHost() + QStringLiteral("/app");
        const QString hostInCapitals = QStringLiteral("https://") +
                                       InformationUpdateNotice::allowedHost().toUpper() +
                                       QStringLiteral("/app");
        const QString trailingDot =
            QStringLiteral("https://") + InformationUpdateNotice::allowedHost() + QStringLiteral("./app");
        const QString other = QStringLiteral("https://downloads.example.org/app");
        const QString subdomain =
            QStringLiteral("https://cdn.") + InformationUpdateNotice::allowedHost() + QStringLiteral("/app");
        const QString suffix = site + QStringLiteral(".evil.example/app");
        const QString userPart = site + QStringLiteral("@evil.example/app");
        const QString noHost = QStringLiteral("https:/app");
        const QString broken = QStringLiteral("https://exa mple/app");
        for (const QString& address : {http, capitals, hostInCapitals, trailingDot, other, subdomain, suffix,
                                       userPart, noHost, broken})
            QTest::newRow(qPrintable(address))
                << with(QStringLiteral("downloadUrl"), address) << ParseError::untrustedDownloadURL(address);

        QTest::newRow("no checksum") << with(QStringLiteral("sha256"), QJsonValue::Undefined)
                                     << ParseError::missingField(QStringLiteral("sha256"));
        QTest::newRow("empty checksum") << with(QStringLiteral("sha256"), QString())
                                        << ParseError::missingField(QStringLiteral("sha256"));

        QJsonObject everythingWrong{{QStringLiteral("schemaVersion"), QStringLiteral("x")}};
        QTest::newRow("schema checked first")
            << encoded(everythingWrong) << ParseError::wrongSchemaVersion(QStringLiteral("x"));
        QJsonObject badVersionAndAddress = validDocument();
        badVersionAndAddress.insert(QStringLiteral("version"), QStringLiteral("1.2"));
        badVersionAndAddress.insert(QStringLiteral("downloadUrl"), other);
        badVersionAndAddress.remove(QStringLiteral("sha256"));
        QTest::newRow("version before address")
            << encoded(badVersionAndAddress) << ParseError::invalidVersion(QStringLiteral("1.2"));
        badVersionAndAddress.insert(QStringLiteral("version"), QStringLiteral("1.2.3"));
        QTest::newRow("address before checksum")
            << encoded(badVersionAndAddress) << ParseError::untrustedDownloadURL(other);
    }
    void refuses() {
        QFETCH(QByteArray, document);
        QFETCH(ParseError, error);
        const auto notice = InformationUpdateNotice::parse(document);
        QVERIFY(!notice);
        QCOMPARE(int(notice.error().kind), int(error.kind));
        QCOMPARE(notice.error().payload, error.payload);
    }

    void acceptsAddressesOnTheSite_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("explicit port") << QStringLiteral("https://") +
                                              InformationUpdateNotice::allowedHost() +
                                              QStringLiteral(":8443/app.tar.xz");
        QTest::newRow("query and fragment") << siteAddress(QStringLiteral("/app?channel=stable#top"));
        QTest::newRow("no path") << siteAddress(QString());
        QTest::newRow("user part") << QStringLiteral("https://mirror@") +
                                          InformationUpdateNotice::allowedHost() + QStringLiteral("/app");
    }
    void acceptsAddressesOnTheSite() {
        QFETCH(QString, address);
        const auto notice = InformationUpdateNotice::parse(with(QStringLiteral("downloadUrl"), address));
        QVERIFY(notice);
        QCOMPARE(notice->downloadURL().toString(), address);
    }

    void equality() {
        const auto first = InformationUpdateNotice::parse(encoded(validDocument()));
        const auto same = InformationUpdateNotice::parse(encoded(validDocument()));
        const auto withoutSize =
            InformationUpdateNotice::parse(with(QStringLiteral("sizeBytes"), QJsonValue::Null));
        const auto zeroSize = InformationUpdateNotice::parse(with(QStringLiteral("sizeBytes"), 0));
        QVERIFY(first && same && withoutSize && zeroSize);
        QCOMPARE(*first, *same);
        QCOMPARE(qHash(*first), qHash(*same));
        QVERIFY(!(*first == *withoutSize));
        QVERIFY(!(*withoutSize == *zeroSize));
    }

    void isNewer_data() {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch 10 after 9") << "1.0.10"
                                          << "1.0.9" << true;
        QTest::newRow("minor 10 after 2") << "1.10.0"
                                          << "1.2.0" << true;
        QTest::newRow("major") << "2.0.0"
                               << "1.99.99" << true;
        QTest::newRow("equal") << "1.2.3"
                               << "1.2.3" << false;
        QTest::newRow("older major, newer minor") << "1.9.0"
                                                  << "2.0.0" << false;
        QTest::newRow("older") << "1.2.2"
                               << "1.2.3" << false;
        QTest::newRow("leading zeros compare as numbers") << "01.002.4"
                                                          << "1.2.3" << true;
        QTest::newRow("leading zeros equal to the plain version") << "01.002.3"
                                                                  << "1.2.3" << false;
        QTest::newRow("plain version equal to leading zeros") << "1.2.3"
                                                              << "01.002.3" << false;
        QTest::newRow("build suffix ignored") << "1.2.3+99"
                                              << "1.2.3" << false;
        QTest::newRow("fourth part ignored") << "1.2.3.9"
                                             << "1.2.3" << false;
        QTest::newRow("current not a version") << "9.9.9"
                                               << "1.2" << false;
        QTest::newRow("candidate not a version") << "2.0.0-rc1"
                                                 << "1.0.0" << false;
        QTest::newRow("empty current") << "1.0.0"
                                       << "" << false;
        QTest::newRow("non-ASCII digits count as 0") << QStringLiteral("1.٣.0") << "1.0.0" << false;
        QTest::newRow("overflow counts as 0") << "1.99999999999999999999.0"
                                              << "1.0.1" << false;
        QTest::newRow("largest 64-bit number") << "1.9223372036854775807.0"
                                               << "1.9223372036854775806.0" << true;
    }
    void isNewer() {
        QFETCH(QString, candidate);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(InformationUpdateNotice::isNewer(candidate, current), newer);
    }
};

QTEST_GUILESS_MAIN(InformationUpdateNoticeTest)
#include "InformationUpdateNoticeTest.moc"
