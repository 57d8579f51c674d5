#pragma once

#include <QString>

// The today surface's sentences, built from counts and the pack's as-of time. Numbers are plain decimals.
namespace TodayTexts {

// "8月27日 · AI 时代重要信号"; an as-of time the date label cannot read stands unchanged.
QString eyebrow(const QString& packAsOf);
// "今天先看 3 条"
QString title(int focusCount);
// The lead: what was checked, what is left, what is shown first, and how many entries the user's own
// adjustments hold back (every entry of the hidden list, also one that matches no signal now).
QString todayLead(qint64 checkedCount, int visibleCount, int focusCount, int hiddenCount);
// "数据更新于 8月27日"
QString dataPill(const QString& packAsOf);
// The adjustment status: reduced lanes take precedence over the hidden entries.
QString preferenceStatusText(int reducedLaneCount, int hiddenCount);
// "其余 12 条已替你排好"
QString remainingTitle(int remainingCount);
QString remainingHint();
// "全部 14" and "开源增长 3"
QString laneChipLabel(const QString& name, int count);

} // namespace TodayTexts
