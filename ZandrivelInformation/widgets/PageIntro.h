#pragma once

#include <QWidget>

class QLabel;
class ToneLabel;

// The heading block of a page: a small upper-case eyebrow, a large title and a lead sentence that wraps to
// its full height, never cut.
class PageIntro : public QWidget {
    Q_OBJECT

public:
    PageIntro(const QString& eyebrow, const QString& title, const QString& lead, QWidget* parent = nullptr);

    // Each setter changes the text only when it differs, so a redraw with the same texts lays out nothing.
    void setEyebrow(const QString& eyebrow);
    void setTitle(const QString& title);
    void setLead(const QString& lead);

    // The eyebrow as given (it is shown in upper case).
    QString eyebrow() const { return m_eyebrowText; }
    QString title() const;
    QString lead() const;

private:
    QString m_eyebrowText;
    ToneLabel* m_eyebrow;
    QLabel* m_title;
    ToneLabel* m_lead;
};
