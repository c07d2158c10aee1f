// Qt's own texts in German: the file dialogs, the standard buttons and the names of keys
// in shortcuts ("Suchen in", "Abbrechen", "Strg+N"), from Qt's translation qtbase_de.
#pragma once

// Installs the translation into the running application when the locale is German. On
// Linux it comes from Qt's translations folder (Debian's qt6-translations-l10n); the
// Windows programs carry it inside. Without it Qt's texts stay English.
void UseGermanQtTexts();
