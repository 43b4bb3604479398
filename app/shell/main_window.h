// Mainform: the program's one main window.
#pragma once

#include <QMainWindow>

namespace wz {

class Mainform : public QMainWindow {
  Q_OBJECT
 public:
  explicit Mainform(QString appDir);

  // The window load: initialises the engine for an empty design. Throws
  // when the engine cannot be reached.
  void load();

 private:
  void startupInit();

  QString m_appDir;
};

}  // namespace wz
