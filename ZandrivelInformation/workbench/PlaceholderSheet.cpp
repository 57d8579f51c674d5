#include "workbench/PlaceholderSheet.h"

#include "platform/CitrineButtonStyle.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/StyledButton.h"
#include "widgets/ToneLabel.h"

#include <QVBoxLayout>

PlaceholderSheet::PlaceholderSheet(const QString& title, const QString& description, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    auto* heading =
        new ToneLabel(title, InformationTextStyle::system(17, QFont::Bold), InformationTheme::primary, this);
    auto* text = new ToneLabel(description, InformationTextStyle::body(), InformationTheme::secondary, this);
    text->setWordWrap(true);
    auto* close = new StyledButton(CitrineButtonStyle::look, QStringLiteral("知道了"), this);
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 22);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addWidget(text);
    column->addWidget(close, 0, Qt::AlignRight);
    setFixedWidth(460);
}
