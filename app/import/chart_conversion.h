// Turning a picture into a chart's cells: the steps the import wizard runs
// on its two image buffers, as functions that give their result back
// instead of writing the design, so they can be tested and measured alone.
//
// pb0 holds the picture as it came from its source, pb1 the working copy
// the adjustments change; the conversion leaves the chart's picture,
// indexed, in pb0.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace wz {

class ImageBuffer;

// A thread the picture's colours may become: a catalogue entry, or an
// entry of the design's palette.
struct ThreadCandidate {
  int32_t colour = 0;  // red in the low byte
  QString number;
  QString name;
};

struct ConversionOptions {
  int stitchesX = 140, stitchesY = 140;
  int margin = 0;               // empty cells around the picture on every side
  bool keepProportions = true;  // "Changes only in size..."; else stretched
  int colours = 50;             // threads wanted
  bool dither = true;
  // Candidates are the design's palette (entry j + 1 for candidate j),
  // which stays as it is; otherwise they are a catalogue's threads, added
  // to an empty palette.
  bool currentPalette = false;
};

struct ConvertedChart {
  int width = 0, height = 0;  // the picture's part, in cells
  int margin = 0;
  // Catalogue sources: the candidate of each new palette entry 1, 2, ...
  std::vector<int> added;
  // Palette index of each cell of the picture's part, row by row.
  std::vector<int> cells;

  int cell(int x, int y) const { return cells[size_t(y) * width + x]; }
};

// The picture's size in cells for a working picture of `picture` pixels:
// the stitch counts, limited so that picture and margins fit in 999 cells,
// and with proportions kept the side that governs; never a side of 0.
QSize chartPictureSize(QSize picture, int stitchesX, int stitchesY, int margin,
                       bool keepProportions);

// The thread each of `palette`'s colours becomes (its candidate position):
// the least sum of red, green and blue differences, ties to the brighter,
// then to the first; nothing when there are no candidates.
std::vector<int> matchThreads(const std::vector<int32_t>& palette,
                              const std::vector<ThreadCandidate>& candidates);

// Taking a picture from its source: pb0 (already holding it) made 24-bit
// and reduced to 255 colours without diffusion, and copied into pb1.
bool takeSourcePicture(ImageBuffer& pb0, ImageBuffer& pb1);

// The conversion Finish runs, from pb1 into pb0; nothing (and both buffers
// untouched) when there is no working picture or no candidate.
std::optional<ConvertedChart> convertPicture(ImageBuffer& pb0, ImageBuffer& pb1,
                                             const ConversionOptions& options,
                                             const std::vector<ThreadCandidate>& candidates);

}  // namespace wz
