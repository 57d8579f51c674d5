#include "workbench/SurfacePlaceholder.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "widgets/ToneLabel.h"

#include <QVBoxLayout>

SurfacePlaceholder::SurfacePlaceholder(const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent) {
    auto* heading =
        new ToneLabel(title, InformationTextStyle::system(22, QFont::Bold), InformationTheme::primary, this);
    auto* text = new ToneLabel(description, InformationTextStyle::body(), InformationTheme::secondary, this);
    text->setWordWrap(true);
    text->setMaximumWidth(560);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 32, 40, 32);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(heading);
    column->addWidget(text);
    column->addStretch(2);
}
