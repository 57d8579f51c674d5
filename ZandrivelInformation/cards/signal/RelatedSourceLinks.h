#pragma once

#include "records/InformationRelatedSource.h"

#include <QList>
#include <QUrl>
#include <QWidget>

class StyledButton;

// A signal's further links under the heading "更多原文", in list order. An entry whose address is not
// an http or https link shows nothing; the heading stays. A click opens the link in the browser.
class RelatedSourceLinks : public QWidget {
    Q_OBJECT

public:
    explicit RelatedSourceLinks(const QList<InformationRelatedSource>& sources, QWidget* parent = nullptr);

    const QList<InformationRelatedSource>& sources() const { return m_sources; }
    QList<StyledButton*> links() const { return m_links; }

Q_SIGNALS:
    void linkOpened(const QUrl& url);

private:
    QList<InformationRelatedSource> m_sources;
    QList<StyledButton*> m_links;
};
