#pragma once

#include "records/InformationSourceEntry.h"

#include <QList>
#include <QUrl>
#include <QWidget>

class InformationModel;
class PageScrollArea;
class SourceRegistryRow;
class StyledButton;

// Where the cards come from: the registry of syndicated sources with a link to the site's own sources
// page, the directly collected sources, the rules of citation and a note on how sources come and go.
// The page reads nothing of the model and changes nothing; its only actions open pages in the browser.
class SourcesView : public QWidget {
    Q_OBJECT

public:
    // The built-in registry, whatever pack is in use; the link leads to the model's site.
    explicit SourcesView(InformationModel& model, QWidget* parent = nullptr);
    // Another registry, for tests.
    SourcesView(InformationModel& model, const QList<InformationSourceEntry>& registry,
                QWidget* parent = nullptr);

    PageScrollArea* scrollArea() const { return m_scrollArea; }
    QList<SourceRegistryRow*> registryRows() const { return m_rows; }
    StyledButton* sitePageLink() const { return m_sitePageLink; }
    // The registry's title, "{n} 路订阅源，经人工评审后注册。".
    QString registryTitle() const { return m_registryTitle; }

private:
    QWidget* pageHeader();
    QWidget* registrySection(const QList<InformationSourceEntry>& registry, const QUrl& siteOrigin);
    QWidget* directCollectionSection();
    QWidget* contractSection();
    QWidget* governanceNote();

    PageScrollArea* m_scrollArea;
    QList<SourceRegistryRow*> m_rows;
    StyledButton* m_sitePageLink = nullptr;
    QString m_registryTitle;
};
