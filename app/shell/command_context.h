// What commands may touch: the program state, the toolbar control, the
// design view, the progress strip and a few operations of the main window.
// Commands get this, never the main window itself.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {
class ActionBar;
}

namespace wz {

struct AppState;
class DesignView;
class RecentFiles;
class VantleBar;

struct CommandContext {
  AppState& state;
  platform::ActionBar& bar;
  DesignView* view;
  VantleBar* guide;
  RecentFiles* recent;
  QWidget* window;

  // Operations of other parts of the program. Those whose part is not built
  // yet are empty and do nothing when called.
  std::function<void()> layoutDesignView{};
  std::function<void()> redrawDesign{};
  std::function<void(const QString&)> setChartCaption{};
  std::function<void(bool useName, const QString& name)> saveDesign{};
  std::function<void(const QString&)> loadChart{};
  std::function<void()> newDesignSize{};  // frmNewSize and the new bounds
  std::function<void()> showHelp{};
  std::function<void()> closeWindow{};
  std::function<void()> drawRulers{};
  std::function<void(int32_t colour, int style)> changeCloth{};  // change_cloth1
  std::function<void()> storeUndo{};
  std::function<void()> home{};  // scroll to the top-left corner
  // Run whenever a band opens (the bookmark menu is rebuilt there).
  std::function<void()> bandOpening{};

  static void run(const std::function<void()>& f) {
    if (f) f();
  }
};

}  // namespace wz
