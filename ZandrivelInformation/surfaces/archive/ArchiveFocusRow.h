#pragma once

#include "platform/HeightForWidthCache.h"
#include "records/InformationSignal.h"

#include <QAbstractButton>

// One focus signal on a day card of the archive index: its number, its strata drawing, its title (two
// lines at most) and its lane and kind. The whole row is one button that opens the day.
class ArchiveFocusRow : public QAbstractButton {
    Q_OBJECT

public:
    // `number` counts from 1; `monthDay` is the day's label, for the screen reader.
    ArchiveFocusRow(const InformationSignal& signal, int number, const QString& monthDay,
                    QWidget* parent = nullptr);

    const InformationSignal& signal() const { return m_signal; }
    QString numberText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int measuredHeight(int width) const;
    HeightForWidthCache m_heights;

    qreal textWidth(int width) const;

    InformationSignal m_signal;
    int m_number;
    QString m_laneAndKind;
};
