#pragma once

#include "records/InformationLane.h"
#include "records/InformationSignal.h"

#include <QPainter>
#include <QWidget>

// A signal's band pattern in its lane's colour, on a square of the given side. The title beside it
// carries the meaning, so the drawing stays out of the accessibility tree.
class SignalStrataView : public QWidget {
    Q_OBJECT

public:
    SignalStrataView(const QString& signalID, InformationLane lane, int size, QWidget* parent = nullptr);
    SignalStrataView(const InformationSignal& signal, int size, QWidget* parent = nullptr);

    QString signalID() const { return m_signalID; }
    InformationLane lane() const { return m_lane; }
    void setSignal(const QString& signalID, InformationLane lane);

    // Paints the pattern filling square (its width sets the scale), for widgets and list delegates alike.
    static void paint(QPainter& painter, const QRectF& square, QStringView signalID, InformationLane lane);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_signalID;
    InformationLane m_lane;
};
