#include "workbench/UpdateBanner.h"

#include "app/support/LinkCatcher.h"
#include "platform/StyledButton.h"
#include "widgets/ElidedLabel.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

class UpdateBannerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void namesTheVersionOrShowsTheNotes_data();
    void namesTheVersionOrShowsTheNotes();
    void longNotesStayOnOneLine();
    void downloadLinkOpensTheDownload();
    void linkThatIsNoWebAddressIsNotOffered_data();
    void linkThatIsNoWebAddressIsNotOffered();
    void dismissButtonAsksToDismiss();

private:
    UpdateBanner* makeBanner(int width = 900);

    std::unique_ptr<QWidget> m_window;
    std::optional<LinkCatcher> m_links;
};

namespace {

const QStringList caughtSchemes{u"http"_qs, u"https"_qs, u"file"_qs, u"ftp"_qs, u"javascript"_qs};
const QUrl download(u"https://example.org/download/zandrivel.zip"_qs);

} // namespace

void UpdateBannerTest::init() {
    m_links.emplace(caughtSchemes);
}

void UpdateBannerTest::cleanup() {
    m_window.reset();
    m_links.reset();
}

UpdateBanner* UpdateBannerTest::makeBanner(int width) {
    m_window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(m_window.get());
    column->setContentsMargins(0, 0, 0, 0);
    auto* banner = new UpdateBanner(m_window.get());
    column->addWidget(banner);
    column->addStretch(1);
    m_window->resize(width, 200);
    m_window->show();
    return banner;
}

void UpdateBannerTest::namesTheVersionOrShowsTheNotes_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("text");
    QTest::newRow("no notes") << u"1.4.0"_qs << QString() << u"新版本 1.4.0 已发布"_qs;
    QTest::newRow("notes") << u"1.4.0"_qs << u"修复了同步后需要重启的问题。"_qs
                           << u"修复了同步后需要重启的问题。"_qs;
    QTest::newRow("notes verbatim") << u"2.0.0"_qs << u"  <b>新版</b> & 更快  "_qs
                                    << u"  <b>新版</b> & 更快  "_qs;
}

void UpdateBannerTest::namesTheVersionOrShowsTheNotes() {
    QFETCH(QString, version);
    QFETCH(QString, notes);
    QFETCH(QString, text);
    UpdateBanner* banner = makeBanner();
    banner->setNotice(version, notes, download);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(banner->text(), text);
    QCOMPARE(banner->findChild<ElidedLabel*>()->shownText(), text);
    QCOMPARE(banner->height(), 38);
    QCOMPARE(banner->downloadButton()->text(), u"获取更新"_qs);
    QCOMPARE(banner->downloadButton()->symbol(), u"arrow.up.right"_qs);
    QCOMPARE(banner->downloadButton()->accessibleName(), u"获取 Zandrivel Information 新版本 "_qs + version);
}

void UpdateBannerTest::longNotesStayOnOneLine() {
    QString notes;
    for (int sentence = 0; sentence < 12; ++sentence)
        notes += u"这一版加快了启动，并修复了同步后偶尔需要重启才能看到新内容的问题。"_qs;
    UpdateBanner* banner = makeBanner(820);
    banner->setNotice(u"1.4.0"_qs, notes, download);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* label = banner->findChild<ElidedLabel*>();
    QCOMPARE(banner->text(), notes);
    // Cut at the end of the one line, the link and the dismiss button still whole beside it.
    QVERIFY(label->shownText().endsWith(u'…'));
    QVERIFY(notes.startsWith(label->shownText().chopped(1)));
    QCOMPARE(banner->height(), 38);
    StyledButton* link = banner->downloadButton();
    QVERIFY(link->isVisible());
    // Text, a spacer of at least 12 and the link, 10 apart each: at least 32 between text and link.
    QVERIFY(link->geometry().left() - label->geometry().right() - 1 >= 32);
    QCOMPARE(banner->dismissButton()->geometry().left() - link->geometry().right() - 1, 10);
    QCOMPARE(link->width(), link->sizeHint().width());
    QVERIFY(banner->dismissButton()->geometry().right() < banner->width());
}

void UpdateBannerTest::downloadLinkOpensTheDownload() {
    UpdateBanner* banner = makeBanner();
    banner->setNotice(u"1.4.0"_qs, QString(), download);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy dismissed(banner, &UpdateBanner::dismissRequested);
    QTest::mouseClick(banner->downloadButton(), Qt::LeftButton);
    QCOMPARE(m_links->opened, QList<QUrl>{download});
    QCOMPARE(dismissed.count(), 0);
}

void UpdateBannerTest::linkThatIsNoWebAddressIsNotOffered_data() {
    QTest::addColumn<QUrl>("url");
    QTest::newRow("file") << QUrl(u"file:///tmp/zandrivel.zip"_qs);
    QTest::newRow("javascript") << QUrl(u"javascript:alert(1)"_qs);
    QTest::newRow("ftp") << QUrl(u"ftp://example.org/zandrivel.zip"_qs);
    QTest::newRow("web scheme without host") << QUrl(u"https:///zandrivel.zip"_qs);
    QTest::newRow("empty") << QUrl();
}

void UpdateBannerTest::linkThatIsNoWebAddressIsNotOffered() {
    QFETCH(QUrl, url);
    UpdateBanner* banner = makeBanner();
    // A good notice first, so a stale address cannot linger behind the bad one.
    banner->setNotice(u"1.4.0"_qs, QString(), download);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(banner->downloadButton()->isVisible());

    banner->setNotice(u"1.5.0"_qs, QString(), url);
    QCOMPARE(banner->text(), u"新版本 1.5.0 已发布"_qs);
    QVERIFY(!banner->downloadButton()->isVisible());
    QVERIFY(banner->dismissButton()->isVisible());
    // Even a press that reaches the hidden control opens nothing.
    banner->downloadButton()->click();
    QVERIFY(m_links->opened.isEmpty());
}

void UpdateBannerTest::dismissButtonAsksToDismiss() {
    UpdateBanner* banner = makeBanner();
    banner->setNotice(u"1.4.0"_qs, QString(), download);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    StyledButton* dismiss = banner->dismissButton();
    QCOMPARE(dismiss->accessibleName(), u"关闭更新提示"_qs);
    QCOMPARE(dismiss->symbol(), u"xmark"_qs);
    QSignalSpy dismissed(banner, &UpdateBanner::dismissRequested);
    QTest::mouseClick(dismiss, Qt::LeftButton);
    QCOMPARE(dismissed.count(), 1);
    QVERIFY(m_links->opened.isEmpty());
}

QTEST_MAIN(UpdateBannerTest)
#include "UpdateBannerTest.moc"
