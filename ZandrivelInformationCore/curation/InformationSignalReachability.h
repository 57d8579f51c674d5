#pragma once

#include "records/InformationRelatedSource.h"
#include "records/InformationSignal.h"

#include <QDateTime>
#include <QString>
#include <optional>

// How well a signal's original can be reached, decided from its host by built-in host lists.
InformationSignal::OriginalReachability originalReachability(const InformationSignal& signal);

// For a blocked original, the first related link whose host is not on the exclusion list.
std::optional<InformationRelatedSource> reachableAlternate(const InformationSignal& signal);

// "刚刚核验", "N 小时前核验" or "昨天核验" for an observedAt within the 48 hours before `now`, else nothing.
std::optional<QString> relativeObservedLabel(const InformationSignal& signal, const QDateTime& now);
