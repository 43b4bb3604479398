// Editing one palette entry in frmSymbol and writing it back.
#include "editor.h"
#include "entry_editor.h"
#include "message_file.h"
#include "palette.h"
#include "palette_dialogs.h"
#include "palette_events.h"
#include "prompter.h"

namespace wz {

namespace {

design::Palette& threads() { return design::palette(); }

void fill(EntryEditor& d, int c) {
  const design::Thread t = threads().thread(c);
  d.setSymbol(t.symbol);
  d.setColor(t.symbolColour);
  d.RealColor = t.colour;
  d.setStrands(t.strands);
  d.setComment(t.comment);
  d.setThreadName(t.name);
  d.setThreadNumber(t.number);
  for (int j = 1; j <= threads().count(); ++j) d.setUsed_Symbol(threads().symbol(j), true);
}

// The first thread but `c` whose symbol is `code`; 0 when there is none.
int threadWithSymbol(int16_t code, int c) {
  for (int i = 1; i <= threads().count(); ++i)
    if (i != c && threads().symbol(i) == code) return i;
  return 0;
}

// A symbol another thread has is swapped with it only when the user agrees.
// Keeping the entry's own symbol asks nothing: a swap would change nothing.
void writeSymbol(int c, int16_t code) {
  const int16_t old = threads().symbol(c);
  const int other = code == old ? 0 : threadWithSymbol(code, c);
  if (other == 0) {
    threads().setSymbol(c, code);
    return;
  }
  if (prompter().message(msg(186) + '\n' + msg(185), DefaultTitle, MsgIcon::Question,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  threads().setSymbol(other, old);
  threads().setSymbol(c, code);
}

void writeBack(const EntryEditor& d, int c) {
  const design::PaletteBurst burst;
  writeSymbol(c, d.Symbol());
  threads().setSymbolColour(c, d.Color());
  threads().setStrands(c, int16_t(d.Strands()));
  threads().setComment(c, d.Comment());
  threads().setName(c, d.ThreadName());
  threads().setNumber(c, d.ThreadNumber());
}

}  // namespace

bool editPaletteEntry(CommandContext& c, int index) {
  if (index < 1 || index > threads().count()) return false;
  EntryEditor d(c.window);
  fill(d, index);
  if (prompter().showModal(d) != QDialog::Accepted) return false;
  c.editor.StoreUndo();
  writeBack(d, index);
  return true;
}

}  // namespace wz
