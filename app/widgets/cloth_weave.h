// The woven-cloth pictures: the 16 x 16 tiles of the cloth styles, repeated
// into 64 x 64 pictures, for the stitched view and the colour chooser.
#pragma once

#include <QColor>
#include <QImage>

namespace wz {

enum class ClothWeave { Aida = 0, EvenWeave = 1, OpenWeave = 2 };

// The colour with `amount` taken from each of red, green and blue, not below 0.
QColor darker(const QColor& colour, int amount);

// The 64 x 64 cloth texture of a style: holes in the colour less 110, shades
// less 30 and 60, the threads in the colour itself.
QImage clothTexture(const QColor& colour, ClothWeave weave);

// The colour chooser's preview: the Aida tile with black holes, the threads
// in `colour`, its shades less 30 and 60.
QImage chooserClothPreview(const QColor& colour);

}  // namespace wz
