// The entry editor's grid of symbols: one square cell an item, each drawn
// as its code's character in the view's font and the item's ink, the cells
// ruled like a chart. Items are picked by a press, never selected.
#pragma once

#include <QListWidget>

namespace wz {

class SymbolGridView : public QListWidget {
  Q_OBJECT
 public:
  explicit SymbolGridView(QWidget* parent = nullptr);
  // Square cells of `pixels`, `columns` across and `rows` down, no scrolling.
  void setCellSize(int pixels, int columns, int rows);
};

}  // namespace wz
