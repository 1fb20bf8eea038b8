#pragma once
// Pictures of the designer's own windows, drawn in code. The error and
// loading pictures are also registered in the bitmap registry under their
// names.
#include <QImage>

namespace app {

// "ERROR_HEADER": the error dialog's header, 350 x 65.
// "LOADING_PICTURE": the loading window's picture, 128 x 128.
void registerDialogPictures();

QImage drawErrorHeader();
QImage drawLoadingPicture();

// The preferences' grid styles, 16 x 16, dark on white: four dots (0), four
// crosses (1) or a grid of lines (2). Any other style gives a white picture.
QImage drawGridStylePicture(int style);
// 16 x 16: two chain links, beside the project settings' keep-ratio box.
QImage drawKeepRatioPicture();
// 350 x 100: the about window's header with the program's name.
QImage drawAboutHeader();
// 128 x 128: a heart above an open hand, the donation window's picture.
QImage drawDonationPicture();
// 80 x 31: the donation button with the word "Spenden".
QImage drawDonationButton();

} // namespace app
