#include "sheets/addsource/AddSourceView.h"

#include "platform/CitrineButtonStyle.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/FramedTextEditor.h"
#include "widgets/TintBox.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace InformationTheme;

namespace {

constexpr int sheetWidth = 580;

QColor refusalRed(const QPalette&) {
    return QColor(0xff, 0x3b, 0x30);
}

// The note under the editor: on a faint amber ground with square corners.
QWidget* intakeNote(QWidget* parent) {
    auto* box = new TintBox(withOpacity(citrine(), 0.08), 12, parent);
    auto* note = new ToneLabel(QStringLiteral("已核验的公开来源会直接接入；其他输入先安全保存在本机，"
                                              "未接入时不会假装已经抓取。"),
                               InformationTextStyle::caption(), secondary, box);
    note->setWordWrap(true);
    box->content()->addWidget(note);
    return box;
}

} // namespace

AddSourceView::AddSourceView(InformationModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_editor(new FramedTextEditor(120, 0.24, this)),
      m_refusal(new ToneLabel(QString(), InformationTextStyle::caption(), refusalRed, this)),
      m_cancel(new StyledButton(QuietButtonStyle::look, QStringLiteral("取消"), this)),
      m_submit(new StyledButton(CitrineButtonStyle::look, QStringLiteral("交给 Zandrivel"), this)),
      m_refresh(new ModelRefresh(*this, [this] { showRefusal(); })) {
    setAccessibleName(QStringLiteral("交给 Zandrivel"));
    setFixedWidth(sheetWidth);
    m_editor->setAccessibleName(QStringLiteral("链接或一句话"));
    m_editor->editor()->setAccessibleName(QStringLiteral("链接或一句话"));
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    setFocusProxy(m_editor);

    auto* eyebrow = new ToneLabel(QStringLiteral("添加信息"), InformationTextStyle::system(10, QFont::Bold),
                                  fixedTone(agateStrong()), this);
    auto* title = new ToneLabel(QStringLiteral("交给 Zandrivel"),
                                InformationTextStyle::system(22, QFont::Bold), primary, this);
    auto* lead = new ToneLabel(QStringLiteral("粘贴一个网页，或直接说想持续更新什么。"
                                              "系统自动选择合适方式，不让你配置工作流。"),
                               InformationTextStyle::body(), secondary, this);
    lead->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_submit);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(18);
    column->addWidget(eyebrow);
    column->addWidget(title);
    column->addWidget(lead);
    column->addWidget(m_editor);
    column->addWidget(m_refusal);
    column->addWidget(intakeNote(this));
    column->addLayout(buttons);

    m_refresh->follow(&m_model, &InformationModel::intakeErrorMessageChanged);
    // The red line goes as soon as the user edits.
    connect(m_editor, &FramedTextEditor::textEdited, &m_model, &InformationModel::clearIntakeErrorMessage);
    connect(m_cancel, &QAbstractButton::clicked, this, &AddSourceView::cancel);
    connect(m_submit, &QAbstractButton::clicked, this, &AddSourceView::submit);
}

void AddSourceView::cancel() {
    m_model.clearIntakeErrorMessage();
    Q_EMIT dismissRequested();
}

void AddSourceView::submit() {
    if (m_model.addSource(m_editor->text()))
        Q_EMIT dismissRequested();
}

void AddSourceView::showRefusal() {
    const std::optional<QString>& message = m_model.intakeErrorMessage();
    m_refusal->setText(message.value_or(QString()));
    m_refusal->setVisible(message.has_value());
}

// Escape is the keyboard's "取消".
void AddSourceView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}
