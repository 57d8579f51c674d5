#include "widgets/SymbolView.h"

#include "platform/SymbolPainter.h"

#include <QPainter>

SymbolView::SymbolView(const QString& name, int side, InformationTheme::Tone tone, QWidget* parent)
    : QWidget(parent), m_name(name), m_tone(std::move(tone)) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setName(const QString& name) {
    m_name = name;
    update();
}

void SymbolView::setTone(InformationTheme::Tone tone) {
    m_tone = std::move(tone);
    update();
}

void SymbolView::setWeight(qreal weight) {
    m_weight = weight;
    update();
}

void SymbolView::setRotation(qreal degrees) {
    m_rotation = degrees;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF box = rect();
    painter.translate(box.center());
    painter.rotate(m_rotation);
    painter.translate(-box.center());
    SymbolPainter::paint(painter, m_name, box, m_tone(palette()), m_weight);
}
