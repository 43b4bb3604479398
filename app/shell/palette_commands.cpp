// The palette commands of the menus "Palette" and "Threads": marking used
// threads, removing threads, alternative colours, conversion to another
// maker's catalogue, the sorts, and the flash of the current colour.
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "action_bar.h"
#include "catalogue_conversion.h"
#include "command_registry.h"
#include "editor.h"
#include "grid.h"
#include "palette.h"
#include "palette_entry.h"
#include "palette_sort.h"
#include "prompter.h"
#include "shell_services.h"
#include "thread_catalogue.h"
#include "thread_removal.h"
#include "thread_status.h"

namespace wz {

namespace {

// The hourglass for the life of a long command.
struct Busy {
  Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Busy() { QApplication::restoreOverrideCursor(); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// The main window takes no command while a sort lets messages through.
struct Disabled {
  explicit Disabled(QWidget* w) : window(w) {
    if (window) window->setEnabled(false);
  }
  ~Disabled() {
    if (window) window->setEnabled(true);
  }
  Disabled(const Disabled&) = delete;
  Disabled& operator=(const Disabled&) = delete;
  QWidget* window;
};

// The snapshot is taken after the removal, and only when a thread went,
// so a No keeps the one undo level and the design's changed flag.
void removeCurrent(CommandContext& c) {
  if (!palette::RemoveThread(c.editor, c.editor.tools.CurrentColour, false)) return;
  c.editor.tools.CurrentColour = 1;
  c.editor.StoreUndo();
}

void removeUnused(CommandContext& c) {
  {
    const Busy busy;
    palette::removeUnusedThreads(c.editor);
    c.editor.StoreUndo();
  }
}

void setAlternatives(CommandContext& c, bool white) {
  c.editor.StoreUndo();
  white ? palette::setAlternativesWhite() : palette::setAlternativesToColours();
}

void sortPalette(CommandContext& c, palette::PaletteOrder order) {
  c.editor.StoreUndo();
  {
    const Busy busy;
    const Disabled disabled(c.window);
    const int total = design::grid().width();
    palette::sortPalette(c.editor, order, [&c, total](int column) {
      showProgress(c.guide, int16_t(total), int16_t(column));
      QApplication::processEvents();
    });
  }
  resetProgress(c.guide);
}

// An empty catalogue is reported before anything changes.
void convert(CommandContext& c, int number) {
  const ThreadCatalogue& catalogue = c.catalogues.catalogue(number);
  if (catalogue.threads.empty()) {
    showMessage(QCoreApplication::translate(
                    "wz::Commands", "The %1 catalogue holds no threads, so nothing was converted.")
                    .arg(catalogueCaption(catalogueTable()[std::size_t(number - 1)])));
  } else {
    c.editor.StoreUndo();
    palette::ConvertToCatalogue(catalogue);
  }
}

// The conversion tools and the catalogues they convert to.
constexpr std::pair<const char*, int> ConversionTargets[] = {
    {"CONVDMC", 1}, {"CONVANC", 2}, {"CONVMAD", 3},  {"CONVJPC", 4},
    {"CONVAPP", 5}, {"CONVPAT", 6}, {"CONVDMCW", 7}, {"CONVANCW", 9}};

void registerConversions(CommandRegistry& r) {
  for (const auto& [name, number] : ConversionTargets)
    r.add(name, [n = number](CommandContext& c, const QString&) { convert(c, n); });
}

}  // namespace

void disableEmptyConversions(platform::ActionBar& bar, const ThreadCatalogues& catalogues) {
  for (const auto& [name, number] : ConversionTargets)
    if (catalogues.catalogue(number).threads.empty())
      for (platform::Tool* t : bar.tools(QLatin1String(name))) t->setEnabled(false);
}

void registerPaletteCommands(CommandRegistry& r) {
  r.add("mnuMarkUsed",
        [](CommandContext& c, const QString&) { palette::MarkUsedColours(c.editor); });
  r.add("mnuUnmark", [](CommandContext&, const QString&) { design::palette().clearUsedMarks(); });
  r.add("mnuFlash", [](CommandContext& c, const QString&) {
    c.shell.flashColour(c.editor.tools.CurrentColour);
  });
  r.add("mnuRemoveCurrent", [](CommandContext& c, const QString&) { removeCurrent(c); });
  r.add("mnuRemoveUnused", [](CommandContext& c, const QString&) { removeUnused(c); });
  r.add("mnuAltWhite", [](CommandContext& c, const QString&) { setAlternatives(c, true); });
  r.add("mnuAltOrig", [](CommandContext& c, const QString&) { setAlternatives(c, false); });
  r.add("mnuSortByUsage",
        [](CommandContext& c, const QString&) { sortPalette(c, palette::PaletteOrder::Usage); });
  r.add("mnuSortByNumber",
        [](CommandContext& c, const QString&) { sortPalette(c, palette::PaletteOrder::Number); });
  r.add("mnuSortHue",
        [](CommandContext& c, const QString&) { sortPalette(c, palette::PaletteOrder::Hue); });
  registerConversions(r);
}

}  // namespace wz
