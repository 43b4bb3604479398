// Undo levels above one: a bounded history of whole-design states that Undo
// and Redo step through, beside the single snapshot of one level.
#include <gtest/gtest.h>

#include <vector>

#include "app_fixture.h"
#include "design_engine.h"
#include "editor.h"
#include "editor_host.h"
#include "engine.h"
#include "engine_text.h"
#include "grid_events.h"
#include "palette_events.h"

namespace wz::editor {
namespace {

class CountingHost : public EditorHost {
 public:
  void redrawDesign() override {}
  void drawGridLines() override {}
  void showInfoText(const QString&, int) override {}
  void setRubberBand(const RubberBand&) override {}
  void drawMarkPreview(double, double, bool) override {}
  void selectTool(int) override {}
  void undoStored() override { ++stored; }
  void setBusy(bool) override {}
  void setGhost(const GhostOverlay&) override {}
  int stored = 0;
};

class UndoHistoryTest : public ::wz::test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    eng::InitArray();
    int16_t threads = 20;
    eng::SetMaxPal(&threads);
    eng::setBounds(30, 20);
  }
  // Change number k: a snapshot, then cell (k, 0) in thread k.
  void change(Editor& e, int k) {
    e.StoreUndo();
    eng::setFull(k, 0, k);
  }
  // How many of cells (1..n, 0) are stitched, checking they run from 1 up.
  static int changesShown(int n = 10) {
    int shown = 0;
    for (int k = 1; k <= n; ++k)
      if (eng::cell(k, 0).Color1 == k) shown = k;
    for (int k = 1; k <= shown; ++k) EXPECT_EQ(eng::cell(k, 0).Color1, k) << "cell " << k;
    return shown;
  }

  // The grid's and the palette's writes announced so far.
  static quint64 announcedWrites() {
    return design::gridEvents().stamp() + design::paletteEvents().stamp();
  }

  CountingHost host_;
};

TEST_F(UndoHistoryTest, FiveUndosWalkBackFiveChangesAndRedoWalksForward) {
  Editor e{host_};
  e.setUndoLevels(5);
  for (int k = 1; k <= 5; ++k) change(e, k);
  for (int k = 4; k >= 0; --k) {
    e.RestoreUndo();
    EXPECT_EQ(changesShown(), k);
  }
  e.RestoreUndo();  // nothing older
  EXPECT_EQ(changesShown(), 0);
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(e.Redo());
    EXPECT_EQ(changesShown(), k);
  }
  EXPECT_FALSE(e.Redo());
  EXPECT_FALSE(e.canRedo());
}

TEST_F(UndoHistoryTest, AChangeAfterUndoDropsRedo) {
  Editor e{host_};
  e.setUndoLevels(5);
  for (int k = 1; k <= 3; ++k) change(e, k);
  e.RestoreUndo();
  e.RestoreUndo();
  EXPECT_TRUE(e.canRedo());
  change(e, 7);
  EXPECT_FALSE(e.canRedo());
  EXPECT_FALSE(e.Redo());
  EXPECT_EQ(eng::cell(7, 0).Color1, 7);
  e.RestoreUndo();
  EXPECT_EQ(changesShown(), 1);
  EXPECT_EQ(eng::cell(7, 0).Color1, 0);
}

TEST_F(UndoHistoryTest, TheOldestStepFallsOffBeyondTheLimit) {
  Editor e{host_};
  e.setUndoLevels(5);
  for (int k = 1; k <= 7; ++k) change(e, k);
  EXPECT_EQ(e.history().backSteps(), 5);
  for (int i = 0; i < 10; ++i) e.RestoreUndo();
  EXPECT_EQ(changesShown(), 2);
}

TEST_F(UndoHistoryTest, OneLevelKeepsOneSnapshotThatUndoReturnsToEveryTime) {
  Editor e{host_};
  for (int k = 1; k <= 3; ++k) change(e, k);
  e.RestoreUndo();
  EXPECT_EQ(changesShown(), 2);
  e.RestoreUndo();
  EXPECT_EQ(changesShown(), 2);
  EXPECT_FALSE(e.Redo());
  EXPECT_FALSE(e.usesHistory());
}

TEST_F(UndoHistoryTest, NoUndoDisablesEveryLevel) {
  Editor e{host_, true};
  e.setUndoLevels(5);
  EXPECT_FALSE(e.usesHistory());
  for (int k = 1; k <= 3; ++k) change(e, k);
  EXPECT_EQ(e.doc.ChartDirty, 1);
  const quint64 written = announcedWrites();
  e.RestoreUndo();
  EXPECT_FALSE(e.Redo());
  EXPECT_EQ(changesShown(), 3);
  EXPECT_EQ(host_.stored, 0);
  EXPECT_EQ(announcedWrites(), written) << "nothing brought back, nothing announced";
}

