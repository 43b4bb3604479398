// The flash of the current colour: every stitch of one thread blinks white
// on the design view, by inverting the view twelve times with a prepared
// picture, so that it ends as it began.
#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>

namespace wz {

namespace editor {
struct ViewState;
}
class DesignView;
class VantleBar;

class ColourFlash : public QObject {
  Q_OBJECT
 public:
  static constexpr int Inversions = 12;
  static constexpr int IntervalMs = 200;

  ColourFlash(const editor::ViewState& state, DesignView& view, VantleBar* progress);

  // Prepares the picture of colour c's cells in view and starts the timer.
  void start(int colour);
  // One timer tick: inverts the view once more; stops after the twelfth.
  void tick();
  bool running() const { return m_timer.isActive(); }
  int counter() const { return m_counter; }

 private:
  const editor::ViewState& m_state;
  DesignView& m_view;
  VantleBar* m_progress;
  QImage m_picture;  // Picture2: white boxes on black
  QTimer m_timer;
  int m_counter = 0;
};

}  // namespace wz
