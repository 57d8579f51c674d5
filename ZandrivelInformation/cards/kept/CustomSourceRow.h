#pragma once

#include "cards/kept/KeptRowFrame.h"
#include "records/CustomInformationSource.h"

class ParagraphLabel;
class StyledButton;

// One handed-in link or sentence on the kept surface, with "移除". It shows the item it is given and only
// reports the press.
class CustomSourceRow : public KeptRowFrame {
    Q_OBJECT

public:
    explicit CustomSourceRow(const CustomInformationSource& source, QWidget* parent = nullptr);

    // Returns at once when the row already shows `source`.
    void setSource(const CustomInformationSource& source);
    const CustomInformationSource& source() const { return m_source; }

    // The item wraps anywhere, so a long link breaks inside the row.
    ParagraphLabel* inputLabel() const { return m_input; }
    StyledButton* removeButton() const { return m_remove; }

Q_SIGNALS:
    void removeRequested();

private:
    CustomInformationSource m_source;
    ParagraphLabel* m_input;
    StyledButton* m_remove;
};
