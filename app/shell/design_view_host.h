// The editor's window onto the design: its drawing requests go to the design
// pipeline and the view, its texts to the status band.
#pragma once

#include "editor_host.h"

namespace platform {
class ActionBar;
}

namespace wz {

class DesignPipeline;
class DesignView;
class ShellOperations;

class DesignViewHost : public editor::EditorHost {
 public:
  DesignViewHost(ShellOperations& shell, DesignPipeline& pipeline, DesignView& view,
                 platform::ActionBar& bar)
      : m_shell(shell), m_pipeline(pipeline), m_view(view), m_bar(bar) {}

  void redrawDesign() override;
  void drawGridLines() override;
  void showInfoText(const QString& text, int style) override;
  void setRubberBand(const editor::RubberBand& band) override;
  void drawMarkPreview(double x, double y, bool bead) override;
  void selectTool(int tool) override;
  void undoStored() override;
  void setBusy(bool busy) override;
  void setGhost(const editor::GhostOverlay& ghost) override;
  void popUpAreaMenu() override;

 private:
  ShellOperations& m_shell;
  DesignPipeline& m_pipeline;
  DesignView& m_view;
  platform::ActionBar& m_bar;
};

}  // namespace wz
