#include "records/InformationLane.h"

QString displayName(InformationLane lane) {
    switch (lane) {
    case InformationLane::openSourceGrowth:
        return QStringLiteral("开源增长");
    case InformationLane::productRadar:
        return QStringLiteral("产品雷达");
    case InformationLane::opportunity:
        return QStringLiteral("赚钱机会");
    case InformationLane::workflow:
        return QStringLiteral("工作流与方法");
    case InformationLane::founderStory:
        return QStringLiteral("创业复盘");
    case InformationLane::platformShift:
        return QStringLiteral("平台变化");
    }
    return {};
}

InformationLaneAccent accent(InformationLane lane) {
    switch (lane) {
    case InformationLane::openSourceGrowth:
        return {0.49, 0.78, 0.61};
    case InformationLane::productRadar:
        return {0.52, 0.72, 0.88};
    case InformationLane::opportunity:
        return {0.91, 0.70, 0.37};
    case InformationLane::workflow:
        return {0.85, 0.65, 0.78};
    case InformationLane::founderStory:
        return {0.88, 0.56, 0.59};
    case InformationLane::platformShift:
        return {0.68, 0.73, 0.80};
    }
    return {};
}
