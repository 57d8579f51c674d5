#include "widgets/FramedTextEditor.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "widgets/CardOutline.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int padding = 8;
constexpr qreal cornerRadius = 10;

} // namespace

FramedTextEditor::FramedTextEditor(int minimumHeight, qreal outlineOpacity, QWidget* parent)
    : QWidget(parent), m_editor(new QPlainTextEdit(this)), m_outlineOpacity(outlineOpacity) {
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setFont(InformationTextStyle::body());
    // The frame paints the background; the editor's own would square its corners.
    QPalette clear = m_editor->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(clear);
    m_editor->document()->setDocumentMargin(0);
    // A link or a note needs no tab character, and Tab then reaches the buttons.
    m_editor->setTabChangesFocus(true);
    setFocusProxy(m_editor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(m_editor);
    m_editor->setMinimumHeight(minimumHeight);

    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            Q_EMIT textEdited(text());
    });
}

QString FramedTextEditor::text() const {
    return m_editor->toPlainText();
}

void FramedTextEditor::setText(const QString& text) {
    if (text == this->text())
        return;
    m_settingText = true;
    m_editor->setPlainText(text);
    m_settingText = false;
}

QSize FramedTextEditor::sizeHint() const {
    return {QWidget::sizeHint().width(), minimumSizeHint().height()};
}

void FramedTextEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::roundedRect(rect(), cornerRadius), palette().color(QPalette::Base));
    CardOutline::paint(painter, rect(), cornerRadius, m_outlineOpacity, palette());
}
