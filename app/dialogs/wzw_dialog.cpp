/*
 * Asks which maker's threads a WZW pattern used before the file is converted. The list holds
 * WzwMakers in order, with the first one preselected, and after OK the caller reads the choice
 * through ThreadType as a row index into that order.
 */
#include "wzw_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_names.h"
#include "wzw_threads.h"

namespace wz {

namespace {

// A few crosses of thread on cloth: the picture beside the question.
QPixmap stitchesPicture() {
  constexpr int Cell = 12, Cells = 5;
  QPixmap picture(Cell * Cells, Cell * Cells);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor threads[] = {QColor(200, 30, 60), QColor(30, 120, 60), QColor(40, 70, 170)};
  for (int x = 0; x < Cells; ++x)
    for (int y = 0; y < Cells; ++y) {
      // The colour (x + 2y) % 3 runs the three threads in diagonals; for example, cell (1,1) takes
      // the first one.
      p.setPen(QPen(threads[(x + 2 * y) % 3], 2));
      // Each cross sits 2 pixels inside its 12-pixel cell.
      const QRect r(x * Cell + 2, y * Cell + 2, Cell - 4, Cell - 4);
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.bottomLeft(), r.topRight());
    }
  return picture;
}

}  // namespace

WzwDialog::WzwDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmWZW");
  setWindowTitle(tr("Importing WZW File"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* picture = new QLabel;
  picture->setPixmap(stitchesPicture());
  auto* text = new QLabel(
      tr("To convert an WZW file into the newer format used by Weftanza Studio, the program needs "
         "to know what make of threads were used in the WZW pattern. Please select one from the "
         "list below."));
  text->setWordWrap(true);
  text->setMinimumWidth(280);
  List1 = new QListWidget;
  List1->setObjectName("List1");
  // The makers and the one preselected are those --maker takes and assumes.
  for (WzwMaker maker : WzwMakers) List1->addItem(wzwMakerName(maker));
  List1->setCurrentRow(0);
  // The list is tall enough for exactly three rows plus its top and bottom frame.
  List1->setFixedHeight(List1->sizeHintForRow(0) * 3 + 2 * List1->frameWidth());
  auto* ok = new QPushButton(tr("OK"));
  ok->setObjectName("OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* right = new QVBoxLayout;
  right->addWidget(text);
  right->addWidget(List1);
  right->addWidget(ok, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(picture, 0, Qt::AlignTop);
  layout->addLayout(right);
  // The dialog keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  nameForScreenReaders(*this, {{"List1", tr("Thread make")}});
}

// currentRow is -1 when no row is current, which falls back to row 0, the first maker.
int WzwDialog::ThreadType() const { return std::max(0, List1->currentRow()); }

}  // namespace wz
