#pragma once

#include "model/InformationModel.h"

#include <QWidget>

class FramedTextEditor;
class ModelRefresh;
class StyledButton;
class ToneLabel;

// The sheet for handing in a link or a sentence. It only collects the text: the model decides what it
// is, refuses it or takes it. dismissRequested() asks the frame to close the sheet, which happens on
// "取消", on Escape and when the model takes the input.
class AddSourceView : public QWidget {
    Q_OBJECT

public:
    explicit AddSourceView(InformationModel& model, QWidget* parent = nullptr);

    FramedTextEditor* editor() const { return m_editor; }
    // The red line of the model's refusal; hidden while there is none.
    ToneLabel* refusalLine() const { return m_refusal; }
    StyledButton* cancelButton() const { return m_cancel; }
    StyledButton* submitButton() const { return m_submit; }
    ModelRefresh* refresh() const { return m_refresh; }

Q_SIGNALS:
    void dismissRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cancel();
    void submit();
    void showRefusal();

    InformationModel& m_model;
    FramedTextEditor* m_editor;
    ToneLabel* m_refusal;
    StyledButton* m_cancel;
    StyledButton* m_submit;
    ModelRefresh* m_refresh;
};
