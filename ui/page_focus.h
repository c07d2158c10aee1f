// In a page the window is one element among the page's: Tab on the window's last field
// and Shift+Tab on its first hand the keyboard to the page, and Tab (Shift+Tab) from the
// page gives it back to the first (last) field, so that a keyboard user (and a screen
// reader's) moves through the window as through any other part of the page.
#pragma once

class QApplication;

void LetTabLeaveWindow(QApplication& application);
