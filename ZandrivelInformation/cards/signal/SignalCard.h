#pragma once

#include "records/InformationSignal.h"

#include <QDateTime>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

class ElidedLabel;
class QGraphicsOpacityEffect;
class QLabel;
class QTimer;
class QVBoxLayout;
class QVariantAnimation;
class StyledButton;

// The editorial card of one signal: its strata, kind, lane, when it was verified, whether its thread was
// seen, a warning for an original that is hard to reach (with an alternate for a blocked one), the title,
// what changed or the summary, why it is worth reading, its limitation, the link to the original, and the
// actions keep, see less and unfold its dated changes. It takes values and emits what the user asks for;
// whether it is unfolded is its own state and survives new values.
class SignalCard : public QWidget {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    SignalCard(const InformationSignal& signal, bool kept, bool seen, QWidget* parent = nullptr,
               Clock clock = {});

    // Shows new values in place; returns at once when nothing changed.
    void setValues(const InformationSignal& signal, bool kept, bool seen);

    const InformationSignal& signal() const { return m_signal; }
    bool isKept() const { return m_kept; }
    bool isSeen() const { return m_seen; }
    bool isExpanded() const { return m_expanded; }

    QString verifiedText() const;
    StyledButton* keepButton() const { return m_keep; }
    StyledButton* reduceButton() const { return m_reduce; }
    StyledButton* expandButton() const { return m_expand; }
    // Null when the signal has none.
    StyledButton* originalLink() const { return m_original; }
    StyledButton* alternateLink() const { return m_alternate; }
    QWidget* seenChip() const { return m_seenChip; }
    QWidget* reachabilityTag() const { return m_reachTag; }
    // The divider and the changes block under the actions; null until first unfolded.
    QWidget* unfoldedBlock() const { return m_unfolded; }

Q_SIGNALS:
    void keepToggled(const QString& signalID);
    void reduceSimilarRequested(const QString& signalID);
    void expandedChanged(bool expanded);
    void linkOpened(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildBody();
    QWidget* buildHeader(QWidget* parent);
    QWidget* buildSummary(QWidget* parent) const;
    QWidget* buildActions(QWidget* parent);
    StyledButton* linkButton(const QUrl& url, StyledButton* button);
    void buildUnfolded();
    void applyKept();
    void applyExpanded();
    void fadeUnfolded(bool in);
    void refreshVerifiedLabel();

    InformationSignal m_signal;
    bool m_kept = false;
    bool m_seen = false;
    bool m_expanded = false;
    Clock m_clock;

    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    ElidedLabel* m_verified = nullptr;
    QWidget* m_seenChip = nullptr;
    QWidget* m_reachTag = nullptr;
    StyledButton* m_alternate = nullptr;
    StyledButton* m_original = nullptr;
    StyledButton* m_keep = nullptr;
    StyledButton* m_reduce = nullptr;
    StyledButton* m_expand = nullptr;
    QWidget* m_unfolded = nullptr;
    QGraphicsOpacityEffect* m_fadeEffect = nullptr;
    QVariantAnimation* m_fade = nullptr;
    QTimer* m_verifiedTick;
};
