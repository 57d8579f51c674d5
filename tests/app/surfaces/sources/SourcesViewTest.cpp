#include "surfaces/sources/SourcesView.h"

#include "app/support/LinkCatcher.h"
#include "app/support/ViewPictures.h"
#include "model/InformationModel.h"
#include "pack/InformationSeed.h"
#include "platform/StyledButton.h"
#include "surfaces/sources/SourceRegistryRow.h"
#include "widgets/PageScrollArea.h"

#include <QAccessible>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <memory>

class SourcesViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheBuiltInRegistry();
    void aClickAnywhereOnARowOpensItsPageOnce_data();
    void aClickAnywhereOnARowOpensItsPageOnce();
    void rowsOfUnusualAddresses_data();
    void rowsOfUnusualAddresses();
    void rowsAreNumberedWithTwoDigitsAtLeast_data();
    void rowsAreNumberedWithTwoDigitsAtLeast();
    void anEmptyRegistryKeepsTheSection();
    void webVersionLinkOpensTheSitesSourcesPage();
    void pictures();

private:
    void show(std::unique_ptr<SourcesView> view);

    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<SourcesView> m_view;
    std::optional<LinkCatcher> m_links;
};

namespace {

const QUrl siteOrigin(u"https://information.example.org"_qs);

InformationSourceEntry entry(const QString& url) {
    return {u"sample"_qs, u"样例源"_qs, u"RSS"_qs, u"样例的取舍说明"_qs, url};
}

} // namespace

void SourcesViewTest::init() {
    m_links.emplace(QStringList{u"https"_qs, u"http"_qs, u"file"_qs, u"ftp"_qs});
    InformationModelEnvironment environment;
    environment.siteOrigin = siteOrigin;
    m_model = std::make_unique<InformationModel>(environment);
}

void SourcesViewTest::cleanup() {
    m_view.reset();
    m_model.reset();
    m_links.reset();
}

void SourcesViewTest::show(std::unique_ptr<SourcesView> view) {
    m_view = std::move(view);
    m_view->resize(1120, 700);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // The page's layout settles on the next turn of the event loop, before the user can click.
    QCoreApplication::processEvents();
}

void SourcesViewTest::showsTheBuiltInRegistry() {
    show(std::make_unique<SourcesView>(*m_model));
    const QList<InformationSourceEntry>& registry = InformationSeed::registrySources();
    QCOMPARE(m_view->registryTitle(), QStringLiteral("%1 路订阅源，经人工评审后注册。").arg(registry.size()));
    const QList<SourceRegistryRow*> rows = m_view->registryRows();
    QCOMPARE(rows.size(), registry.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const InformationSourceEntry& source = registry[index];
        QCOMPARE(rows[index]->source(), source);
        // One element for the screen reader: name, kind and take, full-width punctuation, no spaces.
        QCOMPARE(rows[index]->accessibleName(),
                 source.name + u"，"_qs + source.kind + u"。"_qs + source.take);
        QCOMPARE(rows[index]->accessibleDescription(), u"打开信源主页"_qs);
        QVERIFY(rows[index]->findChildren<QWidget*>().isEmpty());
    }
    // The page takes the model but does not follow it: a sync that changes the content leaves it as it is.
    QCOMPARE(m_links->opened.size(), 0);
}

void SourcesViewTest::aClickAnywhereOnARowOpensItsPageOnce_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("on the arrow") << u"arrow"_qs;
    QTest::newRow("on the name") << u"name"_qs;
    QTest::newRow("on the number") << u"number"_qs;
    QTest::newRow("near the bottom edge") << u"bottom"_qs;
}

void SourcesViewTest::aClickAnywhereOnARowOpensItsPageOnce() {
    QFETCH(QString, where);
    show(std::make_unique<SourcesView>(*m_model));
    SourceRegistryRow* row = m_view->registryRows().at(1);
    m_view->scrollArea()->ensureWidgetVisible(row);
    QVERIFY(row->visibleRegion().boundingRect().height() == row->height());
    const QRect box = row->rect();
    const QPoint point = where == u"arrow"    ? QPoint(box.right() - 14, 18)
                         : where == u"name"   ? QPoint(box.left() + 60, 18)
                         : where == u"number" ? QPoint(box.left() + 16, 18)
                                              : QPoint(box.center().x(), box.bottom() - 2);
    QTest::mouseClick(row, Qt::LeftButton, {}, point);
    QCOMPARE(m_links->opened, QList<QUrl>{QUrl(InformationSeed::registrySources().at(1).url)});
}

