#include "platform/LaneColor.h"

QColor laneColor(InformationLane lane) {
    const InformationLaneAccent components = accent(lane);
    return QColor::fromRgbF(float(components.red), float(components.green), float(components.blue));
}
