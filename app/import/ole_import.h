// The object viewer (`frmOLEImport`, "OLE Object Viewer"): the user edits
// a picture in another program and returns with it. "Insert Object" picks
// the program and the picture to start from (see insert_object_dialog.h)
// and starts the program on a private copy; "Edit Object" starts it again;
// each save of the program shows here. "Return" takes the picture when the
// file holds a readable one. The program is left running whatever happens
// here; the private copy is removed with the viewer.
//
// The caller shows it modally and, when Result is 1, takes picStore's
// picture.
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

#include "desktop_entries.h"
#include "editor_session.h"
#include "image_buffer.h"

class QLabel;
class QPushButton;

namespace wz {

// The setting that remembers the program: a desktop entry id or a path.
inline const QString ImageEditorSetting = QStringLiteral("ImageEditor");

inline const QString NoObjectText = QStringLiteral("No object to edit - please insert one");
inline const QString UseImageText = QStringLiteral("Do you want to use the image shown here?");
inline const QString UnreadablePictureText = QStringLiteral("The picture could not be read.");
inline const QString ProgramFailedText = QStringLiteral("The program could not be started.");

// A picture of natural size `natural` fitted into `box`, proportions kept.
QSize fitInto(QSize natural, QSize box);

class OleImportDialog : public QDialog {
  Q_OBJECT
 public:
  // `current` is offered as a starting picture when not null; `editors`
  // defaults to the installed image editors.
  explicit OleImportDialog(const QImage& current = {}, QWidget* parent = nullptr,
                           std::optional<QList<DesktopEntry>> editors = std::nullopt);

  int Result = 2;  // 1 when picStore's picture is to be used
  ImageBuffer picStore;

  // The file the program edits; empty before "Insert Object".
  QString objectFile() const { return m_session ? m_session->path() : QString(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void insertObject();
  void editObject();
  void returnPicture();
  void programEnded();
  bool takeReadablePicture();
  bool launch();
  void showPicture(const QImage& picture);
  void setBusy(bool busy);

  QImage m_current;
  QList<DesktopEntry> m_editors;
  QString m_program;
  std::unique_ptr<EditorSession> m_session;
  QLabel* m_view;
  QPushButton* m_insert;
  QPushButton* m_edit;
  QPushButton* m_cancel;
  QPushButton* m_return;
  bool m_busy = false;
};

}  // namespace wz
