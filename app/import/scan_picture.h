// A scanned picture put together from the frames a scanner delivers: grey
// or colour in one frame, or colour in three (red, green, blue in any
// order), at 1, 8 or 16 bits a sample, with the height known beforehand or
// only when the data ends. Lives on the scanning thread until the scan
// ends; then picture() is read.
#pragma once

#include <QByteArray>
#include <QImage>
#include <atomic>

#include "platform/scanner.h"

namespace wz {

class ScanPicture : public platform::FrameSink {
 public:
  bool beginFrame(const platform::FrameParameters& frame) override;
  bool appendData(const uint8_t* data, size_t size) override;
  void endFrame() override;

  // The picture as far as whole frames have arrived (RGB32); null before.
  const QImage& picture() const { return m_picture; }
  // How much of the scan has arrived, 0..100, readable from any thread.
  // Unknown heights count as half done until they end.
  int percentDone() const { return m_percent; }

 private:
  void putFrame(int lines);
  int channelOf() const;

  platform::FrameParameters m_frame;
  QByteArray m_data;
  QImage m_picture;
  int m_framesDone = 0;
  std::atomic<int> m_percent{0};
};

}  // namespace wz
