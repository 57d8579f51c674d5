#pragma once

#include <QWidget>

class ParagraphLabel;

// The heading of a page that is read rather than worked in (the archive, the sources): a small
// monospaced eyebrow, a 30-unit title and a lead that wraps to its full height.
class PageHeader : public QWidget {
    Q_OBJECT

public:
    PageHeader(const QString& eyebrow, const QString& title, const QString& lead, int bottomPadding,
               QWidget* parent = nullptr);

    QString title() const;
    QString lead() const;

private:
    ParagraphLabel* m_title;
    ParagraphLabel* m_lead;
};
