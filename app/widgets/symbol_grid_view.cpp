/*
 * A list widget set up as a static, wrapping, unselectable icon grid, with a private delegate
 * drawing each cell. setCellSize keeps the delegate's size hint, the grid size and the widget's
 * fixed size in step, so exactly columns by rows cells fit without scroll bars.
 */
#include "symbol_grid_view.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace wz {

namespace {

class SymbolCell : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    painter->setPen(QColor(220, 220, 220));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    // Every item gets a white cell with a grey rule; only enabled items draw their UserRole code
    // in the ForegroundRole colour.
    if (index.flags() & Qt::ItemIsEnabled) {
      painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
      painter->setFont(option.font);
      painter->drawText(option.rect, Qt::AlignCenter, QChar(index.data(Qt::UserRole).toInt()));
    }
    // Restoring keeps this cell's pen and font from reaching the next cell.
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_size; }
  QSize m_size{24, 24};
};

}  // namespace

SymbolGridView::SymbolGridView(QWidget* parent) : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setMovement(QListView::Static);
  setResizeMode(QListView::Fixed);
  setUniformItemSizes(true);
  setSpacing(0);
  setSelectionMode(QAbstractItemView::NoSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new SymbolCell(this));
}

void SymbolGridView::setCellSize(int pixels, int columns, int rows) {
  // Relies on the delegate set in the constructor.
  static_cast<SymbolCell*>(itemDelegate())->m_size = QSize(pixels, pixels);
  setGridSize(QSize(pixels, pixels));
  const int frame = 2 * frameWidth();
  // 20-pixel cells, 10 across, 5 down and a frame of 1 give 202 x 102.
  setFixedSize(pixels * columns + frame, pixels * rows + frame);
}

}  // namespace wz
