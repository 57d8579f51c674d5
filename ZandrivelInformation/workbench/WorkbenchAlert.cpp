#include "workbench/WorkbenchAlert.h"

#include "platform/CitrineButtonStyle.h"
#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/StyledButton.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/ToneLabel.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

using namespace InformationTheme;

namespace {

// Wide enough for a sentence and a file path on two or three lines.
constexpr int cardWidth = 460;
constexpr int margin = 24;

class AlertCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = rect();
        painter.fillPath(ContinuousShape::roundedRect(bounds, 14), card(palette()));
        painter.strokePath(ContinuousShape::roundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 14),
                           QPen(withOpacity(primary(palette()), 0.12), 1.0));
    }
};

} // namespace

WorkbenchAlert::WorkbenchAlert(const QString& title, const QString& buttonTitle, QWidget* parent)
    : QWidget(parent), m_card(new AlertCard(this)),
      m_title(new ToneLabel(title, InformationTextStyle::system(15, QFont::DemiBold), primary, m_card)),
      m_message(new ParagraphLabel(QString(), {InformationTextStyle::body()}, secondary, m_card)),
      m_button(new StyledButton(CitrineButtonStyle::look, buttonTitle, m_card)) {
    setFocusPolicy(Qt::StrongFocus);
    m_title->setWordWrap(true);
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(margin, 22, margin, 20);
    column->setSpacing(10);
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addSpacing(6);
    column->addWidget(m_button, 0, Qt::AlignRight);
    m_card->setAccessibleName(title);

    auto* shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setColor(QColor(0, 0, 0, 84));
    shadow->setBlurRadius(36);
    shadow->setOffset(0, 10);
    m_card->setGraphicsEffect(shadow);

    connect(m_button, &QAbstractButton::clicked, this, &WorkbenchAlert::dismiss);
    parent->installEventFilter(this);
    hide();
}

QString WorkbenchAlert::title() const {
    return m_title->text();
}

QString WorkbenchAlert::message() const {
    return m_message->text();
}

void WorkbenchAlert::present(const QString& message) {
    m_message->setText(message);
    m_card->setAccessibleDescription(message);
    setGeometry(parentWidget()->rect());
    placeCard();
    raise();
    show();
    m_button->setFocus(Qt::OtherFocusReason);
}

void WorkbenchAlert::dismiss() {
    hide();
    Q_EMIT dismissed();
}

void WorkbenchAlert::placeCard() {
    const int width = std::min(cardWidth, this->width() - 2 * margin);
    const int height = m_card->layout()->totalHeightForWidth(width);
    // A little above the middle, where the eye expects a question.
    m_card->setGeometry((this->width() - width) / 2, std::max(margin, (this->height() - height) * 2 / 5),
                        width, height);
}

// The veil follows the size of whatever it covers: the window, or a sheet it reports for.
bool WorkbenchAlert::event(QEvent* event) {
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

bool WorkbenchAlert::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

// Tab stays on the alert's one button.
bool WorkbenchAlert::focusNextPrevChild(bool) {
    m_button->setFocus(Qt::TabFocusReason);
    return true;
}

void WorkbenchAlert::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dismiss();
        return;
    default:
        // Nothing behind the veil takes the keyboard while the alert stands.
        event->accept();
    }
}

// The veil takes the clicks meant for the window behind it.
void WorkbenchAlert::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void WorkbenchAlert::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, isDark(palette()) ? 90 : 46));
}
