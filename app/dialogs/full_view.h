// preview: the whole design at one pixel per cell. A click on the picture
// picks the part of the design the design view should jump to; Save writes
// the picture as a bitmap. The same picture is the chart's thumbnail, so it
// is made by a free function that needs no window.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace wz {

class BackStitches;

// The design at one pixel per cell, BoundsX x BoundsY pixels: each cell in
// the thread colour of its Color1 (the cloth's for an empty cell, and only
// Color1 for a split cell), with the backstitches one pixel wide over it.
// Knots and beads are left out. A null image when the design has no cells.
QImage designPicture(const BackStitches& stitches);

// Writes the picture as a Windows bitmap; false when it cannot be written,
// with the reason in `reason` when given. A file of that name is replaced
// only once the whole picture is written.
bool saveDesignPicture(const QImage& picture, const QString& path, QString* reason = nullptr);

// The view origin that puts the clicked cell of the picture in the middle of
// a view of viewCols x viewRows cells, as near as the design's edges allow.
QPoint fullViewOrigin(QPointF click, int viewCols, int viewRows, int boundsX, int boundsY);

// Where the window goes on a screen: centred across, a third of the way down;
// halves go to the even neighbour.
QPoint fullViewPosition(QSize screen, QSize window);

class FullView : public QDialog {
  Q_OBJECT
 public:
  // `picture` is designPicture() of the design; `viewCells` the design view's
  // visible size in cells, which a click centres on the clicked cell.
  FullView(const QImage& picture, QSize viewCells, QWidget* parent = nullptr);

  // The window's caption and the Close button's, from the message file.
  void setCaptions(const QString& window, const QString& close);
  // Asks for the file Save writes to; an empty name cancels. Without one,
  // Save does nothing.
  void setFileNameAsker(std::function<QString()> ask) { m_askFileName = std::move(ask); }

  // The origin a click on the picture chose; nothing when the window was
  // closed without one. The caller scrolls the design view there.
  std::optional<QPoint> chosenOrigin() const { return m_chosen; }

  // A click on the picture at (x, y) pixels: remembers the origin and closes.
  void clickPicture(QPointF at);
  // Save: false when nothing was written (cancelled or failed).
  bool save();

  const QImage& picture() const { return m_picture; }
  QLabel* pic() const { return m_pic; }
  QPushButton* saveButton() const { return m_save; }
  QPushButton* closeButton() const { return m_close; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QImage m_picture;
  QSize m_viewCells;
  std::function<QString()> m_askFileName;
  std::optional<QPoint> m_chosen;
  QLabel* m_label;
  QScrollArea* m_viewPort;
  QLabel* m_pic;
  QPushButton* m_save;
  QPushButton* m_close;
};

}  // namespace wz
