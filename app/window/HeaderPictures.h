#pragma once
// The header pictures above the toolbox, the viewport and the property grid:
// a gradient from blue-grey to white, a small icon at the left and the
// caption, drawn in code and registered in the bitmap registry as
// HEADER_COMPONENTS (150 x 20, "Komponenten"), HEADER_DESIGN (220 x 20,
// "Design - Oberfläche") and HEADER_PROPERTIES (220 x 20, "Eigenschaften").
#include <QImage>
#include <QString>

namespace app {

enum class HeaderIcon { Components, Design, Properties, Warning, Loading };

extern const QString HeaderComponents;
extern const QString HeaderDesign;
extern const QString HeaderProperties;

// One header picture of the given size; other windows may use it for
// their own headers.
QImage drawHeaderPicture(int width, int height, const QString& caption, HeaderIcon icon);

// Registers the three headers of the main window (once).
void registerHeaderPictures();

} // namespace app
