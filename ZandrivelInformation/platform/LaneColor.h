#pragma once

#include "records/InformationLane.h"

#include <QColor>

// A lane's accent as an opaque sRGB colour: the strata drawing's colour and the card's accent bar.
QColor laneColor(InformationLane lane);
