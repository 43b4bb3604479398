// The import wizard's commands: a picture from disk, from the clipboard,
// from the scanner, or the wizard on its source tab, turned into the
// design; and the choice of the scanner.
#include "chart_commands.h"
#include "command_dispatch.h"
#include "command_registry.h"
#include "converted_design.h"
#include "editor.h"
#include "import_candidates.h"
#include "import_studio.h"
#include "loaded_design.h"
#include "message_file.h"
#include "palette.h"
#include "prompter.h"
#include "scanner_source.h"

namespace wz {

namespace {

// What Finish changes: the open design, with an undo snapshot of it first
// so that Undo brings it back.
class WizardDesign : public ImportStudio::Design {
 public:
  explicit WizardDesign(CommandContext& c) : m_c(c) {}
  std::vector<ThreadCandidate> candidates(int threadType) override {
    return importCandidates(threadType, m_c.catalogues);
  }
  void replace(const ConvertedChart& chart, const std::vector<ThreadCandidate>& threads,
               bool currentPalette, float hpi) override {
    m_c.editor.StoreUndo();
    clearDesign(m_c);
    writeConvertedChart(chart, threads, currentPalette);
    m_c.editor.doc.HolesPerInch = hpi;
  }

 private:
  CommandContext& m_c;
};

// A Yes whose save does not happen (cancelled, failed) keeps the work as
// it is: the wizard does not open.
bool unsavedWorkKept(CommandContext& c) {
  if (c.editor.doc.ChartDirty != 1) return true;
  if (prompter().message(messages().joined({49, 50}), msg(51), MsgIcon::Critical,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
    return true;
  return saveUnderItsName(c);
}

void runImportStudio(CommandContext& c, int16_t action) {
  if (!unsavedWorkKept(c)) return;
  WizardDesign design(c);
  bool finished = false;
  {
    ImportStudio wizard(design, c.chooser, c.window);
    wizard.Action = action;
    prompter().showModal(wizard);
    finished = wizard.Result != 0;
  }
  design::palette().clearUsedMarks();
  if (finished) {
    showLoadedDesign(c);
    c.editor.doc.ChartDirty = 1;
  }
}

}  // namespace

void registerImportCommands(CommandRegistry& r) {
  r.add("mnuImport",
        [](CommandContext& c, const QString&) { runImportStudio(c, ImportStudio::NoSource); });
  // Without SANE both do nothing, also when reached by a shortcut.
  r.add("mnuScan", [](CommandContext& c, const QString&) {
    if (scannerAvailable()) runImportStudio(c, ImportStudio::ScannerSource);
  });
  // The chooser's answer does not matter here: the next scan reads the
  // device it stored.
  r.add("mnuSelectTwain", [](CommandContext& c, const QString&) {
    if (scannerAvailable()) selectScanSource(c.window);
  });
  r.add("mnuImportFromClip", [](CommandContext& c, const QString&) {
    runImportStudio(c, ImportStudio::ClipboardSource);
  });
  r.add("mnuLoadImage",
        [](CommandContext& c, const QString&) { runImportStudio(c, ImportStudio::DiskSource); });
}

}  // namespace wz
