#pragma once
// What a tool of the toolbox places: the component class, the prefix of the
// new component's name, the property it gets before its name, and whether it
// takes the band's size or a fixed 64 x 64 pixels. A number completes the
// name and some initial texts.
#include <QString>

namespace app {

struct CreationRow
{
    int tool;
    QString className;
    QString namePrefix;
    QString initialProperty; // "" when the class's own default stays
    QString initialText;     // "%1" stands for n
    bool fixedSize;          // 64 x 64 pixels instead of the band's size

    QString objectName(int n) const { return namePrefix + QString::number(n); }
    QString initialValue(int n) const
    {
        return initialText.contains(QLatin1String("%1")) ? initialText.arg(n) : initialText;
    }
};

// The row of a tool 1..15; nullptr for any other number.
const CreationRow* creationRow(int tool);

constexpr int FixedSize = 64;

} // namespace app
