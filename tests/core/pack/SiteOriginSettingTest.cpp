// The build refuses a site origin the program could not turn into a valid https origin URL.
#include <QProcess>
#include <QTest>
#include <QUrl>

class SiteOriginSettingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyValidHttpsOriginsConfigure_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("default") << QStringLiteral("https://zandrivel.example") << true;
        QTest::newRow("with a port") << QStringLiteral("https://info.example.org:8443") << true;
        QTest::newRow("capital letters") << QStringLiteral("https://Zandrivel.Example") << true;
        QTest::newRow("plain http") << QStringLiteral("http://zandrivel.example") << false;
        QTest::newRow("trailing slash") << QStringLiteral("https://zandrivel.example/") << false;
        QTest::newRow("with a path") << QStringLiteral("https://zandrivel.example/info") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("hyphen for a host") << QStringLiteral("https://-") << false;
        QTest::newRow("empty label") << QStringLiteral("https://info..example") << false;
        QTest::newRow("label ending in a hyphen") << QStringLiteral("https://info-.example") << false;
        QTest::newRow("underscore") << QStringLiteral("https://info_site.example") << false;
        QTest::newRow("port 0") << QStringLiteral("https://zandrivel.example:0") << false;
        QTest::newRow("port above 65535") << QStringLiteral("https://zandrivel.example:99999") << false;
        QTest::newRow("empty port") << QStringLiteral("https://zandrivel.example:") << false;
        QTest::newRow("user info") << QStringLiteral("https://me@zandrivel.example") << false;
    }
    void onlyValidHttpsOriginsConfigure() {
        QFETCH(QString, origin);
        QFETCH(bool, accepted);
        QProcess cmake;
        cmake.start(QStringLiteral(ZANDRIVEL_CMAKE_COMMAND),
                    {QStringLiteral("-DZANDRIVEL_SITE_ORIGIN=") + origin, QStringLiteral("-P"),
                     QStringLiteral(ZANDRIVEL_SOURCE_DIR "/cmake/SiteOrigin.cmake")});
        QVERIFY(cmake.waitForFinished(30000));
        QCOMPARE(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, accepted);
        if (accepted) {
            const QUrl url(origin, QUrl::StrictMode);
            QVERIFY(url.isValid());
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(url.path().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(SiteOriginSettingTest)
#include "SiteOriginSettingTest.moc"
