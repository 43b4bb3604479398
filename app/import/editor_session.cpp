#include "editor_session.h"

#include <QFileInfo>
#include <QProcess>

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
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &EditorSession::changed);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &EditorSession::changed);
  if (m_ok) m_watcher.addPaths({m_path, m_dir.path()});
}

bool EditorSession::launch(const QStringList& command) {
  if (!m_ok || command.isEmpty()) return false;
  return QProcess::startDetached(command.first(), command.mid(1), m_dir.path());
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
