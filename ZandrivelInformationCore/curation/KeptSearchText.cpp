#include "curation/KeptSearchText.h"

#include <algorithm>
#include <initializer_list>

namespace KeptSearchText {
namespace {

// Characters toLower leaves as they are, among those card text is mostly made of.
bool isCaseless(char16_t unit) {
    return (unit < 0x80 && (unit < u'A' || unit > u'Z')) || (unit >= 0x3000 && unit <= 0x303F) ||
           (unit >= 0x4E00 && unit <= 0x9FFF) || (unit >= 0xFF01 && unit <= 0xFF20);
}

} // namespace

// Most card text is ASCII and Chinese, which is lowered here without the full Unicode lookup per
// character; anything else goes through toLower.
void appendLowered(QString& out, const QString& text) {
    const qsizetype start = out.size();
    out.append(text);
    for (QChar* character = out.data() + start; character != out.data() + out.size(); ++character) {
        const char16_t unit = character->unicode();
        if (unit >= u'A' && unit <= u'Z') {
            *character = QChar(unit + (u'a' - u'A'));
        } else if (!isCaseless(unit)) {
            out.truncate(start);
            out.append(text.toLower());
            return;
        }
    }
}

// A text with no letter to lower is searched as it is.
bool containsLowered(const QString& text, const QString& query, QString& scratch) {
    if (std::all_of(text.cbegin(), text.cend(),
                    [](QChar character) { return isCaseless(character.unicode()); }))
        return text.contains(query);
    scratch.truncate(0);
    appendLowered(scratch, text);
    return scratch.contains(query);
}

QString ofSignal(const InformationSignal& signal) {
    const std::initializer_list<const QString*> parts{&signal.title, &signal.source,
                                                      &signal.followTarget.label, &signal.followTarget.scope};
    qsizetype length = 0;
    for (const QString* part : parts)
        length += part->size() + 1;
    QString text;
    text.reserve(length);
    for (const QString* part : parts) {
        appendLowered(text, *part);
        text.append(u' ');
    }
    return text;
}

QList<QString> ofSignals(const QList<InformationSignal>& signals) {
    QList<QString> texts;
    texts.reserve(signals.size());
    for (const InformationSignal& signal : signals)
        texts.append(ofSignal(signal));
    return texts;
}

} // namespace KeptSearchText
