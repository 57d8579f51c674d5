#pragma once

#include "records/InformationTimelineEvent.h"

#include <QWidget>

// One dated change of a signal: its date label in a column of the given width, beside its summary over
// its source. The card lays its date column 86 wide, the thread view 92.
QWidget* timelineRow(const InformationTimelineEvent& event, int dateColumnWidth, QWidget* parent = nullptr);
