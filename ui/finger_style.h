// The pages on a touch screen: a style over the application's whose buttons and slider
// handles a finger hits, and whose lists and text boxes a finger's swipe scrolls instead
// of selecting in them. The page shows the window scaled to the screen's width, so a
// target takes more window pixels the wider the page is laid out.
#pragma once

#include <QStyle>

// The window pixels a finger's target takes: 0 from every style but the finger style.
// Read by the window whose fixed geometry no style can resize.
inline constexpr auto PM_FingerTarget = QStyle::PixelMetric(QStyle::PM_CustomBase + 1);

// On a touch screen, the finger style for a page laid out as wide as its viewport says;
// without one, nothing.
void UseFingerStyle();
