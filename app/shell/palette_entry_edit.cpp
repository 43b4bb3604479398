// Editing one palette entry in frmSymbol and writing it back.
#include "design_engine.h"
#include "editor.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "entry_editor.h"
#include "message_file.h"
#include "palette_dialogs.h"
#include "prompter.h"

namespace wz {

namespace {

using eng::v16;
using eng::v32;

int16_t palSymbol(int i) { return eng::GetPalSymbol(v16(i)); }
void setPalSymbol(int i, int code) { eng::SetPalSymbol(v16(i), v16(code)); }

void fill(EntryEditor& d, int c) {
  d.setSymbol(palSymbol(c));
  d.setColor(eng::GetPalSymbolColor(v16(c)));
  d.RealColor = eng::palColor(c);
  d.setStrands(eng::GetPalStrands(v16(c)));
  d.setComment(eng::palInfo(c));
  d.setThreadName(eng::palName(c));
  d.setThreadNumber(eng::palNumber(c));
  for (int j = 1; j <= eng::maxPal(); ++j) d.setUsed_Symbol(palSymbol(j), true);
}

// The first thread but `c` whose symbol is `code`; 0 when there is none.
int threadWithSymbol(int16_t code, int c) {
  for (int i = 1; i <= eng::maxPal(); ++i)
    if (i != c && palSymbol(i) == code) return i;
  return 0;
}

// A symbol another thread has is swapped with it only when the user agrees.
// Keeping the entry's own symbol asks nothing: a swap would change nothing.
void writeSymbol(int c, int16_t code) {
  const int16_t old = palSymbol(c);
  const int other = code == old ? 0 : threadWithSymbol(code, c);
  if (other == 0) {
    setPalSymbol(c, code);
    return;
  }
  if (prompter().message(msg(186) + '\n' + msg(185), DefaultTitle, MsgIcon::Question,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  setPalSymbol(other, old);
  setPalSymbol(c, code);
}

void writeBack(const EntryEditor& d, int c) {
  writeSymbol(c, d.Symbol());
  eng::SetPalSymbolColor(v16(c), v32(d.Color()));
  eng::SetPalStrands(v16(c), v16(d.Strands()));
  eng::setPalInfo(c, d.Comment());
  eng::setPalName(c, d.ThreadName());
  eng::setPalNumber(c, d.ThreadNumber());
}

}  // namespace

bool editPaletteEntry(CommandContext& c, int index) {
  if (index < 1 || index > eng::maxPal()) return false;
  EntryEditor d(c.window);
  fill(d, index);
  if (prompter().showModal(d) != QDialog::Accepted) return false;
  c.editor.StoreUndo();
  writeBack(d, index);
  c.shell.ReDrawPalette();
  c.shell.showCurrentThread();
  c.shell.RedrawDesign();
  return true;
}

}  // namespace wz