void SourcesViewTest::rowsOfUnusualAddresses_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("opens");
    QTest::newRow("web address") << u"https://news.example.com/feed?x=1"_qs << u"news.example.com"_qs << true;
    QTest::newRow("plain http") << u"http://blog.example.net/"_qs << u"blog.example.net"_qs << true;
    // No host to show: the address as written, and nothing to open.
    QTest::newRow("relative address") << u"feeds/daily.xml"_qs << u"feeds/daily.xml"_qs << false;
    QTest::newRow("does not parse") << u"https://exa mple.com/"_qs << u"https://exa mple.com/"_qs << false;
    QTest::newRow("empty") << QString() << QString() << false;
    // Only web pages reach the browser.
    QTest::newRow("file") << u"file:///etc/passwd"_qs << u"file:///etc/passwd"_qs << false;
    QTest::newRow("ftp") << u"ftp://files.example.com/list"_qs << u"files.example.com"_qs << false;
}

void SourcesViewTest::rowsOfUnusualAddresses() {
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(bool, opens);
    show(std::make_unique<SourcesView>(*m_model, QList<InformationSourceEntry>{entry(url)}));
    SourceRegistryRow* row = m_view->registryRows().value(0);
    QVERIFY(row);
    QCOMPARE(row->displayHost(), host);
    QCOMPARE(row->link().has_value(), opens);
    QTest::mouseClick(row, Qt::LeftButton);
    QCOMPARE(m_links->opened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(m_links->opened.first(), QUrl(url));
}

void SourcesViewTest::rowsAreNumberedWithTwoDigitsAtLeast_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 1 << u"01"_qs;
    QTest::newRow("ninth") << 9 << u"09"_qs;
    QTest::newRow("tenth") << 10 << u"10"_qs;
    QTest::newRow("hundredth") << 100 << u"100"_qs;
}

void SourcesViewTest::rowsAreNumberedWithTwoDigitsAtLeast() {
    QFETCH(int, number);
    QFETCH(QString, shown);
    QList<InformationSourceEntry> registry(number, entry(u"https://example.com/"_qs));
    show(std::make_unique<SourcesView>(*m_model, registry));
    QCOMPARE(m_view->registryRows().size(), number);
    QCOMPARE(m_view->registryRows().last()->numberText(), shown);
}

void SourcesViewTest::anEmptyRegistryKeepsTheSection() {
    show(std::make_unique<SourcesView>(*m_model, QList<InformationSourceEntry>{}));
    QCOMPARE(m_view->registryTitle(), u"0 路订阅源，经人工评审后注册。"_qs);
    QVERIFY(m_view->registryRows().isEmpty());
    QVERIFY(m_view->sitePageLink()->isVisible());
}

void SourcesViewTest::webVersionLinkOpensTheSitesSourcesPage() {
    show(std::make_unique<SourcesView>(*m_model));
    QTest::mouseClick(m_view->sitePageLink(), Qt::LeftButton);
    QCOMPARE(m_links->opened, QList<QUrl>{QUrl(u"https://information.example.org/sources"_qs)});
}

void SourcesViewTest::pictures() {
    show(std::make_unique<SourcesView>(*m_model));
    m_view->resize(1120, 2300);
    QVERIFY(ViewPictures::saveLightAndDark(*m_view, u"surface-sources"_qs));
    // The page scrolls, with no scroll bar showing.
    m_view->resize(1120, 600);
    QTest::qWait(20);
    QScrollBar* bar = m_view->scrollArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QVERIFY(!bar->isVisible());
    QTest::keyClick(m_view->scrollArea()->viewport(), Qt::Key_End);
    QTest::qWait(10);
}

QTEST_MAIN(SourcesViewTest)
#include "SourcesViewTest.moc"
