/*
 * Answers the engine's file dialog requests with Qt's own, non-native dialog.
 * installFileDialogService registers run as the service. run turns a request's title, folder,
 * filter, extension and initial name into dialog settings and adds a preview pane when asked. It
 * then shows the dialog through the prompter and returns the chosen path in the file system's
 * encoding, with whether the preview's box was ticked.
 */
#include "dialog_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>

#include "file_chooser.h"
#include "file_preview.h"
#include "platform/file_dialog.h"
#include "prompter.h"

namespace wz {

namespace {

// Room for the list beside the preview.
constexpr QSize ChooserSize(860, 480);

using platform::FileDialogRequest;

// The preview takes a new column right of the dialog's grid, spanning all its rows. Its box starts
// unticked and shows only when the request asks for it. With Clipboard it shows the clipboard
// image once; otherwise it follows the file under the cursor.
void addPreview(QFileDialog& dialog, const FileDialogRequest& r, FilePreview*& preview) {
  if (r.preview == FileDialogRequest::Preview::None) return;
  preview = new FilePreview(&dialog);
  preview->chkThumbnail->setText(FilePreview::tr("Save Preview"));
  preview->chkThumbnail->setChecked(false);
  preview->chkThumbnail->setVisible(r.previewBox);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
  if (r.preview == FileDialogRequest::Preview::Clipboard)
    preview->show(QApplication::clipboard()->image());
  else
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &FilePreview::browse);
}

std::optional<platform::FileDialogResult> run(const FileDialogRequest& r) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(r.title),
                     QFile::decodeName(QByteArray::fromStdString(r.initialDir)));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.resize(ChooserSize);
  dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(nameFilters(QString::fromLatin1(r.filter.c_str())));
  dialog.setDefaultSuffix(QString::fromStdString(r.defaultExtension));
  const QString initial = QFile::decodeName(QByteArray::fromStdString(r.initialName));
  if (!initial.isEmpty() && !initial.contains('*')) dialog.selectFile(initial);
  FilePreview* preview = nullptr;
  addPreview(dialog, r, preview);
  const std::optional<QString> chosen = prompter().chooseFile(dialog);
  // A cancelled or empty choice gives no result; with no preview the ticked flag is false.
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  return platform::FileDialogResult{QFile::encodeName(*chosen).toStdString(),
                                    preview && preview->chkThumbnail->isChecked()};
}

}  // namespace

void installFileDialogService() { platform::setFileDialogService(run); }

}  // namespace wz
