#pragma once

#include <QHashFunctions>
#include <QString>

// One dated step of a signal's story. `date` is ISO-8601 text that no screen shows.
struct InformationTimelineEvent {
    QString dateLabel;
    QString date;
    QString summary;
    QString source;

    friend bool operator==(const InformationTimelineEvent&, const InformationTimelineEvent&) = default;
};

inline size_t qHash(const InformationTimelineEvent& event, size_t seed = 0) noexcept {
    return qHashMulti(seed, event.dateLabel, event.date, event.summary, event.source);
}
