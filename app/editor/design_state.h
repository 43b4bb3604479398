// Whole-design states for the undo history, kept small: the grid as
// compressed columns shared with the state before wherever a column did not
// change, the palette as one compressed block shared the same way, and the
// collections sharing their lists until they change.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz::design {
class Document;
}

namespace wz::editor {

using design::Document;
struct ViewState;
struct ToolState;

using SharedBytes = std::shared_ptr<const QByteArray>;

// Everything Undo puts back: what the one-level snapshot keeps.
struct DesignState {
  std::vector<SharedBytes> columns;  // one per grid column, compressed
  SharedBytes palette;               // every record and the thread count, compressed
  BackStitches backStitches;
  FrenchKnots knots;
  int boundsX = 0, boundsY = 0;
  int16_t scrollCol = 0, scrollRow = 0;
  int32_t gridColour = 0;
  float holesPerInch = 0;
  QString comments, footerCredit, footerMaker, footerPage;

  // Same design: cells, palette, collections, size and texts (the view's
  // scroll position does not count).
  bool sameDesign(const DesignState& other) const;
};

// Reads and writes states against the engine and the editor's document.
// It remembers the grid as last read or written, so that reading shares the
// columns that did not change and writing touches only the ones that did;
// every write must therefore follow a read of the design as it is.
class DesignStateKeeper {
 public:
  DesignState capture(const Document& doc, const ViewState& view);
  void apply(const DesignState& state, Document& doc, ViewState& view, ToolState& tools);
  // Forgets the remembered grid, as when the history is emptied.
  void forget();

 private:
  void writeColumn(int x, const QByteArray& cells);
  std::vector<QByteArray> m_raw;  // the remembered grid, uncompressed
  std::vector<SharedBytes> m_columns;
  SharedBytes m_palette;
  QByteArray m_rawPalette;
};

// The bytes the states hold, counting each shared block once.
std::size_t bytesHeld(const std::vector<const DesignState*>& states);

}  // namespace wz::editor
