// The work of the motif and text commands on the paste brush: saving the
// brush as a motif file, loading a motif file into it with its threads
// matched to the palette, and filling it with text as stitches. The shell's
// commands call these, then arm the paste tool when they report a new brush.
#pragma once

#include <vector>

#include "motif.h"

class QWidget;

namespace wz {
class FileChooser;
namespace editor {
class Editor;
}
}  // namespace wz

namespace wz::motifs {

// Palette entries 1..MaxPal as a motif keeps them (InUse not set).
std::vector<Mot_Palette> enginePalette();

// mnuSaveMotif: the brush into a file the user names. Says so when there is
// no brush, and when the file could not be written.
void saveMotif(editor::Editor& editor, FileChooser& chooser, QWidget* owner);

// Turns a motif read from a file into the brush: the palette gains the
// motif's new threads (saying once when it is full), the brush takes the
// motif's cells in the palette's colours.
void loadIntoBrush(editor::Editor& editor, const Motif& motif);

// mnuLoadMotif: a file the user names, read into the brush; a file that
// cannot be read leaves brush, palette and design as they were. True when
// the brush now holds the motif.
bool loadMotif(editor::Editor& editor, FileChooser& chooser, QWidget* owner);

// btnText: frmFonts, then its text as full stitches of the current thread in
// the brush, cut to the design's size. True when the brush now holds the text.
bool textMotif(editor::Editor& editor, QWidget* owner);

}  // namespace wz::motifs
