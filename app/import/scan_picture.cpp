/*
 * Gathers a scanner's frames into one Format_RGB32 picture. beginFrame checks a frame's layout and
 * empties the buffer, appendData gathers raw bytes and updates the percentage, and endFrame
 * converts the whole lines into m_picture and counts the frame. Grey and RGB frames each make a
 * new picture; red, green and blue frames are separate passes, each written into its channel of
 * one picture that starts black.
 */
#include "scan_picture.h"

#include <cstring>

#include "decoded_picture.h"

namespace wz {

using platform::FrameFormat;

namespace {

// Sample `index` of a line, scaled to 0..255. One-bit samples run from the
// high bit of each byte; sixteen-bit samples are in the machine's order.
int sample(const uchar* line, int index, int depth) {
  // Index 10 reads bit 5 of byte 1.
  if (depth == 1) return (line[index / 8] >> (7 - index % 8)) & 1 ? 255 : 0;
  if (depth == 16) {
    uint16_t v;
    std::memcpy(&v, line + 2 * index, 2);
    // Only the high byte is kept, so 0xABCD gives 0xAB.
    return v >> 8;
  }
  return line[index];
}

int samplesPerPixel(FrameFormat f) { return f == FrameFormat::Rgb ? 3 : 1; }

}  // namespace

bool ScanPicture::beginFrame(const platform::FrameParameters& frame) {
  m_frame = frame;
  m_data.clear();
  const int bits = frame.depth == 1 || frame.depth == 8 || frame.depth == 16 ? frame.depth : 0;
  const qint64 lineBits = qint64(frame.pixelsPerLine) * samplesPerPixel(frame.format) * bits;
  // Frames must describe lines the data can hold, at a depth we read.
  if (bits == 0 || frame.pixelsPerLine <= 0 || frame.bytesPerLine * 8LL < lineBits) return false;
  // Only a known line count is checked and reserved up front; otherwise appendData checks the
  // limit as the data grows.
  if (frame.lines > 0 && !withinAllocationLimit(frame.pixelsPerLine, frame.lines, 4)) return false;
  if (frame.lines > 0) m_data.reserve(qsizetype(frame.bytesPerLine) * frame.lines);
  return true;
}

bool ScanPicture::appendData(const uint8_t* data, size_t size) {
  // Only whole lines count. At least one line is checked, so the width is held to the limit before
  // a line is complete.
  const qint64 lines = (m_data.size() + qint64(size)) / m_frame.bytesPerLine;
  if (!withinAllocationLimit(m_frame.pixelsPerLine, std::max<qint64>(lines, 1), 4)) return false;
  m_data.append(reinterpret_cast<const char*>(data), qsizetype(size));
  const int passes =
      m_frame.format == FrameFormat::Gray || m_frame.format == FrameFormat::Rgb ? 1 : 3;
  // An unknown line count counts the frame as half done. For three passes, the second half done
  // gives 100 × (1 + 0.5) / 3 = 50.
  const double frameShare = m_frame.lines > 0 ? double(lines) / m_frame.lines : 0.5;
  m_percent = int(100 * (m_framesDone + std::min(frameShare, 1.0)) / passes);
  return true;
}

void ScanPicture::endFrame() {
  // Capped at the declared line count; a trailing partial line is dropped.
  const int lines = m_frame.lines > 0
                        ? std::min<qint64>(m_frame.lines, m_data.size() / m_frame.bytesPerLine)
                        : int(m_data.size() / m_frame.bytesPerLine);
  if (lines > 0) putFrame(lines);
  m_data.clear();
  ++m_framesDone;
  if (m_frame.lastFrame) m_percent = 100;
}

// The bit offset of the frame's channel in a QRgb; blue and the one-pass formats give 0.
int ScanPicture::channelOf() const {
  switch (m_frame.format) {
    case FrameFormat::Red:
      return 16;
    case FrameFormat::Green:
      return 8;
    default:
      return 0;
  }
}

void ScanPicture::putFrame(int lines) {
  const FrameFormat f = m_frame.format;
  const bool onePass = f == FrameFormat::Gray || f == FrameFormat::Rgb;
  const QSize size(m_frame.pixelsPerLine, lines);
  // A later pass of another size fills what the two share.
  if (onePass || m_picture.isNull()) {
    m_picture = QImage(size, QImage::Format_RGB32);
    m_picture.fill(Qt::black);
  }
  // A pass smaller than the picture writes only the overlap; a larger one is cut to the picture.
  const int width = std::min(size.width(), m_picture.width());
  const int height = std::min(lines, m_picture.height());
  const int shift = channelOf();
  for (int y = 0; y < height; ++y) {
    const auto* line =
        reinterpret_cast<const uchar*>(m_data.constData()) + qsizetype(y) * m_frame.bytesPerLine;
    auto* out = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (f == FrameFormat::Rgb) {
        const int d = m_frame.depth;
        out[x] =
            qRgb(sample(line, 3 * x, d), sample(line, 3 * x + 1, d), sample(line, 3 * x + 2, d));
      } else if (f == FrameFormat::Gray) {
        // One-bit grey is line art: a set bit is black.
        int v = sample(line, x, m_frame.depth);
        if (m_frame.depth == 1) v = 255 - v;
        out[x] = qRgb(v, v, v);
      } else {
        // Clears the channel's byte and sets it, keeping alpha opaque: green 0x80 into 0xff102030
        // gives 0xff108030.
        out[x] = (out[x] & ~(0xffu << shift)) | QRgb(sample(line, x, m_frame.depth)) << shift |
                 0xff000000u;
      }
    }
  }
}

}  // namespace wz
