#include "surfaces/today/TodayTexts.h"

#include "platform/WorkbenchDateLabels.h"

namespace TodayTexts {

QString eyebrow(const QString& packAsOf) {
    return WorkbenchDateLabels::label(packAsOf) + QStringLiteral(" · AI 时代重要信号");
}

QString title(int focusCount) {
    return QStringLiteral("今天先看 ") + QString::number(focusCount) + QStringLiteral(" 条");
}

QString todayLead(qint64 checkedCount, int visibleCount, int focusCount, int hiddenCount) {
    QString lead = QStringLiteral("已检查 ") + QString::number(checkedCount) +
                   QStringLiteral(" 条公开信息，归并、去重和过滤后留下 ") + QString::number(visibleCount) +
                   QStringLiteral(" 条；先替你放出 ") + QString::number(focusCount) + QStringLiteral(" 条");
    if (hiddenCount > 0)
        lead += QStringLiteral("，另有 ") + QString::number(hiddenCount) +
                QStringLiteral(" 条按你的调整暂不展示");
    return lead + QStringLiteral("。");
}

QString dataPill(const QString& packAsOf) {
    return QStringLiteral("数据更新于 ") + WorkbenchDateLabels::label(packAsOf);
}

QString preferenceStatusText(int reducedLaneCount, int hiddenCount) {
    if (reducedLaneCount > 0)
        return QStringLiteral("已按你之前的 ") + QString::number(reducedLaneCount) +
               QStringLiteral(" 次反馈调整顺序；重要变化不会被完全屏蔽。");
    return QStringLiteral("已保留之前的 ") + QString::number(hiddenCount) +
           QStringLiteral(" 条内容调整；后续重要变化仍会重新出现。");
}

QString remainingTitle(int remainingCount) {
    return QStringLiteral("其余 ") + QString::number(remainingCount) + QStringLiteral(" 条已替你排好");
}

QString remainingHint() {
    return QStringLiteral("需要时再展开，不会丢失。");
}

QString laneChipLabel(const QString& name, int count) {
    return name + u' ' + QString::number(count);
}

} // namespace TodayTexts
