#include "widgets/EmptyCollectionView.h"

#include "platform/CitrineButtonStyle.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/StyledButton.h"
#include "widgets/ToneLabel.h"

#include <QLabel>
#include <QVBoxLayout>

EmptyCollectionView::EmptyCollectionView(const QString& title, const QString& message, const QString& action,
                                         std::function<void()> perform, QWidget* parent)
    : QWidget(parent), m_title(new QLabel(title, this)),
      m_message(new ToneLabel(message, InformationTextStyle::body(), InformationTheme::secondary, this)),
      m_button(new StyledButton(CitrineButtonStyle::look, action, this)) {
    m_title->setFont(InformationTextStyle::system(17, QFont::Bold));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_message->setWordWrap(true);
    connect(m_button, &QAbstractButton::clicked, this, [perform = std::move(perform)] {
        if (perform)
            perform();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addStretch(1);
    layout->addWidget(m_title);
    layout->addWidget(m_message);
    layout->addWidget(m_button, 0, Qt::AlignLeft);
    layout->addStretch(1);

    setMinimumHeight(300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString EmptyCollectionView::title() const {
    return m_title->text();
}

QString EmptyCollectionView::message() const {
    return m_message->text();
}
