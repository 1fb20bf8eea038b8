#pragma once
// A place typed in the property grid as it will be kept: the project file
// stores a component's left and top as whole numbers, and a radio button's
// left and top are whole numbers of the preview. A typed fraction is
// rounded at once, so that the canvas, the Java text and the saved file
// agree from the start; every other value passes unchanged.
#include <QString>
#include <QVariant>

namespace app {

class StoredPlace
{
public:
    // The value a grid edit of the property stores: "Left" and "Top" as the
    // file's 32-bit whole numbers (6 when the file could not hold them),
    // the radio buttons of "OptionButtons" with their places rounded.
    static QVariant asStored(const QString& property, const QVariant& value);

    // The collection value with each radio button's left and top that is a
    // number with a fraction rounded, a half to the even neighbour; every
    // other field and every entry without such a place stay as they are.
    static QString radioButtonPlaces(const QString& optionButtons);
};

} // namespace app
