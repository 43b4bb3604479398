// The main window's inner area: palette panel, splitter, rulers, the design
// view, its scroll bars and home button, and the progress strip. Where they
// go is computed by layoutDesignView; this places them.
#pragma once

#include <QWidget>

class QScrollBar;
class QToolButton;

namespace wz {

namespace palette {
class PalettePanel;
}

class DesignView;
class Ruler;
class VantleBar;
struct ViewLayout;

// Where the splitter's bar goes while dragged: `a` is the mouse's x in the
// window, kept 60 pixels from either edge.
int splitterBarLeft(int a, int barWidth, int windowWidth);
// Where a release leaves it: at most 0.7 of the inner width.
int splitterReleaseLeft(int barLeft, int innerWidth);

class DesignArea : public QWidget {
  Q_OBJECT
 public:
  explicit DesignArea(QWidget* parent = nullptr);

  DesignView* view;
  Ruler* hRuler;
  Ruler* vRuler;
  QScrollBar* hScroll;
  QScrollBar* vScroll;
  QToolButton* home;
  VantleBar* strip;
  palette::PalettePanel* palettePanel;  // picListBox
  QWidget* splitter;                    // imgsplitter
  QWidget* splitterBar;                 // picsplitter, shown while dragging

  void place(const ViewLayout& layout);
  // sizecontrols: the palette panel becomes x pixels wide.
  void setPanelWidth(int x);

  // The splitter's drag, in this area's pixels.
  void pressSplitter();
  void dragSplitter(int mouseX);
  void releaseSplitter();

 signals:
  void splitterMoved();
  void resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool m_dragging = false;
};

}  // namespace wz
