// A main window loaded in a test's own AppDir, with its messages scripted.
#pragma once

#include <QApplication>
#include <memory>

#include "action_bar.h"
#include "app_fixture.h"
#include "engine.h"
#include "engine_values.h"
#include "main_window.h"
#include "symbol_font.h"

namespace wz::test {

// A DMC catalogue of four threads, as the program ships its catalogues: the
// padded number begins each entry, and a STOP entry ends the list.
inline const QByteArray SmallDmcCatalogue =
    "\"DMC  BLANC\",\"White\",16777215\r\n"
    "\"DMC    310\",\"Black\",0\r\n"
    "\"DMC    321\",\"Red\",2431461\r\n"
    "\"DMC   5200\",\"Snow White\",16579836\r\n"
    "\"STOP\",\"\",0\r\n";

class ShellTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    copyData({"WZSTUDIO.TXT", "WZSTUDIO.Palette", "WZSTUDIO.HLP", "draw.cur", "paste.cur"});
    // Symbols drawn before the font is known come from another face, and the
    // glyphs are kept for the whole process: every test draws with the font.
    static const bool fontLoaded = loadSymbolFont(builtAppDir());
    ASSERT_TRUE(fontLoaded);
  }
  Mainform& loadWindow(AppState state = {}) {
    state.AppDir = appDir_;
    window_ = std::make_unique<Mainform>(state);
    window_->load();
    return *window_;
  }
  // The window shown at 1000 x 700 with a design of the given size, drawn.
  Mainform& showWindow(int designW, int designH) {
    Mainform& w = loadWindow();
    eng::SetBounds(eng::v16(designW), eng::v16(designH));
    w.show();
    w.resize(1000, 700);
    QApplication::processEvents();
    w.LayoutDesignView();
    w.RedrawDesign();
    return w;
  }
  platform::Tool* tool(const QString& band, const QString& name) {
    return window_->bar().band(band)->tool(name);
  }
  std::unique_ptr<Mainform> window_;
};

}  // namespace wz::test
