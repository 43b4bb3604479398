/*
 * Runs the device's scan on a QThread, filling a ScanPicture, while a 100 ms timer on the job's
 * thread polls the sink and emits progress only on change. The thread's end is queued back to
 * end(), which stops polling and emits the last progress and then finished().
 */
#include "scan_job.h"

#include <QEventLoop>

namespace wz {

ScanJob::ScanJob(platform::ScanHandle& device, QObject* parent)
    : QObject(parent), m_device(device) {
  // The worker only fills an atomic count; the window reads it here.
  m_poll.setInterval(100);
  connect(&m_poll, &QTimer::timeout, this, [this] {
    if (m_sink.percentDone() != m_shown) emit progress(m_shown = m_sink.percentDone());
  });
}

ScanJob::~ScanJob() {
  if (!m_thread) return;
  // Cancelling first keeps wait() from blocking until the scan ends by itself.
  if (!m_done) m_device.cancel();
  m_thread->wait();
}

void ScanJob::start() {
  m_thread.reset(QThread::create([this] { m_status = m_device.scan(m_sink); }));
  connect(m_thread.get(), &QThread::finished, this, &ScanJob::end, Qt::QueuedConnection);
  m_poll.start();
  m_thread->start();
}

void ScanJob::cancel() { m_device.cancel(); }

void ScanJob::end() {
  m_poll.stop();
  m_done = true;
  emit progress(m_sink.percentDone());
  emit finished();
}

void ScanJob::waitForEnd() {
  if (!m_thread || m_done) return;
  QEventLoop loop;
  connect(this, &ScanJob::finished, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace wz
