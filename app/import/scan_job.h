// One scan run on a worker thread, so that the window stays alive and the
// scan can be cancelled. The job owns nothing of the device: the handle
// must outlive it.
#pragma once

#include <QImage>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <memory>

#include "platform/scanner.h"
#include "scan_picture.h"

namespace wz {

class ScanJob : public QObject {
  Q_OBJECT
 public:
  explicit ScanJob(platform::ScanHandle& device, QObject* parent = nullptr);
  // Cancels a scan still running and waits for its thread.
  ~ScanJob() override;

  // Starts scanning; finished() follows once, also after cancel().
  void start();
  // Stops the scan; it ends with Cancelled. Any thread.
  void cancel();
  // Runs the caller's events until the scan has ended.
  void waitForEnd();
  bool running() const { return m_thread && !m_done; }

  // After finished(): how the scan ended, and the picture when Good.
  platform::ScanStatus status() const { return m_status; }
  const QImage& picture() const { return m_sink.picture(); }

 signals:
  void progress(int percent);
  void finished();

 private:
  void end();

  platform::ScanHandle& m_device;
  ScanPicture m_sink;
  std::unique_ptr<QThread> m_thread;
  QTimer m_poll;
  platform::ScanStatus m_status = platform::ScanStatus::Good;
  bool m_done = false;
  int m_shown = -1;
};

}  // namespace wz
