#pragma once

#include "records/InformationSignal.h"

class InformationModel;
class QWidget;

// The card that stands for one signal in the today column, and how a kept card takes a newer value of
// its signal. One place, so the column does not depend on which card it holds.
namespace TodayCardSlot {

QWidget* make(InformationModel& model, const InformationSignal& signal, QWidget* parent);
void update(QWidget* card, const InformationSignal& signal);

} // namespace TodayCardSlot
