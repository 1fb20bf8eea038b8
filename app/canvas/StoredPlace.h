#pragma once
// A place or size typed in the property grid as it will be kept: the
// project file stores a component's left, top, width and height as whole
// pixels, and a radio button's left and top are whole numbers of the
// preview. A typed fraction is rounded at once, so that the canvas, the
// grid, the Java text and the saved file agree from the start; every other
// value passes unchanged.
#include <QString>
#include <QVariant>

namespace app {

class StoredPlace
{
public:
    // The value a grid edit of the property stores: "Left" and "Top" as the
    // record's 32-bit whole numbers (6 when the record could not hold them),
    // "Width" and "Height" as the whole pixels the component takes, the
    // radio buttons of "OptionButtons" with their places rounded.
    static QVariant asStored(const QString& property, const QVariant& value);
};

} // namespace app
