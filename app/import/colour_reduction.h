// Colour reduction: a picture to one of at most n colours (an indexed
// picture), the step that decides how close a chart comes to its photo.
//
// The palette is found in OKLab: colours are gathered into a weighted
// histogram, split into n boxes by the cut that lowers the summed squared
// error most (the variance-minimising median cut), and the box means are
// refined by weighted k-means. Pixels then take their nearest palette colour
// in OKLab, either plainly or with serpentine Floyd–Steinberg error
// diffusion. A picture of at most n distinct colours keeps exactly those
// colours, with or without diffusion.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace wz {

// The distinct colours of `picture` (alpha ignored), or nothing when there
// are more than `limit`: in the order first met, for indexed pictures in
// the order of their colour table.
std::optional<QList<QRgb>> distinctColours(const QImage& picture, int limit);

// A palette of at most `n` colours (1..256) for `picture`: its own colours
// when it has no more than n, else the clustered ones; those are taken
// from `choices` when it is not empty (the threads a chart may use, so
// that diffusion works with the colours the chart will show).
QList<QRgb> choosePalette(const QImage& picture, int n, const QList<QRgb>& choices = {});

// Each pixel of `picture` as the position of its nearest `palette` colour;
// with `dither`, the error of each pixel is passed on to its neighbours.
QImage mapToPalette(const QImage& picture, const QList<QRgb>& palette, bool dither);

// Both steps: an indexed picture of at most `n` colours (1..256); a null
// picture stays null.
QImage reduceColours(const QImage& picture, int n, bool dither, const QList<QRgb>& choices = {});

}  // namespace wz
