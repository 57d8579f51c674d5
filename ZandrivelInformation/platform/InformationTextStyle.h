#pragma once

#include <QFont>

// The window's text styles. Sizes are in the same device-independent units as the window's geometry
// (a 13 unit body text in a 1120 unit wide window), so the layout keeps its proportions on every screen.
namespace InformationTextStyle {

// The system font: the CJK face. Setup installs its Regular and Bold faces only (the other weights,
// fonts-noto-cjk-extra, take 214 MB and made the first picture about a third slower), so a style keeps
// its weight and is drawn on the nearest face: up to medium on Regular, from semibold on Bold.
QFont system(qreal size, QFont::Weight weight = QFont::Normal);
// The rounded design: the rounded Quicksand for Latin letters and digits, ahead of the CJK face.
QFont rounded(qreal size, QFont::Weight weight = QFont::Normal);
QFont monospaced(qreal size, QFont::Weight weight = QFont::Normal);

QFont body();        // 13
QFont headline();    // 13 semibold
QFont subheadline(); // 11
QFont caption();     // 10
QFont title();       // 22
QFont title2();      // 17

// Loads the interface font's regular and bold faces into the calling thread's font caches, with what
// Chinese and Latin text need of them. Loading a face is the dearest part of the first text in a thread;
// other sizes of a loaded face come cheaply.
void loadFaces();

} // namespace InformationTextStyle
