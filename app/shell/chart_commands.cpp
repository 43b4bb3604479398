/*
 * Loads and saves charts for the window's commands and registers Save, Save As, Delete and the
 * recent-file entries. LoadChart checks the whole file with readChartFile, stores the editor's
 * state, lets the engine read its data block, then takes the header into the document inside a
 * DocumentBurst, and finally stores undo and clears ChartDirty. SaveChart does the writing;
 * SaveDesign wraps it to keep thumbnails current, and saveUnderItsName and offerToSave reach it
 * through SaveDesign. Each read or write holds a BusyWindow, released before any message box is
 * shown.
 */
#include "chart_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "action_bar.h"
#include "app_state.h"
#include "bookmark_reminder.h"
#include "busy_window.h"
#include "chart_design.h"
#include "command_dispatch.h"
#include "command_registry.h"
#include "data_places.h"
#include "editor.h"
#include "file_chooser.h"
#include "file_preview.h"
#include "full_view.h"
#include "grid.h"
#include "loaded_design.h"
#include "message_file.h"
#include "palette_file.h"
#include "recent_files.h"
#include "shell_services.h"

namespace wz {

// None falls into the damaged message, so any reading passed here gets a report.
void reportUnreadableChart(const ChartReading& r) {
  switch (r.problem) {
    case ChartProblem::NotAChart:
      showMessage(
          QCoreApplication::translate("wz::Commands", "This is not a valid Weftanza Studio chart."),
          MsgIcon::Critical);
      break;
    case ChartProblem::BadVersion:
      showMessage(QCoreApplication::translate(
                      "wz::Commands", "Unrecognised version: %1\nUnable to continue loading.")
                      .arg(r.version),
                  MsgIcon::Critical);
      break;
    case ChartProblem::Damaged:
    case ChartProblem::None:
      showMessage(messages().joined({60, 62, 63}), MsgIcon::None, msg(35));
      break;
  }
}

bool LoadChart(CommandContext& c, const QString& path) {
  BusyWindow busy(c.window);
  resetProgress(c.guide);
  ChartReading reading = readChartFile(path);
  // The engine reads its block itself; a file changed since the check is
  // refused there, before anything else moves.
  if (reading.problem == ChartProblem::None) c.editor.storeBeforeReplacing();
  // A data block the engine cannot load is reported as Damaged, after the store above has run.
  if (reading.problem == ChartProblem::None && !design::grid().loadDataBlock(path))
    reading.problem = ChartProblem::Damaged;
  if (reading.problem != ChartProblem::None) {
    // Released before the message, so the window is enabled and the cursor normal while it shows;
    // the destructor's release then does nothing.
    busy.release();
    reportUnreadableChart(reading);
    return false;
  }
  // The chart read is shown once, by the drawing that shows its cells.
  const design::DocumentBurst shownOnce(c.editor.doc.events());
  ChartContents& chart = *reading.contents;
  // When the chart carries no block, the default palette file is loaded before the header is
  // taken.
  if (!chart.hasBlock) loadDefaultPalette(c.places.defaultPaletteToRead());
  takeChartHeader(c.editor.doc, chart);
  // Bookmarks and the redo file leave the current name, the reminder and the recent list alone.
  if (!c.places.isBookmarkOrRedo(path)) {
    c.editor.doc.CurrentFileName = path;
    c.reminder.restart();
    if (c.recent) c.recent->add(path);
  }
  busy.release();
  showLoadedDesign(c);
  c.editor.StoreUndo();  // Undo straight after loading keeps the loaded design
  // Cleared after StoreUndo, so the loaded design counts as unchanged.
  c.editor.doc.ChartDirty = 0;
  return true;
}

bool SaveChart(CommandContext& c, const QString& path) {
  BusyWindow busy(c.window);
  const SaveOutcome outcome = writeDesignChart(path, c.editor.doc);
  busy.release();
  if (!outcome.saved) {
    showMessage(
        QCoreApplication::translate("wz::Commands",
                                    "The chart could not be saved to %1: %2. The file on disk is "
                                    "unchanged.")
            .arg(path, outcome.reason),
        MsgIcon::Critical);
    return false;
  }
  if (!c.places.isBookmarkOrRedo(path)) {
    c.editor.doc.CurrentFileName = path;
    // Only a save under a user's name marks the design clean; a bookmark or redo save leaves
    // ChartDirty as it was, so offerToSave still asks.
    c.editor.doc.ChartDirty = 0;
    c.reminder.restart();
  }
  // Outside the check above, so the recent list gets the path for every successful save.
  if (c.recent) c.recent->add(path);
  return true;
}

namespace {

// The chart is already written by now, so a failure here is only a warning.
void writeThumbnail(const QImage& thumbnail, const QString& name) {
  QString reason;
  if (!saveDesignPicture(thumbnail, name, &reason))
    showMessage(QCoreApplication::translate(
                    "wz::Commands",
                    "The chart was saved, but its thumbnail could not be written to "
                    "%1: %2.")
                    .arg(name, reason),
                MsgIcon::Exclamation);
}

// A thumbnail the chart already has is kept up to date, or the chooser would
// preview the design as it once was; a new one is written only when asked for.
void updateThumbnail(const QImage& thumbnail, const QString& chart, bool wanted) {
  // When the chart has no thumbnail name, nothing is written.
  const std::optional<QString> name = thumbnailFileName(chart);
  if (name && (wanted || QFileInfo::exists(*name))) writeThumbnail(thumbnail, *name);
}

}  // namespace

bool SaveDesign(CommandContext& c, bool useName, const QString& name) {
  // Made before any dialog, so the chooser can preview it and the same image is written
  // afterwards.
  const QImage thumbnail = designPicture(c.editor.doc.DesignBackStitches);
  if (useName) {
    if (!SaveChart(c, name)) return false;
    // Plain Save only rewrites a thumbnail that already exists.
    updateThumbnail(thumbnail, name, false);
    return true;
  }
  const QString chosen = c.chooser.GetFile(c.window, 0, thumbnail);
  // An empty name ends Save As without saving.
  if (chosen.isEmpty() || !SaveChart(c, chosen)) return false;
  // ThumbnailWanted is read after the chooser returns, so it holds the choice made in that dialog.
  updateThumbnail(thumbnail, chosen, c.chooser.ThumbnailWanted);
  return true;
}

bool saveUnderItsName(CommandContext& c) {
  const QString name = c.editor.doc.CurrentFileName;
  // A name starting with NONAME.CHART in any case counts as unnamed: "Noname.Chart" upper-cases to
  // "NONAME.CHART" and goes to Save As; other names are trimmed and saved in place.
  if (!name.toUpper().startsWith(QStringLiteral("NONAME.CHART")))
    return SaveDesign(c, true, name.trimmed());
  return SaveDesign(c, false);
}

bool offerToSave(CommandContext& c, const QString& title, MsgIcon icon) {
  // Only ChartDirty equal to 1 counts as changed; any other value lets the caller go on without
  // asking.
  if (c.editor.doc.ChartDirty != 1) return true;
  // Yes goes on only if the save succeeds; Cancel or any other answer stops the caller.
  switch (prompter().message(messages().joined({49, 50}), title, icon, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      return saveUnderItsName(c);
    case MsgAnswer::No:
      return true;
    default:
      return false;
  }
}

namespace {

void openRecent(CommandContext& c, const QString& tool) {
  const QString path = c.recent ? c.recent->pathOf(tool) : QString();
  if (path.isEmpty()) return;
  // A missing file is dropped from the list and the current design is left untouched.
  if (!QFileInfo(path).isFile()) {
    showMessage(
        QCoreApplication::translate("wz::Commands",
                                    "%1 was not found, so it has been taken off the list of recent "
                                    "files.")
            .arg(path),
        MsgIcon::Exclamation);
    if (c.recent) c.recent->remove(path);
    return;
  }
  if (!offerToSave(c, msg(51), MsgIcon::Critical)) return;
  LoadChart(c, path);
}

void deleteChart(CommandContext& c) {
  // An empty answer ends the command.
  const QString name = c.chooser.GetFile(c.window, 99);
  if (name.isEmpty()) return;
  if (prompter().message(msg(171) + '\n' + name + '\n' + msg(172), DefaultTitle, MsgIcon::None,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  QFile::remove(name);
  // The chart's thumbnail, when it has a name, is removed with it.
  if (const std::optional<QString> thumbnail = thumbnailFileName(name)) QFile::remove(*thumbnail);
}

}  // namespace

void registerChartCommands(CommandRegistry& r) {
  r.add("save", [](CommandContext& c, const QString&) { saveUnderItsName(c); });
  r.add("saveas", [](CommandContext& c, const QString&) { SaveDesign(c, false); });
  r.add("mnuDelete", [](CommandContext& c, const QString&) { deleteChart(c); });
  // One entry per recent-file slot, mnuPrev0 up to mnuPrev(RecentFileCount - 1), all handled by
  // openRecent, which gets the entry name as its tool.
  for (int i = 0; i < RecentFileCount; ++i) r.add(QStringLiteral("mnuPrev%1").arg(i), openRecent);
}

}  // namespace wz
