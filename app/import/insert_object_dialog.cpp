/*
 * A dialog for choosing a program to edit a picture and what the picture starts as: blank, a file
 * or the current picture. Program list items keep an editor id or an executable path in
 * Qt::UserRole; program() reads it back. editorCommand turns that value and a file into the
 * command list that EditorSession::launch takes. The widgets carry object names, which the
 * constructor relies on for findChild.
 */
#include "insert_object_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "prompter.h"

namespace wz {

namespace {

QPushButton* button(QWidget* parent, const QString& text, const QString& name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

QRadioButton* option(QWidget* parent, const QString& text, const QString& name) {
  auto* o = new QRadioButton(text, parent);
  o->setObjectName(name);
  return o;
}

}  // namespace

InsertObjectDialog::InsertObjectDialog(const QList<DesktopEntry>& editors, const QString& chosen,
                                       const QImage& current, QWidget* parent)
    : QDialog(parent),
      m_programs(new QListWidget(this)),
      m_blank(option(this, tr("Create New"), "optBlank")),
      m_file(option(this, tr("Create from File"), "optFile")),
      m_current(option(this, tr("Current Picture"), "optCurrent")),
      m_fileName(new QLineEdit(this)) {
  setObjectName("frmInsertObject");
  setWindowTitle(tr("Insert Object"));
  m_programs->setObjectName("lstPrograms");
  m_fileName->setObjectName("txtFile");
  for (const DesktopEntry& e : editors) {
    auto* item = new QListWidgetItem(e.name, m_programs);
    item->setData(Qt::UserRole, e.id);
    // The previously chosen editor is selected if it is still offered.
    if (e.id == chosen) m_programs->setCurrentItem(item);
  }
  // A chosen value that matches no editor is taken as a program path and added as its own row.
  if (!chosen.isEmpty() && !m_programs->currentItem()) addProgram(chosen);
  if (!m_programs->currentItem()) m_programs->setCurrentRow(0);
  m_blank->setChecked(true);
  // Without a current picture that option is disabled, and start() never answers Current.
  m_current->setEnabled(!current.isNull());

  QPushButton* browseProgram = button(this, tr("Browse..."), "btnBrowse");
  QPushButton* browseFile = button(this, tr("Browse..."), "btnFile");
  connect(browseProgram, &QPushButton::clicked, this, &InsertObjectDialog::browseProgram);
  connect(browseFile, &QPushButton::clicked, this, &InsertObjectDialog::browseFile);
  // textEdited fires only for typing, not for setText, and selects the file option as soon as a
  // name is typed.
  connect(m_fileName, &QLineEdit::textEdited, m_file, [this] { m_file->setChecked(true); });

  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = box->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  QPushButton* cancel = box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(m_file);
  fileRow->addWidget(m_fileName, 1);
  fileRow->addWidget(browseFile);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Program:"), this));
  layout->addWidget(m_programs);
  layout->addWidget(browseProgram, 0, Qt::AlignLeft);
  layout->addWidget(m_blank);
  layout->addLayout(fileRow);
  layout->addWidget(m_current);
  layout->addWidget(box);
  // Tab follows the window from top to bottom; the buttons were made last.
  QWidget* order[] = {m_programs, browseProgram, m_blank, m_file, m_fileName,
                      browseFile, m_current,     ok,      cancel};
  // Each widget is chained to the next, so Tab moves through them in the order listed.
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  findChild<QWidget*>(QStringLiteral("lstPrograms"))->setAccessibleName(tr("Program:"));
  findChild<QWidget*>(QStringLiteral("txtFile"))->setAccessibleName(tr("Picture"));
}

void InsertObjectDialog::addProgram(const QString& path) {
  // The row reads as the file name followed by the full path in brackets, and the full path is
  // stored for program().
  auto* item = new QListWidgetItem(QFileInfo(path).fileName() + " (" + path + ')', m_programs);
  item->setData(Qt::UserRole, path);
  m_programs->setCurrentItem(item);
}

void InsertObjectDialog::browseProgram() {
  QFileDialog chooser(this, tr("Program"));
  chooser.setFileMode(QFileDialog::ExistingFile);
  // Directories are listed alongside executables so that the chooser can still move between
  // folders.
  chooser.setFilter(QDir::Executable | QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
  if (const auto path = prompter().chooseFile(chooser)) addProgram(*path);
}

void InsertObjectDialog::browseFile() {
  QFileDialog chooser(this, tr("Picture"));
  chooser.setFileMode(QFileDialog::ExistingFile);
  chooser.setNameFilter(
      tr("Images (*.bmp *.pcx *.tga *.dib *.jpg *.jpeg *.png *.gif *.tif *.tiff *.webp)"));
  if (const auto path = prompter().chooseFile(chooser)) {
    m_fileName->setText(*path);
    m_file->setChecked(true);
  }
}

QString InsertObjectDialog::program() const {
  const QListWidgetItem* item = m_programs->currentItem();
  return item ? item->data(Qt::UserRole).toString() : QString();
}

InsertObjectDialog::Start InsertObjectDialog::start() const {
  // Both checks are needed: the Current option could be checked and then disabled.
  if (m_current->isChecked() && m_current->isEnabled()) return Start::Current;
  return m_file->isChecked() ? Start::File : Start::Blank;
}

QString InsertObjectDialog::startFile() const { return m_fileName->text().trimmed(); }

QStringList editorCommand(const QString& program, const QString& file,
                          const QList<DesktopEntry>& editors) {
  for (const DesktopEntry& e : editors)
    if (e.id == program) return commandFor(e, file);
  const QFileInfo info(program);
  // Any other value must name an existing executable file; otherwise the empty list makes
  // EditorSession::launch return false.
  if (program.isEmpty() || !info.isFile() || !info.isExecutable()) return {};
  return {info.absoluteFilePath(), file};
}

}  // namespace wz
