// "Insert Object" (`frmInsertObject`): which program to edit the picture
// in (an installed image editor, or any program browsed to) and what it
// starts from: a blank picture, a chosen file or the current picture.
#pragma once

#include <QDialog>
#include <QImage>

#include "desktop_entries.h"

class QListWidget;
class QLineEdit;
class QRadioButton;

namespace wz {

class InsertObjectDialog : public QDialog {
  Q_OBJECT
 public:
  // `chosen` (a desktop entry id or a program's path) is selected, and
  // listed when it is a path; "Current Picture" is offered when `current`
  // is not null.
  InsertObjectDialog(const QList<DesktopEntry>& editors, const QString& chosen,
                     const QImage& current, QWidget* parent = nullptr);

  // The program chosen: a desktop entry id or a path; empty for none.
  QString program() const;
  // The picture to start from; null with startFile() empty for a blank one.
  enum class Start { Blank, File, Current };
  Start start() const;
  QString startFile() const;

 private:
  void browseProgram();
  void browseFile();
  void addProgram(const QString& path);

  QListWidget* m_programs;
  QRadioButton* m_blank;
  QRadioButton* m_file;
  QRadioButton* m_current;
  QLineEdit* m_fileName;
};

// The program and arguments that open `file` with `program` (an entry id
// among `editors`, or a program's path); empty when it names nothing that
// can be run.
QStringList editorCommand(const QString& program, const QString& file,
                          const QList<DesktopEntry>& editors);

}  // namespace wz
