/*
 * Connects the motif and text commands to the editor's paste brush, the thread palette and the
 * motif file code. Saving builds a Motif from the brush content and the engine palette (the first
 * lastThread() threads), then writes it. Loading reads a file and matches its threads against that
 * same palette, appending any new ones to design::palette(). It then replaces the brush with the
 * motif's cells in the mapped colours. The text command renders the fonts dialog's text into cells
 * of one thread. Each successful load or text command sets bSomething_To_Paste, and saveMotif
 * refuses to run while that flag is unset or the brush is empty.
 */
#include "motif_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

#include "editor.h"
#include "file_chooser.h"
#include "fonts_dialog.h"
#include "grid.h"
#include "motif_palette.h"
#include "palette.h"
#include "palette_file.h"
#include "prompter.h"
#include "text_cells.h"

namespace wz::motifs {

namespace {

// Style codes handed to chooser.GetFile; the save and open commands each pass their own.
constexpr int SaveMotifStyle = 6, OpenMotifStyle = 7;

// Palette counts above MaxMotifThreads are cut to that many, and a negative count gives 0, so
// enginePalette's loop then adds nothing.
int lastThread() { return std::clamp<int>(design::palette().count(), 0, MaxMotifThreads); }

// matchMotifPalette appends the added threads to the local copy, and the same threads are then
// appended to the design palette in the same order, so the indices in match.map name the same
// threads in both.
PaletteMatch matchToEngine(const Motif& motif) {
  std::vector<PaletteThreadRef> palette;
  for (const Mot_Palette& p : enginePalette()) palette.push_back({p.Number, p.RGB});
  PaletteMatch match = matchMotifPalette(motif.Palette, palette);
  // The match leaves room for what it adds.
  for (const Mot_Palette& p : match.added) design::palette().appendNew(p.Number, p.Name, p.RGB);
  if (match.paletteFull) showPaletteFull();
  return match;
}

// Element i describes thread i + 1, the order the fonts dialog's combo and textMotif's index
// arithmetic rely on.
std::vector<ThreadChoice> threadChoices() {
  std::vector<ThreadChoice> threads;
  for (const Mot_Palette& p : enginePalette()) threads.push_back({p.Number, p.Name, p.RGB});
  return threads;
}

// Each set text cell becomes a full stitch with `colour` in Color1; unset cells stay empty. The
// text cells are addressed (column, row) and the block (row, column), hence the swapped arguments.
editor::AreaBlock textBlock(const TextCells& cells, int colour) {
  editor::AreaBlock block = editor::AreaBlock::empty(cells.width, cells.height);
  for (int r = 0; r < cells.height; ++r)
    for (int c = 0; c < cells.width; ++c)
      if (cells.at(c, r)) block.at(r, c) = {uint8_t(colour), 0, 0};
  return block;
}

}  // namespace

std::vector<Mot_Palette> enginePalette() {
  const design::Palette& threads = design::palette();
  std::vector<Mot_Palette> palette;
  // Colours are masked to their low 24 bits, so any higher byte in a palette colour never reaches
  // a motif.
  for (int i = 1; i <= lastThread(); ++i)
    palette.push_back(
        {{}, threads.number(i), threads.name(i), threads.colour(i) & 0xFFFFFF, false});
  return palette;
}

void saveMotif(editor::Editor& editor, FileChooser& chooser, QWidget* owner) {
  // An unset paste flag or a brush with no width or height counts as nothing to save.
  if (!editor.tools.bSomething_To_Paste || editor.area.width() < 1 || editor.area.height() < 1) {
    showMessage(QCoreApplication::translate(
                    "wz::motifs::Commands",
                    "No motif is currently in memory.\nPlease use the 'Select an Area' "
                    "tool to copy\npart of the design for use as a motif."),
                MsgIcon::Information);
    return;
  }
  const QString path = chooser.GetFile(owner, SaveMotifStyle);
  if (path.isEmpty()) return;
  Motif motif;
  // The motif takes the brush's stitches, knots and backstitches and describes their colours with
  // the engine palette.
  motif.create_Motif(editor.area.content(), enginePalette());
  if (!motif.Write_To_file(path))
    showMessage(
        QCoreApplication::translate("wz::motifs::Commands", "The motif could not be written to\n") +
            path,
        MsgIcon::Exclamation);
}

void loadIntoBrush(editor::Editor& editor, const Motif& motif) {
  const PaletteMatch match = matchToEngine(motif);
  editor.area.replace(motif.create_Brush(match));
  editor.tools.bSomething_To_Paste = true;
}

bool loadMotif(editor::Editor& editor, FileChooser& chooser, QWidget* owner) {
  const QString path = chooser.GetFile(owner, OpenMotifStyle);
  if (path.isEmpty()) return false;
  Motif motif;
  // Read_From_File already shows its own message for a wrong header, and this one follows every
  // failed read as well.
  if (!motif.Read_From_File(path)) {
    showMessage(QCoreApplication::translate("wz::motifs::Commands",
                                            "There was a problem reading the motif from disk."),
                MsgIcon::Exclamation);
    return false;
  }
  // The wait cursor covers the palette matching and brush building, and is restored on the only
  // path out after it is set.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  loadIntoBrush(editor, motif);
  QApplication::restoreOverrideCursor();
  return true;
}

bool textMotif(editor::Editor& editor, QWidget* owner) {
  const std::vector<ThreadChoice> threads = threadChoices();
  // The dialog may choose another thread, which becomes current.
  int16_t current = editor.tools.CurrentColour;
  // The dialog needs a valid thread: a current colour of 40 with three threads becomes 3, and one
  // of 0 becomes 1.
  if (!threads.empty()) current = int16_t(std::clamp<int>(current, 1, int(threads.size())));
  const int32_t colour = threads.empty() ? 0 : threads[size_t(current - 1)].colour;
  // The dialog holds `current` by reference and rewrites it as the thread combo changes, restoring
  // the starting value on Cancel.
  FontsDialog dialog(threads, current, colour, owner);
  prompter().showModal(dialog);
  // Written back on both OK and Cancel; after Cancel it is the value the dialog started with.
  editor.tools.CurrentColour = current;
  // A Result of 1 is OK; anything else leaves the brush unchanged.
  if (dialog.Result != 1) return false;
  const TextFont font{dialog.xFontName, dialog.xFontsize, dialog.xFontBold, dialog.xFontItalic,
                      dialog.xFontUnderline};
  // The text is rendered no larger than the design grid.
  const TextCells cells =
      renderTextCells(dialog.xText, font, design::grid().width(), design::grid().height());
  // Uses the thread chosen in the dialog, not the one it opened with.
  editor.area.replace(textBlock(cells, current));
  editor.tools.bSomething_To_Paste = true;
  return true;
}

}  // namespace wz::motifs
