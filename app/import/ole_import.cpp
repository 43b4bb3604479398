/*
 * Runs the viewer: the constructor lays out the picture label above a strip of four buttons and
 * wires them up. Insert Object asks for a program and a start, replaces the EditorSession with one
 * built on that picture, follows its pictureChanged and programEnded signals and starts the
 * program; Edit Object only starts it again. The picture is kept full size in picStore and scaled
 * into the label, and Result becomes 1 only when a readable picture is taken. m_busy brackets
 * every nested dialog so the signal and close handlers stand aside meanwhile.
 */
#include "ole_import.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine_text.h"
#include "insert_object_dialog.h"
#include "picture_io.h"
#include "prompter.h"

namespace wz {

QSize fitInto(QSize natural, QSize box) {
  // Empty when either size is empty, which also keeps the divisions below off zero.
  if (natural.isEmpty() || box.isEmpty()) return {};
  const double w0 = box.width(), h0 = box.height(), wn = natural.width(), hn = natural.height();
  // The box is relatively wider than the picture, so the height fills it: 400×200 into 200×150
  // compares 0.5 with 0.75, takes the other branch and gives 200×100; std::max keeps a thin side
  // at 1 pixel.
  if (w0 / wn > h0 / hn) return QSize(std::max(1, int(wn / hn * h0)), box.height());
  return QSize(box.width(), std::max(1, int(hn / wn * w0)));
}

namespace {

QPushButton* button(QWidget* parent, const QString& text, const QString& name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

OleImportDialog::OleImportDialog(const QImage& current, QWidget* parent,
                                 std::optional<QList<DesktopEntry>> editors)
    : QDialog(parent),
      m_current(current),
      m_editors(editors ? *editors : imageEditors()),
      m_view(new QLabel(this)),
      m_insert(button(this, tr("Insert Object"), "btnInsert")),
      m_edit(button(this, tr("Edit Object"), "btnEdit")),
      m_cancel(button(this, tr("Cancel"), "btnCancel")),
      m_return(button(this, tr("Return"), "btnImport")) {
  setObjectName("frmOLEImport");
  setWindowTitle(tr("OLE Object Viewer"));
  setSizeGripEnabled(true);
  picStore.setObjectName("picStore");
  m_view->setObjectName("OLE1");
  m_view->setAlignment(Qt::AlignCenter);
  m_view->setMinimumSize(200, 150);
  m_return->setEnabled(false);

  auto* strip = new QWidget(this);
  strip->setObjectName("Picture1");
  strip->setFixedHeight(32);
  auto* buttons = new QHBoxLayout(strip);
  buttons->setContentsMargins(5, 0, 5, 0);
  buttons->addWidget(m_insert);
  buttons->addWidget(m_edit);
  buttons->addStretch(1);
  buttons->addWidget(m_cancel);
  buttons->addWidget(m_return);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 0);
  layout->addWidget(m_view, 1);
  layout->addWidget(strip);

  connect(m_insert, &QPushButton::clicked, this, &OleImportDialog::insertObject);
  connect(m_edit, &QPushButton::clicked, this, &OleImportDialog::editObject);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_return, &QPushButton::clicked, this, &OleImportDialog::returnPicture);
  resize(480, 400);
}

void OleImportDialog::setBusy(bool busy) {
  m_busy = busy;
  // Set around each nested dialog; while it holds, programEnded does nothing and closeEvent closes
  // plainly.
  for (QPushButton* b : {m_insert, m_edit, m_cancel}) b->setEnabled(!busy);
  m_return->setEnabled(!busy && m_session);
}

void OleImportDialog::insertObject() {
  setBusy(true);
  InsertObjectDialog ask(m_editors, eng::pathSetting(ImageEditorSetting), m_current, this);
  QImage start;
  bool chosen = prompter().showModal(ask) == QDialog::Accepted && !ask.program().isEmpty();
  if (chosen && ask.start() == InsertObjectDialog::Start::File) {
    start = readPicture(ask.startFile()).image;
    if (start.isNull()) showMessage(UnreadablePictureText, MsgIcon::Exclamation);
    // An unreadable starting file ends the insert here, leaving any earlier session and program as
    // they were.
    chosen = !start.isNull();
  }
  if (chosen && ask.start() == InsertObjectDialog::Start::Current) start = m_current;
  if (chosen) {
    m_program = ask.program();
    eng::setPathSetting(ImageEditorSetting, m_program);
    // A new object: the last one's copy goes, its program keeps running.
    m_session = std::make_unique<EditorSession>(start);
    connect(m_session.get(), &EditorSession::pictureChanged, this, &OleImportDialog::showPicture);
    connect(m_session.get(), &EditorSession::programEnded, this, &OleImportDialog::programEnded);
    showPicture(m_session->picture());
    // A failed start is reported, but the new session stays, so Edit Object can try again.
    launch();
  }
  setBusy(false);
}

bool OleImportDialog::launch() {
  const QStringList command = editorCommand(m_program, m_session->path(), m_editors);
  const bool started = m_session->ok() && m_session->launch(command);
  if (!started) showMessage(ProgramFailedText, MsgIcon::Exclamation);
  return started;
}

void OleImportDialog::editObject() {
  setBusy(true);
  if (m_session)
    launch();
  else
    prompter().message(NoObjectText, DefaultTitle, MsgIcon::None, MsgButtons::Ok);
  setBusy(false);
}

void OleImportDialog::showPicture(const QImage& picture) {
  // The unscaled picture is kept so a resize scales from it, not from an already shrunk pixmap.
  picStore.setPicture(picture);
  m_view->setPixmap(QPixmap::fromImage(picture).scaled(
      fitInto(picture.size(), m_view->size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool OleImportDialog::takeReadablePicture() {
  // The file as it is now, not as last seen: the program may have just
  // saved it.
  const QImage now = m_session->readNow();
  if (now.isNull()) {
    showMessage(UnreadablePictureText, MsgIcon::Exclamation);
    return false;
  }
  showPicture(now);
  // Result becomes 1 only after a readable picture has been shown.
  Result = 1;
  return true;
}

void OleImportDialog::returnPicture() {
  // With no session the dialog still closes as accepted, but Result stays 2 and the caller takes
  // nothing; with one, an unreadable file keeps the viewer open.
  if (m_session && !takeReadablePicture()) return;
  hide();
  done(QDialog::Accepted);
}

// The program closed with a new picture saved: that is the user's return.
// Without one (closed unsaved, or handed to a copy already running) the
// viewer stays for Return or another try.
void OleImportDialog::programEnded() {
  // Ignored while a nested dialog is open, so the viewer is not closed from under it.
  if (m_busy || !m_session->changedSinceLaunch()) return;
  showPicture(m_session->picture());
  Result = 1;
  done(QDialog::Accepted);
}

void OleImportDialog::closeEvent(QCloseEvent* event) {
  if (m_busy || !m_session) return QDialog::closeEvent(event);
  const MsgAnswer use =
      prompter().message(UseImageText, QString(), MsgIcon::Question, MsgButtons::YesNo);
  if (use == MsgAnswer::Yes) {
    // Yes never closes by itself: the close is ignored and the dialog ends only if the file reads
    // now; otherwise the viewer stays open.
    event->ignore();
    if (takeReadablePicture()) done(QDialog::Accepted);
    return;
  }
  QDialog::closeEvent(event);
}

void OleImportDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!picStore.Picture().isNull()) showPicture(picStore.Picture());
}

}  // namespace wz
