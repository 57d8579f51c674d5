#pragma once

#include "records/InformationSignal.h"
#include "widgets/RoundedPanel.h"

class StyledButton;

// One focus signal on an archived day's page, as it was recorded: rank, strata, lane and kind, title,
// summary, why it was chosen, the caveat and the source, with a link to the original when it is a web
// address.
class ArchiveFocusCard : public RoundedPanel {
    Q_OBJECT

public:
    // `rank` counts from 1.
    ArchiveFocusCard(const InformationSignal& signal, int rank, QWidget* parent = nullptr);

    const InformationSignal& signal() const { return m_signal; }
    QString rankText() const;
    // "看原文"; null when the original address is no web address.
    StyledButton* originalLink() const { return m_originalLink; }

private:
    InformationSignal m_signal;
    int m_rank;
    StyledButton* m_originalLink = nullptr;
};
