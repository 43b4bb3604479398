// The design as a picture: the full view, the frame gallery and the view
// exported to a file.
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <optional>

#include "busy_window.h"
#include "command_registry.h"
#include "design_view.h"
#include "editor.h"
#include "file_chooser.h"
#include "frame_gallery.h"
#include "full_view.h"
#include "grid.h"
#include "message_file.h"
#include "picture_io.h"
#include "prompter.h"

namespace wz {

namespace {

void fullView(CommandContext& c) {
  FullView window(designPicture(c.editor.doc.DesignBackStitches),
                  QSize(c.editor.view.ViewCols, c.editor.view.ViewRows), c.window);
  window.setCaptions(messages().fullViewCaption(), msg(105));
  window.setFileNameAsker([&c, &window] { return c.chooser.GetFile(&window, 3); });
  // Being modal, the window keeps the main window from input; disabling the
  // main window would disable this child of it too.
  prompter().showModal(window);
  if (c.window) c.window->raise();
  if (const std::optional<QPoint> origin = window.chosenOrigin())
    c.shell.scrollTo(origin->x(), origin->y());
  c.shell.RedrawDesign();
}

void frameGallery(CommandContext& c) {
  QImage picture;
  {
    BusyWindow busy(c.window);
    picture = designPicture(c.editor.doc.DesignBackStitches);
  }
  FrameGallery gallery(c.window);
  gallery.setPicture(picture);
  gallery.setFileNameAsker([&c, &gallery] { return c.chooser.GetFile(&gallery, PngPictureStyle); });
  prompter().showModal(gallery);
}

// Style 3 writes a bitmap whatever the name; style 999 lets the name's
// extension choose the format, a bitmap when it names none we can write.
void exportView(CommandContext& c, int style) {
  if (!c.view) return;
  const QImage image = c.view->image();
  const QString name = c.chooser.GetFile(c.window, style, image);
  if (name.isEmpty()) return;
  if (!writePicture(image, name, style != 999))
    showMessage(QCoreApplication::translate("wz::Commands", "An error occured while saving!"));
}

constexpr int MaxCellPixels = 40;
// A picture Qt's PNG writer and the user's viewers take in comfort.
constexpr qint64 MaxPicturePixels = 256LL * 1024 * 1024;
constexpr int MaxPictureSide = 32767;

// The cell size asked for, or nothing when cancelled or not a size (then
// said so).
std::optional<int> askCellPixels(const CommandContext& c) {
  const std::optional<QString> typed =
      prompter().input(QCoreApplication::translate(
                           "wz::Commands", "Pixels per stitch cell, 1 to %1 (the view shows %2):")
                           .arg(MaxCellPixels)
                           .arg(c.editor.view.ZoomPixels),
                       QCoreApplication::translate("wz::Commands", "Export the Whole Design"));
  if (!typed) return std::nullopt;
  bool ok = false;
  const int cell = typed->trimmed().toInt(&ok);
  if (ok && cell >= 1 && cell <= MaxCellPixels) return cell;
  showMessage(QCoreApplication::translate(
                  "wz::Commands", "The cell size must be a whole number from 1 to %1 pixels.")
                  .arg(MaxCellPixels),
              MsgIcon::Exclamation);
  return std::nullopt;
}

bool fits(int cell) {
  const qint64 w = qint64(design::grid().width()) * cell,
               h = qint64(design::grid().height()) * cell;
  return w <= MaxPictureSide && h <= MaxPictureSide && w * h <= MaxPicturePixels;
}

// The whole design in the current view style, where the other exports
// take only the part the view shows.
void exportWholeDesign(CommandContext& c) {
  const std::optional<int> cell = askCellPixels(c);
  if (!cell) return;
  if (!fits(*cell)) {
    showMessage(
        QCoreApplication::translate("wz::Commands",
                                    "At %1 pixels a cell the picture of %2 x %3 cells would be too "
                                    "large: choose a smaller cell size.")
            .arg(*cell)
            .arg(design::grid().width())
            .arg(design::grid().height()),
        MsgIcon::Exclamation);
    return;
  }
  const QString name = c.chooser.GetFile(c.window, PngPictureStyle);
  if (name.isEmpty()) return;
  QImage picture;
  {
    BusyWindow busy(c.window);
    picture = c.shell.wholeDesignPicture(*cell);
  }
  if (picture.isNull() || !writePicture(picture, name, false))
    showMessage(QCoreApplication::translate("wz::Commands", "An error occured while saving!"));
}

}  // namespace

void registerPictureCommands(CommandRegistry& r) {
  r.add("mnuFullView", [](CommandContext& c, const QString&) { fullView(c); });
  r.add("mnuGallery", [](CommandContext& c, const QString&) { frameGallery(c); });
  r.add("mnuExport", [](CommandContext& c, const QString&) { exportView(c, 3); });
  r.add("mnuExportGraphic", [](CommandContext& c, const QString&) { exportView(c, 999); });
  r.add("mnuExportWhole", [](CommandContext& c, const QString&) { exportWholeDesign(c); });
}

}  // namespace wz
