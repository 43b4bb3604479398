// Our reader of TGA pictures: colour-mapped, true-colour (15, 16, 24 and 32
// bits) and grey, plain or run-length encoded, in any corner order, with or
// without the newer footer. Qt's own reader takes only plain true-colour
// files with the footer.
//
// Every header field is checked before anything is allocated; runs, colour
// map indices and lengths are checked against the data and the picture.
#pragma once

#include <QByteArray>

#include "decoded_picture.h"

namespace wz {

// True when the file ends with the footer of the newer TGA files.
bool hasTgaFooter(const QByteArray& bytes);

// The picture at its full size: ARGB when the file gives alpha bits, RGB
// otherwise.
DecodedPicture readTga(const QByteArray& bytes);

}  // namespace wz
