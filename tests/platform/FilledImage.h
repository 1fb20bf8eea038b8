#pragma once
// A picture of one colour, for the tests of the picture units.
#include <QColor>
#include <QImage>

inline QImage filled(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
