// In a page the browser's zoom, or a move to a screen of another pixel density, changes
// the device pixel ratio under the open windows: each window is then drawn again, its
// canvas sized for the new ratio, as a page loaded afresh at that ratio draws it.
#pragma once

void FollowPixelRatio();
