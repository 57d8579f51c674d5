#pragma once

#include "cards/kept/KeptRowFrame.h"
#include "records/InformationSignal.h"

class ParagraphLabel;
class StyledButton;
class ToneLabel;

// One kept thread on the kept surface: its latest version's title, summary (three lines at most) and a
// caption with the source and what follows the thread, with "看原文" when the original parses, "看变化"
// and "移除". It shows the signal it is given and only reports the presses.
class KeptInformationRow : public KeptRowFrame {
    Q_OBJECT

public:
    explicit KeptInformationRow(const InformationSignal& signal, QWidget* parent = nullptr);

    // Returns at once when the row already shows `signal`.
    void setSignal(const InformationSignal& signal);
    const InformationSignal& signal() const { return m_signal; }

    ToneLabel* titleLabel() const { return m_title; }
    ParagraphLabel* summaryLabel() const { return m_summary; }
    ToneLabel* captionLabel() const { return m_caption; }
    StyledButton* originalButton() const { return m_original; }
    StyledButton* openButton() const { return m_open; }
    StyledButton* removeButton() const { return m_remove; }

    // What the caption says follows a thread of the signal's update mode.
    static QString updateNote(InformationFollowUpdateMode mode);

Q_SIGNALS:
    void openRequested();
    void removeRequested();

private:
    void display(const InformationSignal& signal);

    InformationSignal m_signal;
    ToneLabel* m_title;
    ParagraphLabel* m_summary;
    ToneLabel* m_caption;
    StyledButton* m_original;
    StyledButton* m_open;
    StyledButton* m_remove;
};
