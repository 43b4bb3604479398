// A picture handed to another program and watched while that program
// changes it: a PNG in a folder of its own (removed with the session),
// the program started on it without a shell and never stopped by us, and
// the file read again shortly after each change. Programs that save by
// writing a new file and renaming it over the old one are followed too.
#pragma once

#include <QFileSystemWatcher>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

namespace wz {

class EditorSession : public QObject {
  Q_OBJECT
 public:
  // Writes `start` (white when null) as the session's picture; ok() tells
  // whether that worked.
  explicit EditorSession(const QImage& start, QObject* parent = nullptr);
  bool ok() const { return m_ok; }
  QString path() const { return m_path; }

  // Starts `command` (program, then arguments) detached; false when it
  // could not be started. programEnded follows once it is no longer running.
  bool launch(const QStringList& command);
  // Whether the file now holds a readable picture other than the one the
  // last launched program was started on; picture() is then that picture.
  bool changedSinceLaunch();

  // Reads the file now; the picture it holds, or null when it holds none
  // that can be read.
  QImage readNow();
  // The last picture read that could be.
  const QImage& picture() const { return m_picture; }

  // How long a change must settle before the file is read.
  static constexpr int SettleMs = 250;

 signals:
  // The file was changed and now holds this readable picture.
  void pictureChanged(const QImage& picture);
  // The program last launched has ended (noticed within a poll's time).
  void programEnded();

 private:
  void changed();
  void settled();
  void checkProgram();

  QTemporaryDir m_dir;
  QString m_path;
  QFileSystemWatcher m_watcher;
  QTimer m_settle;
  // A detached program is no child of ours: its end is polled for.
  QTimer m_poll;
  qint64 m_program = 0;
  QImage m_picture, m_launched;
  bool m_ok = false;
};

// The blank picture a new object starts as.
QImage blankPicture();

}  // namespace wz
