#include "workbench/UpdateBanner.h"

#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "widgets/ElidedLabel.h"
#include "widgets/SymbolView.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace InformationTheme;

namespace {

ButtonLook downloadLook(const QPalette& palette, bool pressed) {
    ButtonLook look;
    look.font = InformationTextStyle::system(11, QFont::DemiBold);
    look.label = withOpacity(primary(palette), pressed ? 0.55 : 1.0);
    look.fill = withOpacity(citrine(), 0.14);
    look.horizontalPadding = 11;
    look.minimumHeight = 26;
    look.shape = ButtonLook::Shape::capsule;
    return look;
}

} // namespace

UpdateBanner::UpdateBanner(QWidget* parent)
    : QWidget(parent),
      m_text(new ElidedLabel(QString(), InformationTextStyle::system(12, QFont::Medium), primary, this)),
      m_download(new StyledButton(downloadLook, QStringLiteral("获取更新"), this)),
      m_dismiss(
          new StyledButton(PlainButtonStyle::make(InformationTextStyle::system(9, QFont::DemiBold), tertiary),
                           QString(), this)) {
    setFixedHeight(38);
    m_download->setSymbol(QStringLiteral("arrow.up.right"), StyledButton::SymbolPlacement::trailing);
    m_download->setSpacing(5);
    m_dismiss->setSymbol(QStringLiteral("xmark"));
    m_dismiss->setAccessibleName(QStringLiteral("关闭更新提示"));
    connect(m_download, &QAbstractButton::clicked, this, [this] { ExternalLink::open(m_downloadURL); });
    connect(m_dismiss, &QAbstractButton::clicked, this, &UpdateBanner::dismissRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(10);
    row->addWidget(new SymbolView(
        QStringLiteral("arrow.down.circle.fill"), 15, [](const QPalette&) { return malachite(); }, this));
    row->addWidget(m_text, 1);
    // At least 12 between the text and the link, plus the row's spacing on either side of that gap
    // (a layout spacer takes the spacing on one side only).
    row->addSpacing(12 + row->spacing());
    row->addWidget(m_download);
    row->addWidget(m_dismiss);
    // Laid out once first shown. Rendering a graphics effect anywhere in the window hands every widget
    // its pending resize, and a banner still hidden would measure its texts for nothing.
    row->setEnabled(false);
}

void UpdateBanner::setVisible(bool visible) {
    if (visible)
        layout()->setEnabled(true);
    QWidget::setVisible(visible);
}

void UpdateBanner::setNotice(const QString& version, const QString& notes, const QUrl& downloadURL) {
    m_text->setText(notes.isEmpty() ? QStringLiteral("新版本 ") + version + QStringLiteral(" 已发布")
                                    : notes);
    const bool offered = ExternalLink::isWebAddress(downloadURL);
    m_downloadURL = offered ? downloadURL : QUrl();
    m_download->setVisible(offered);
    m_download->setAccessibleName(QStringLiteral("获取 Zandrivel Information 新版本 ") + version);
}

QString UpdateBanner::text() const {
    return m_text->text();
}

void UpdateBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), withOpacity(citrine(), 0.07));
}
