#pragma once
// The pictures of the preferences, project-settings, about and donation
// windows, drawn in code.
#include <QImage>
#include <QString>

namespace app {

class DialogPictures
{
public:
    // 16 x 16, dark on white: four dots (0), four crosses (1) or a grid of
    // lines (2). Any other style gives a white picture.
    static QImage gridStyle(int style);
    // 16 x 16: two chain links, beside the keep-ratio box.
    static QImage keepRatio();
    // 350 x 100: the about window's header with the program's name.
    static QImage aboutHeader();
    // 128 x 128: a heart in an open hand, the donation window's picture.
    static QImage donationPicture();
    // 80 x 31: the donation button with the word "Spenden".
    static QImage donationButton();
};

} // namespace app
