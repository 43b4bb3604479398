#include "editor_session.h"

#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>

#include "picture_io.h"

namespace wz {

QImage blankPicture() {
  QImage blank(640, 480, QImage::Format_RGB32);
  blank.fill(Qt::white);
  return blank;
}

EditorSession::EditorSession(const QImage& start, QObject* parent) : QObject(parent) {
  m_path = m_dir.filePath("picture.png");
  m_picture = start.isNull() ? blankPicture() : start;
  m_ok = m_dir.isValid() && writePicture(m_picture, m_path, false);
  m_settle.setSingleShot(true);
  m_settle.setInterval(SettleMs);
  connect(&m_settle, &QTimer::timeout, this, &EditorSession::settled);
  m_poll.setInterval(200);
  connect(&m_poll, &QTimer::timeout, this, &EditorSession::checkProgram);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &EditorSession::changed);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &EditorSession::changed);
  if (m_ok) m_watcher.addPaths({m_path, m_dir.path()});
}

bool EditorSession::launch(const QStringList& command) {
  if (!m_ok || command.isEmpty()) return false;
  qint64 pid = 0;
  if (!QProcess::startDetached(command.first(), command.mid(1), m_dir.path(), &pid)) return false;
  m_program = pid;
  // As read back, so that only a change of the picture itself counts.
  m_launched = readNow();
  if (m_program > 0) m_poll.start();
  return true;
}

bool EditorSession::changedSinceLaunch() {
  const QImage now = readNow();
  return !now.isNull() && now != m_launched;
}

namespace {

// Whether process `pid` still runs: an ended one that its new parent has not
// yet collected counts as ended.
bool running(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (stat.open(QIODevice::ReadOnly)) {
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    const char state = close >= 0 && close + 2 < line.size() ? line[close + 2] : 'R';
    return state != 'Z' && state != 'X';
  }
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

void EditorSession::checkProgram() {
  if (running(m_program)) return;
  m_poll.stop();
  m_program = 0;
  emit programEnded();
}

void EditorSession::changed() {
  // A rename over the file ends the watch on the old one: watch the new.
  if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) m_watcher.addPath(m_path);
  m_settle.start();
}

QImage EditorSession::readNow() {
  const DecodedPicture read = readPicture(m_path);
  if (read.ok()) m_picture = read.image;
  return read.image;
}

void EditorSession::settled() {
  const QImage before = m_picture;
  const QImage now = readNow();
  if (!now.isNull() && now != before) emit pictureChanged(now);
}

}  // namespace wz
