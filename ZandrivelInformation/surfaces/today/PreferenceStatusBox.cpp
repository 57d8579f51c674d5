#include "surfaces/today/PreferenceStatusBox.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/QuietButtonStyle.h"
#include "platform/StyledButton.h"
#include "widgets/CardOutline.h"
#include "widgets/SymbolView.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int padding = 13;
constexpr qreal cornerRadius = 13;

} // namespace

PreferenceStatusBox::PreferenceStatusBox(QWidget* parent)
    : QWidget(parent),
      m_text(new ToneLabel(QString(), InformationTextStyle::caption(), InformationTheme::secondary, this)),
      m_reset(new StyledButton(QuietButtonStyle::look, QStringLiteral("重置调整"), this)) {
    m_text->setWordWrap(true);
    connect(m_reset, &QAbstractButton::clicked, this, &PreferenceStatusBox::resetRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(12);
    row->addWidget(new SymbolView(
        QStringLiteral("slider.horizontal.3"), 15,
        [](const QPalette&) { return InformationTheme::citrine(); }, this));
    row->addWidget(m_text, 1);
    row->addSpacing(12);
    row->addWidget(m_reset);
}

QString PreferenceStatusBox::text() const {
    return m_text->text();
}

void PreferenceStatusBox::setText(const QString& text) {
    if (m_text->text() != text)
        m_text->setText(text);
}

void PreferenceStatusBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::roundedRect(rect(), cornerRadius),
                     InformationTheme::withOpacity(InformationTheme::secondary(palette()), 0.045));
    CardOutline::paint(painter, rect(), cornerRadius, 0.14, palette());
}
