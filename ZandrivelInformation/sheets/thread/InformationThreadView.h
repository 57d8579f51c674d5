#pragma once

#include "model/InformationModel.h"
#include "widgets/PageScrollArea.h"

class FramedTextEditor;
class ModelRefresh;
class ParagraphLabel;
class StyledButton;
class ToneLabel;

// The sheet of one signal's thread: what it says now, its page digest, why it is kept, its dated changes,
// its further links, the user's own note and the latest original. It shows the signal handed over when
// it opened; the reason and the note are read from the model afresh. Showing it marks an unseen thread
// seen, once; every edit of the note is stored at once. dismissRequested() asks the frame to close it.
class InformationThreadView : public PageScrollArea {
    Q_OBJECT

public:
    InformationThreadView(InformationModel& model, const InformationSignal& signal,
                          QWidget* parent = nullptr);

    const InformationSignal& signal() const { return m_signal; }
    ParagraphLabel* reasonLabel() const { return m_reason; }
    FramedTextEditor* noteEditor() const { return m_note; }
    StyledButton* closeButton() const { return m_close; }
    // "看最新原文"; null when the original does not parse as a link.
    StyledButton* originalButton() const { return m_original; }
    ModelRefresh* refresh() const { return m_refresh; }

Q_SIGNALS:
    void dismissRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPage();
    QWidget* header(QWidget* parent);
    QWidget* digestBox(const QString& digest, QWidget* parent);
    QWidget* changes(QWidget* parent);
    void redraw();

    InformationModel& m_model;
    const InformationSignal m_signal;
    ParagraphLabel* m_reason = nullptr;
    FramedTextEditor* m_note = nullptr;
    StyledButton* m_close = nullptr;
    StyledButton* m_original = nullptr;
    ModelRefresh* m_refresh;
    bool m_seenMarked = false;
};
