#include "workbench/ReceiptToast.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "widgets/ToneLabel.h"
#include "workbench/ToastShadow.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

using namespace InformationTheme;

namespace {

constexpr int edgeDistance = 20;
constexpr int animationMilliseconds = 180;

// The pill itself: the label colour as background, so it is dark in light appearance and light in dark.
class ToastPill : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousShape::roundedRect(rect(), 12), primary(palette()));
    }
};

} // namespace

ReceiptToast::ReceiptToast(QWidget* parent)
    : QWidget(parent), m_pill(new ToastPill(this)),
      m_text(new ToneLabel(QString(), InformationTextStyle::system(13, QFont::Medium), canvas, m_pill)),
      m_undo(
          new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(13, QFont::DemiBold), canvas),
                           QStringLiteral("撤销"), m_pill)),
      m_close(
          new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(13, QFont::Medium), canvas),
                           QString(), m_pill)),
      m_opacity(new QGraphicsOpacityEffect(this)), m_move(new QPropertyAnimation(this, "geometry", this)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this)),
      m_motion(new QParallelAnimationGroup(this)) {
    // A long receipt wraps onto more lines rather than losing its end.
    m_text->setWordWrap(true);
    m_close->setSymbol(QStringLiteral("xmark"));
    m_close->setAccessibleName(QStringLiteral("关闭回执"));
    connect(m_undo, &QAbstractButton::clicked, this, &ReceiptToast::undoRequested);
    connect(m_close, &QAbstractButton::clicked, this, &ReceiptToast::closeRequested);

    auto* row = new QHBoxLayout(m_pill);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(12);
    row->addWidget(m_text, 1);
    row->addWidget(m_undo);
    row->addWidget(m_close);
    m_pill->setMinimumHeight(46);

    auto* frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_pill);

    // The toast is exactly the pill, so a click beside it reaches what lies below; its shadow, beneath it,
    // fades with the pill.
    m_opacity->setOpacity(0);
    auto* shadow = new ToastShadow(this, 12, QColor(0, 0, 0, qRound(0.33 * 255)), 18, QPoint(0, 8),
                                   [this] { return m_opacity->opacity(); });
    connect(m_fade, &QVariantAnimation::valueChanged, shadow, qOverload<>(&QWidget::update));
    m_pill->setGraphicsEffect(m_opacity);
    for (QPropertyAnimation* animation : {m_move, m_fade}) {
        animation->setDuration(animationMilliseconds);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        m_motion->addAnimation(animation);
    }
    connect(m_motion, &QAbstractAnimation::finished, this, [this] {
        if (!m_presented)
            hide();
        // A fully shown toast needs no offscreen pass for its opacity.
        m_opacity->setEnabled(!m_presented);
    });
    parent->installEventFilter(this);
    // Laid out once a receipt first comes. Rendering a graphics effect anywhere in the window hands
    // every widget its pending resize, and a toast still hidden would measure its texts for nothing.
    row->setEnabled(false);
    frame->setEnabled(false);
    hide();
}

void ReceiptToast::enableLayouts() {
    m_pill->layout()->setEnabled(true);
    layout()->setEnabled(true);
}

QString ReceiptToast::text() const {
    return m_text->text();
}

void ReceiptToast::present(const std::optional<QString>& receipt, bool canUndo) {
    if (receipt) {
        enableLayouts();
        m_text->setText(*receipt);
        m_undo->setVisible(canUndo);
    }
    const bool presenting = receipt.has_value();
    if (presenting == m_presented) {
        if (presenting)
            animateTo(restingGeometry(), 1.0);
        return;
    }
    m_presented = presenting;
    if (presenting) {
        setGeometry(hiddenGeometry());
        show();
        raise();
        animateTo(restingGeometry(), 1.0);
    } else {
        animateTo(hiddenGeometry(), 0.0);
    }
}

QRect ReceiptToast::restingGeometry() const {
    const QWidget* host = parentWidget();
    layout()->activate();
    const int widest = std::max(0, host->width() - 2 * edgeDistance);
    const int width = std::min(m_pill->sizeHint().width(), widest);
    const QSize pill(width, std::max(m_pill->minimumHeight(), m_pill->heightForWidth(width)));
    return {host->width() - edgeDistance - pill.width(), host->height() - edgeDistance - pill.height(),
            pill.width(), pill.height()};
}

QRect ReceiptToast::hiddenGeometry() const {
    // Below the bottom edge, from where it slides in.
    const QRect resting = restingGeometry();
    return resting.translated(0, edgeDistance + resting.height());
}

void ReceiptToast::animateTo(const QRect& geometry, qreal opacity) {
    m_motion->stop();
    m_opacity->setEnabled(true);
    m_move->setStartValue(this->geometry());
    m_move->setEndValue(geometry);
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(opacity);
    m_motion->start();
}

bool ReceiptToast::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_presented &&
        m_motion->state() != QAbstractAnimation::Running)
        setGeometry(restingGeometry());
    return QWidget::eventFilter(watched, event);
}
