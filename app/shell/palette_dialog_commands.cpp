// Search and replace, removing the current colour from the chart, editing
// the current entry, and chart information.
#include <QApplication>

#include "chart_info.h"
#include "command_registry.h"
#include "design_extent.h"
#include "editor.h"
#include "grid.h"
#include "palette.h"
#include "palette_dialogs.h"
#include "prompter.h"
#include "search_replace.h"
#include "shell_services.h"

namespace wz {

namespace {

// Holds the wait cursor for its lifetime; copying is deleted so the override is restored exactly
// once.
struct Hourglass {
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

// The undo snapshot comes before any change, and progress is reset before and after; replace gets
// the back stitches, French knots and a callback showing progress out of the grid's width in
// columns.
template <class Replace>
void replaceUndoably(CommandContext& c, Replace replace) {
  {
    const Hourglass busy;
    c.editor.StoreUndo();
    resetProgress(c.guide);
    const auto columns = static_cast<int16_t>(design::grid().width());
    editor::Document& doc = c.editor.doc;
    replace(ReplaceTarget{doc.DesignBackStitches, doc.DesignFrenchKnots, [&](int column) {
                            showProgress(c.guide, columns, static_cast<int16_t>(column));
                          }});
    resetProgress(c.guide);
    // The document is told its collections were replaced and marked changed, all before the
    // hourglass ends.
    doc.collectionsReplaced();
    doc.ChartDirty = 1;
  }
}

// A colour outside 1..count gives 0, e.g. CurrentColour 12 with 10 threads gives 0, and
// mnuRemoveAll then does nothing.
int currentThread(const CommandContext& c) {
  const int colour = c.editor.tools.CurrentColour;
  return colour >= 1 && colour <= design::palette().count() ? colour : 0;
}

// Width and height come from the extent of the knots and back stitches, measured under the
// hourglass, not from the grid.
ChartFacts chartFacts(const editor::Document& doc) {
  const Hourglass busy;
  const DesignExtent extent = designExtent(doc.DesignFrenchKnots, doc.DesignBackStitches);
  return {extent.width(), extent.height(), doc.HolesPerInch, design::palette().count(),
          doc.ChartComments};
}

}  // namespace

void ReplaceColour(CommandContext& c, int16_t from, int16_t to, StitchKinds kinds) {
  // The lambda runs inside replaceUndoably, while from, to and kinds are still in scope, so
  // capturing them by reference holds.
  replaceUndoably(c, [&](ReplaceTarget t) { replaceColour(from, to, kinds, std::move(t)); });
}

void ReplaceColourInArea(CommandContext& c, int16_t from, int16_t to, const ReplaceArea& area,
                         StitchKinds kinds) {
  replaceUndoably(
      c, [&](ReplaceTarget t) { replaceColourInArea(from, to, area, kinds, std::move(t)); });
}

void searchAndReplace(CommandContext& c, std::optional<ReplaceArea> area) {
  SearchReplaceDialog d(c.editor.tools.CurrentColour, c.window);
  if (area) d.setArea(*area);
  // Anything but Accepted changes nothing; the dialog starts on the current colour, and on `area`
  // when one is given.
  if (prompter().showModal(d) != QDialog::Accepted) return;
  // The dialog's bArea decides, not whether an area was passed in.
  if (d.bArea)
    ReplaceColourInArea(c, d.source(), d.dest(), d.area(), d.kinds());
  else
    ReplaceColour(c, d.source(), d.dest(), d.kinds());
}

// Compared trimmed: a stored "Rose   " and a typed "Rose" take no snapshot, yet the trimmed text
// is still written back.
void keepChartComments(editor::Editor& e, const QString& typed) {
  const QString kept = trimmedComments(typed);
  if (kept != trimmedComments(e.doc.ChartComments)) e.StoreUndo();
  e.doc.ChartComments = kept;
}

void showChartInformation(CommandContext& c) {
  ChartInfoDialog d(chartFacts(c.editor.doc), c.window);
  prompter().showModal(d);
  // The comments are kept whatever the dialog returned, since its result is not looked at.
  keepChartComments(c.editor, d.comments());
}

void registerPaletteDialogCommands(CommandRegistry& r) {
  r.add("mnuReplace", [](CommandContext& c, const QString&) { searchAndReplace(c); });
  r.add("mnuRemoveAll", [](CommandContext& c, const QString&) {
    // Replacing by 0 removes every stitch of the current colour, of all kinds.
    if (const int colour = currentThread(c)) ReplaceColour(c, int16_t(colour), 0);
  });
  r.add("mnuEditColour", [](CommandContext& c, const QString&) {
    editPaletteEntry(c, c.editor.tools.CurrentColour);
  });
  r.add("mnuInformation", [](CommandContext& c, const QString&) { showChartInformation(c); });
}

}  // namespace wz
