#include "workbench/SiteFooter.h"

#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/LinkButton.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace InformationTheme;

SiteFooter::SiteFooter(const QUrl& siteOrigin, QWidget* parent)
    : QWidget(parent), m_navigation(new QWidget(this)) {
    setFixedHeight(32);
    setAccessibleName(QStringLiteral("站点导航"));

    auto* navigation = new QHBoxLayout(m_navigation);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->setSpacing(0);
    connect(addControl(QStringLiteral("往期精选")), &QAbstractButton::clicked, this,
            &SiteFooter::archiveRequested);
    connect(addControl(QStringLiteral("周报精选")), &QAbstractButton::clicked, this,
            &SiteFooter::weeklyRequested);
    connect(addControl(QStringLiteral("信源清单")), &QAbstractButton::clicked, this,
            &SiteFooter::sourcesRequested);
    const std::pair<QString, QString> pages[] = {
        {QStringLiteral("编辑方法"), QStringLiteral("method")},
        {QStringLiteral("关于"), QStringLiteral("about")},
        {QStringLiteral("管线状态"), QStringLiteral("status")},
        {QStringLiteral("RSS"), QStringLiteral("feed.xml")},
    };
    for (const auto& [title, path] : pages) {
        const QUrl page = ExternalLink::sitePage(siteOrigin, path);
        connect(addControl(title, true), &QAbstractButton::clicked, this,
                [page] { ExternalLink::open(page); });
    }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(16);
    row->addWidget(new ToneLabel(QStringLiteral("收下的内容与偏好保存在当前设备"),
                                 InformationTextStyle::system(10), tertiary, this));
    row->addStretch(1);
    row->addWidget(m_navigation);
}

StyledButton* SiteFooter::addControl(const QString& title, bool opensPage) {
    const ButtonStyle style =
        PlainButtonStyle::make(InformationTextStyle::system(10, QFont::Medium), secondary, 7);
    StyledButton* button =
        opensPage ? new LinkButton(style, title, m_navigation) : new StyledButton(style, title, m_navigation);
    button->setObjectName(title);
    m_navigation->layout()->addWidget(button);
    return button;
}

StyledButton* SiteFooter::control(const QString& title) const {
    return m_navigation->findChild<StyledButton*>(title, Qt::FindDirectChildrenOnly);
}

void SiteFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), regularMaterial(palette()));
}
