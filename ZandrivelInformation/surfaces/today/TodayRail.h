#pragma once

#include "surfaces/today/TodayRailModel.h"

#include <QScrollArea>

class BaselineRow;
class TodayRailList;
class ToneLabel;

// The today surface's narrow right-hand column: every signal of the lane filter as a numbered row that
// opens the signal's thread, and the data receipt with the day's counts. It takes values; the surface
// reads them from the model.
class TodayRail : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int railWidth = 296;

    explicit TodayRail(QWidget* parent = nullptr);

    void setRows(QList<TodayRailModel::Row> rows);
    void setCounts(qint64 checkedCount, int worthReadingCount, int releasedCount);
    void setPackAsOf(const QString& packAsOf);

    TodayRailModel* rows() const { return m_rows; }
    TodayRailList* list() const { return m_list; }
    BaselineRow* listHeader() const { return m_header; }
    const QList<BaselineRow*>& receiptRows() const { return m_receiptRows; }
    QString dateLine() const;

Q_SIGNALS:
    void signalChosen(const InformationSignal& signal);

private:
    QWidget* makeListCard();
    QWidget* makeReceiptCard();

    TodayRailModel* m_rows;
    TodayRailList* m_list;
    BaselineRow* m_header = nullptr;
    QList<BaselineRow*> m_receiptRows;
    ToneLabel* m_dateLine = nullptr;
};
