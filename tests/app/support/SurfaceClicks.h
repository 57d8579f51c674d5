#pragma once

#include "widgets/SegmentedPicker.h"
#include "workbench/InformationWorkbenchView.h"
#include "workbench/WorkbenchHeader.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

// Moving about the window as the user does: the header's picker and the surfaces' buttons, each click
// followed by the turn of the event loop on which the views redraw.
namespace SurfaceClicks {

inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline void pick(InformationWorkbenchView& view, InformationModel::Surface surface) {
    SegmentedPicker* picker = view.header()->picker();
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(int(surface)).center());
    settle();
}

// False, and nothing clicked, when the button is missing or not on screen.
[[nodiscard]] inline bool click(QAbstractButton* button) {
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    return true;
}

} // namespace SurfaceClicks
