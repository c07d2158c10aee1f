// In the browser the page's address can name the map to show first
// ("vadoredizavoz.html?karte=kasten"): the page hands the name over as VADO_KARTE.
#pragma once

class QWidget;

// Picks the map named by VADO_KARTE in the window's chooser as a user picks it from the
// list, and only when the list has it: a name the catalogue does not hold reads no file.
void PickMapAtStart(QWidget& window);
