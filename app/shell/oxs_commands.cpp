/*
 * Imports an Open Cross-Stitch file into the editor and exports the design as one. ImportOxs reads
 * the file under a busy window and fits the chart to the thread catalogues. It then stores a
 * before-replacing snapshot, and putDesign clears the design and moves the fitted engine content,
 * back stitches, knots, comments and holes per inch into the document. Afterwards the design is
 * shown, snapshotted, marked changed and captioned. exportOxs writes through saveDesignFile and
 * reports the returned reason when there is one.
 */
#include "oxs_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "batch_design.h"
#include "busy_window.h"
#include "command_dispatch.h"
#include "command_registry.h"
#include "editor.h"
#include "file_chooser.h"
#include "loaded_design.h"
#include "oxs_design.h"
#include "oxs_file.h"
#include "prompter.h"

namespace wz {

namespace {

// The fitting's lines and knots are moved out, leaving them empty; its changes list is untouched
// and is still reported afterwards.
void putDesign(CommandContext& c, OxsFitting& fitting) {
  BusyWindow busy(c.window);
  clearDesign(c);
  designIntoEngine(fitting.design);
  editor::Document& doc = c.editor.doc;
  doc.HolesPerInch = fitting.design.holesPerInch;
  doc.ChartComments = fitting.design.comments;
  doc.DesignBackStitches = std::move(fitting.design.lines);
  doc.DesignFrenchKnots = std::move(fitting.design.knots);
}

// The design keeps no name, so Save asks for one; the caption shows the
// chart's name to be: the file's, ending in ".chart".
void captionAfter(CommandContext& c, const QString& path) {
  c.editor.doc.CurrentFileName = editor::NewChartName;
  if (c.window)
    c.window->setWindowTitle(DefaultTitle + QStringLiteral(" - ") +
                             QFileInfo(path).completeBaseName() + QStringLiteral(".chart"));
}

void exportOxs(CommandContext& c) {
  const QString name = c.chooser.GetFile(c.window, OxsStyle);
  if (name.isEmpty()) return;
  QString why;
  {
    BusyWindow busy(c.window);
    why = saveDesignFile(name, c.editor.doc);
  }
  // An empty reason means the write succeeded.
  if (!why.isEmpty())
    showMessage(QCoreApplication::translate(
                    "wz::Commands",
                    "The design could not be exported to %1: %2. The file on disk is "
                    "unchanged.")
                    .arg(name, why),
                MsgIcon::Critical);
}

}  // namespace

bool isOxsFile(const QString& path) { return designFileKind(path) == DesignFileKind::Oxs; }

bool ImportOxs(CommandContext& c, const QString& path) {
  OxsReading reading;
  {
    BusyWindow busy(c.window);
    reading = readOxsFile(path);
  }
  // A missing chart means the read failed; reading.problem holds the reason shown, and nothing in
  // the editor has been touched yet.
  if (!reading.chart) {
    showMessage(QCoreApplication::translate("wz::Commands", "%1 cannot be opened: %2.")
                    .arg(path, reading.problem),
                MsgIcon::Critical);
    return false;
  }
  OxsFitting fitting = fitOxsChart(*reading.chart, c.catalogues);
  // The before-replacing snapshot comes only after the file proved readable, so a bad file leaves
  // undo as it was.
  c.editor.storeBeforeReplacing();
  putDesign(c, fitting);
  showLoadedDesign(c);
  c.editor.StoreUndo();  // Undo straight after the import keeps the imported design
  c.editor.doc.ChartDirty = 1;
  captionAfter(c, path);
  if (!fitting.changes.isEmpty()) showMessage(fittingReport(fitting.changes), MsgIcon::Information);
  return true;
}

void registerOxsCommands(CommandRegistry& r) {
  r.add("mnuExportOxs", [](CommandContext& c, const QString&) { exportOxs(c); });
}

}  // namespace wz
