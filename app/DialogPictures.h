#pragma once
// Pictures of the designer's own windows, drawn in code and registered in
// the bitmap registry under their names.
#include <QImage>

namespace app {

// "ERROR_HEADER": the error dialog's header, 350 x 65.
// "LOADING_PICTURE": the loading window's picture, 128 x 128.
void registerDialogPictures();

QImage drawErrorHeader();
QImage drawLoadingPicture();

} // namespace app
