#pragma once

#include "records/InformationSignal.h"

class InformationModel;
class QWidget;

// The card that stands for one signal in the today column, wired to the model's operations, and how a kept
// card takes the newer values of its signal. One place, so the column does not depend on the card.
namespace TodayCardSlot {

QWidget* make(InformationModel& model, const InformationSignal& signal, QWidget* parent);
void update(const InformationModel& model, QWidget* card, const InformationSignal& signal);

} // namespace TodayCardSlot
