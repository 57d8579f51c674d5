#include "surfaces/today/TodayCardSlot.h"

#include "cards/signal/SignalCard.h"
#include "model/InformationModel.h"

namespace TodayCardSlot {

QWidget* make(InformationModel& model, const InformationSignal& signal, QWidget* parent) {
    auto* card = new SignalCard(signal, model.isKept(signal), model.workspace().hasSeen(signal), parent);
    // The card's own value, so an operation always acts on the version the card shows.
    QObject::connect(card, &SignalCard::keepToggled, card,
                     [&model, card] { model.toggleKeep(card->signal()); });
    QObject::connect(card, &SignalCard::reduceSimilarRequested, card,
                     [&model, card] { model.reduceSimilar(card->signal()); });
    return card;
}

void update(const InformationModel& model, QWidget* card, const InformationSignal& signal) {
    static_cast<SignalCard*>(card)->setValues(signal, model.isKept(signal),
                                              model.workspace().hasSeen(signal));
}

} // namespace TodayCardSlot
