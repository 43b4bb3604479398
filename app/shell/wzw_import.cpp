/*
 * Imports a .WZW file in three stages. The file is read under a busy window, the user names a
 * thread maker, and the file's threads are matched against that maker's catalogue, with a question
 * for each unknown one. The current design is replaced only when both the read and the match
 * succeed. A failed read leaves the design untouched, while refusing a thread stores an undo
 * snapshot and clears the design. Progress goes to the guide bar through a callback and is reset
 * after each long stage.
 */
#include "wzw_import.h"

#include <QCoreApplication>
#include <vector>

#include "bookmark_reminder.h"
#include "busy_window.h"
#include "chart_design.h"
#include "command_dispatch.h"
#include "editor.h"
#include "loaded_design.h"
#include "message_file.h"
#include "prompter.h"
#include "shell_services.h"
#include "thread_catalogue.h"
#include "wzw_design.h"
#include "wzw_dialog.h"

namespace wz {

namespace {

void reportUnreadable(WzwProblem problem) {
  const QString title = msg(35);
  switch (problem) {
    case WzwProblem::BadVersion:
      showMessage(messages().joined({43, 44}), MsgIcon::None, title);
      break;
    case WzwProblem::TooManyThreads:
      showMessage(msg(104), MsgIcon::None, title);
      break;
    case WzwProblem::Damaged:
    // A read with no pattern and no recorded problem is reported as damaged as well.
    case WzwProblem::None:
      showMessage(msg(46), MsgIcon::None, title);
      break;
  }
}

WzwMaker askMaker(QWidget* owner) {
  WzwDialog dialog(owner);
  prompter().showModal(dialog);
  return WzwMaker(dialog.ThreadType());
}

bool takeUnknownThread(const QString& key) {
  // Only an Ok answer takes the unknown thread; Cancel gives up the import.
  return prompter().message(QCoreApplication::translate("wz::Commands", "Unknown thread : ") + key,
                            DefaultTitle, MsgIcon::None, MsgButtons::OkCancel) == MsgAnswer::Ok;
}

WzwProgress progressOn(VantleBar* guide) {
  // Totals and counts are narrowed to 16 bits for the guide bar.
  return [guide](int total, int done) { showProgress(guide, int16_t(total), int16_t(done)); };
}

void applyPattern(CommandContext& c, const WzwPattern& p,
                  const std::vector<WzwDesignThread>& threads) {
  // The snapshot is taken before clearDesign, while the old design is still there.
  c.editor.storeBeforeReplacing();
  {
    BusyWindow busy(c.window);
    clearDesign(c);
    ChartContents design = putWzwDesign(p, threads, c.editor.doc.GridColour, progressOn(c.guide));
    // Progress is reset while the busy window is still up, then the chart header is taken from the
    // built contents.
    resetProgress(c.guide);
    takeChartHeader(c.editor.doc, design);
  }
  showLoadedDesign(c);
  c.editor.StoreUndo();  // Undo straight after the import keeps the imported design
  // The imported design starts clean, and the save reminder counts from now.
  c.editor.doc.ChartDirty = 0;
  c.reminder.restart();
}

// Giving up at an unknown thread empties the design; the snapshot keeps
// the one the user had, for Undo.
void giveUp(CommandContext& c) {
  showMessage(msg(46), MsgIcon::None, msg(35));
  c.editor.StoreUndo();
  clearDesign(c);
  resetProgress(c.guide);
}

}  // namespace

bool ImportWZW(CommandContext& c, const QString& path) {
  WzwReading reading;
  {
    BusyWindow busy(c.window);
    // The busy window closes at the end of this scope, before any message or dialog appears.
    reading = readWzwFile(path);
  }
  if (!reading.pattern) {
    reportUnreadable(reading.problem);
    return false;
  }
  // The maker is asked for only once the file has proved readable.
  const WzwMaker maker = askMaker(c.window);
  const std::optional<std::vector<WzwDesignThread>> threads =
      findWzwThreads(*reading.pattern, c.catalogues.catalogue(wzwCatalogueNumber(maker)), maker,
                     takeUnknownThread, progressOn(c.guide));
  // Progress is reset whether or not matching succeeded.
  resetProgress(c.guide);
  if (!threads) {
    giveUp(c);
    return false;
  }
  applyPattern(c, *reading.pattern, *threads);
  return true;
}

}  // namespace wz
