// Marking the threads a design uses, and taking threads out of palette and
// design together (cells, backstitches and knots).
#pragma once

namespace wz::editor {
class Editor;
}

namespace wz::palette {

// Marks the threads that cells, backstitches and knots use.
void MarkUsedColours(editor::Editor& editor);

// Asks first unless noQuestion (through the prompter); false when the
// answer was not Yes or the palette has only one thread, and then nothing
// changed. Removing drops the paste brush: its colours are old indices.
bool RemoveThread(editor::Editor& editor, int c, bool noQuestion);

// Removes every thread no cell, backstitch or knot uses, keeping at least
// one; clears the marks and makes thread 1 current. Returns how many went.
int removeUnusedThreads(editor::Editor& editor);

}  // namespace wz::palette
