// The palette panel (picListBox): a 16-pixel strip holding the row scroll
// bar, and right of it the drawing surface with one row per thread, moved
// up and down inside the panel to scroll in whole rows. A click picks the
// current thread; the right button, or a double click, asks for the
// threads' pop-up menu.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "palette_entry.h"
#include "palette_rows.h"

class QScrollBar;

namespace wz::editor {
struct ToolState;
}

namespace wz::palette {

class PaletteSurface;

class PalettePanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int ScrollStripWidth = 16;

  explicit PalettePanel(QWidget* parent = nullptr);

  // What the panel shows and changes: the current colour, and the name of
  // the symbol font (both outlive the panel's use of them).
  void attach(editor::ToolState& tools, const QString& symbolFont);

  void ReDrawPalette();
  // Nothing for a row beyond the palette.
  void DrawSinglePalette(int i);

  QWidget* surface() const;  // pic
  QScrollBar* scrollBar() const { return m_scroll; }
  // The panel's rows, drawn now if a whole redraw waits for the panel to
  // show: as many rows as the palette has threads (at least one); the
  // surface is white below them.
  const QImage& image();

  // The surface's mouse, at y pixels from its top.
  void pressAt(int y, Qt::MouseButton button, QPoint global);
  void hoverAt(int y);

 signals:
  // CurrentColour became `thread` by a click.
  void threadPicked(int thread);
  void menuRequested(QPoint global);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Draws the rows when what they show has changed; true when it did.
  bool redrawNow();
  void placeSurface();
  void updateScrollRange();
  void pick(int thread);
  void growTo(int rows);
  // Everything the whole picture is drawn from.
  struct Shown {
    int width = 0, current = 0;
    QString symbolFont;
    QRgb highlight = 0;
    std::vector<PaletteEntry> entries;
    bool operator==(const Shown&) const = default;
  };
  Shown shownNow() const;
  RowLook rowLook() const;

  QWidget* m_scrollBox;  // picScrollBox
  QScrollBar* m_scroll;  // scrListBox
  PaletteSurface* m_surface;
  QImage m_image;
  editor::ToolState* m_tools = nullptr;
  const QString* m_symbolFont = nullptr;
  int m_strandsX = StrandsX;  // of the last whole redraw
  // What the picture shows after a whole redraw; empty after one row's.
  std::optional<Shown> m_shown;
  bool m_redrawDue = false;  // a whole redraw waits until the panel shows
};

}  // namespace wz::palette