// What shows the design follows a step back or forward by itself: the size
// (and so the layout at the corner brought back), the cells and the
// palette, each once.
TEST_F(UndoHistoryTest, EachStepIsAnnouncedOnce) {
  struct Counts {
    int size = 0, cells = 0, palette = 0;
  };
  for (const int levels : {1, 3}) {
    SCOPED_TRACE(levels);
    Editor e{host_};
    e.setUndoLevels(levels);
    change(e, 1);
    change(e, 2);
    Counts n;
    QObject listener;
    QObject::connect(&design::gridEvents(), &design::GridEvents::sizeChanged, &listener,
                     [&n] { ++n.size; });
    QObject::connect(&design::gridEvents(), &design::GridEvents::cellsChanged, &listener,
                     [&n] { ++n.cells; });
    QObject::connect(&design::paletteEvents(), &design::PaletteEvents::paletteChanged, &listener,
                     [&n] { ++n.palette; });
    e.RestoreUndo();
    EXPECT_EQ(n.size, 1);
    EXPECT_EQ(n.cells, 1);
    // The snapshot's threads and its cloth together; a history leaves a
    // palette that did not change alone.
    EXPECT_EQ(n.palette, levels == 1 ? 1 : 0);
    if (levels == 1) continue;
    ASSERT_TRUE(e.Redo());
    EXPECT_EQ(n.size, 2);
    EXPECT_EQ(n.cells, 2);
  }
}

TEST_F(UndoHistoryTest, LevelsAreHeldToOneToAHundred) {
  Editor e{host_};
  e.setUndoLevels(0);
  EXPECT_EQ(e.undoLevels(), 1);
  e.setUndoLevels(101);
  EXPECT_EQ(e.undoLevels(), 100);
}

// A step puts back the whole design: palette, collections, size, cloth
// count, grid colour and texts, not only the cells.
TEST_F(UndoHistoryTest, AStepKeepsTheWholeDesign) {
  Editor e{host_};
  e.setUndoLevels(3);
  e.addBackStitch(1, 1, 2, 2, 3);
  e.doc.ChartComments = QStringLiteral("before");
  e.StoreUndo();
  e.clearCollections();
  e.doc.ChartComments = QStringLiteral("after");
  e.doc.HolesPerInch = 18;
  e.doc.GridColour = 255;
  eng::setBounds(10, 10);
  eng::setPalColor(0, 123);
  eng::setPalColor(4, 456);
  eng::setPalName(4, QStringLiteral("Renamed"));
  int16_t fewer = 5;
  eng::SetMaxPal(&fewer);
  e.RestoreUndo();
  EXPECT_EQ(e.doc.DesignBackStitches.count(), 1);
  EXPECT_EQ(e.doc.ChartComments, QStringLiteral("before"));
  EXPECT_EQ(e.doc.HolesPerInch, 14.0f);
  EXPECT_EQ(e.doc.GridColour, 9474192);
  EXPECT_EQ(eng::boundsX(), 30);
  EXPECT_EQ(eng::maxPal(), 20);
  EXPECT_NE(eng::palColor(0), 123);
  EXPECT_NE(eng::palColor(4), 456);
  EXPECT_NE(eng::palName(4), QStringLiteral("Renamed"));
  ASSERT_TRUE(e.Redo());
  EXPECT_EQ(e.doc.DesignBackStitches.count(), 0);
  EXPECT_EQ(e.doc.ChartComments, QStringLiteral("after"));
  EXPECT_EQ(eng::boundsX(), 10);
  EXPECT_EQ(eng::maxPal(), 5);
  EXPECT_EQ(eng::palColor(4), 456);
  EXPECT_EQ(eng::palName(4), QStringLiteral("Renamed"));
}

// A load snapshots the design before it and the loaded one after it: Undo
// goes straight back to the design before the load.
TEST_F(UndoHistoryTest, ALoadIsOneStep) {
  Editor e{host_};
  e.setUndoLevels(5);
  change(e, 1);
  e.storeBeforeReplacing();
  eng::InitArray();
  eng::setFull(9, 9, 2);
  e.StoreUndo();
  e.RestoreUndo();
  EXPECT_EQ(changesShown(), 1);
  EXPECT_EQ(eng::cell(9, 9).Color1, 0);
  ASSERT_TRUE(e.Redo());
  EXPECT_EQ(eng::cell(9, 9).Color1, 2);
  EXPECT_EQ(changesShown(), 0);
}

TEST_F(UndoHistoryTest, OneLevelTakesNoHistoryStepBeforeALoad) {
  Editor e{host_};
  change(e, 1);
  e.storeBeforeReplacing();
  eng::setFull(2, 0, 2);
  e.RestoreUndo();
  EXPECT_EQ(changesShown(), 0);
}

}  // namespace
}  // namespace wz::editor
