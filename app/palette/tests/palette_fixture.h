// A small design in the engine with an editor over it, for the palette
// logic's tests; messages are answered by the scripted seam.
#pragma once

#include <vector>

#include "app_fixture.h"
#include "design_engine.h"
#include "editor.h"
#include "editor_host.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "palette_entry.h"

namespace wz::test {

class QuietHost : public editor::EditorHost {
 public:
  void redrawDesign() override {}
  void drawGridLines() override {}
  void showInfoText(const QString&, int) override {}
  void setRubberBand(const editor::RubberBand&) override {}
  void drawMarkPreview(double, double, bool) override {}
  void selectTool(int) override {}
  void undoStored() override {}
  void setBusy(bool) override {}
};

struct TestThread {
  const char* number;
  int32_t colour;
};

class PaletteTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    eng::InitArray();
    eng::setBounds(20, 20);
  }
  // Threads 1..n; each keeps its position in its strands-and-info text.
  void setThreads(const std::vector<TestThread>& threads) {
    int16_t n = static_cast<int16_t>(threads.size());
    eng::SetMaxPal(&n);
    eng::ClearInUse();
    for (int i = 1; i <= n; ++i) {
      palette::PaletteEntry e;
      e.Color = threads[std::size_t(i - 1)].colour;
      e.SymbolColor = e.Color ^ 0xFFFFFF;
      e.Symbol = static_cast<int16_t>(40 + i);
      e.Strands = static_cast<int16_t>(1 + i % 3);
      e.Number = QString::fromLatin1(threads[std::size_t(i - 1)].number);
      e.Name = QStringLiteral("name %1").arg(i);
      e.Info = QStringLiteral("info %1").arg(i);
      palette::writeEntry(i, e);
    }
  }
  // Numbers "T1", "T2", ... in colours that differ.
  void setPlainThreads(int n) {
    std::vector<QByteArray> numbers;
    std::vector<TestThread> threads;
    for (int i = 1; i <= n; ++i) numbers.push_back("T" + QByteArray::number(i));
    for (int i = 1; i <= n; ++i)
      threads.push_back({numbers[std::size_t(i - 1)].constData(), i * 1000});
    setThreads(threads);
  }

  QuietHost host_;
  editor::Editor editor_{host_};
};

}  // namespace wz::test
