#pragma once

#include "platform/InformationTheme.h"

#include <QWidget>

// A symbol standing on its own in a layout: a square of the given side, drawn in a tone of the palette.
class SymbolView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation)

public:
    SymbolView(const QString& name, int side, InformationTheme::Tone tone, QWidget* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    void setTone(InformationTheme::Tone tone);
    void setWeight(qreal weight);
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    InformationTheme::Tone m_tone;
    qreal m_weight = 1.0;
    qreal m_rotation = 0;
};
