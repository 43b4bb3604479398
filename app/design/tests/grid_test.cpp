// The grid's writes and their announcements: each write announces the cells
// it touched, a burst announces once.
#include "grid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <functional>

#include "app_fixture.h"
#include "grid_events.h"
#include "palette.h"
#include "palette_events.h"

namespace wz::test {
namespace {

class GridTest : public AppTest {
 protected:
  // Count 5 keeps colours 1 and 2 inside the palette; a higher colour would be stored as 0 by
  // setColor1 and setColor2.
  void SetUp() override {
    AppTest::SetUp();
    grid_.clear();
    grid_.setSize(60, 40);
    grid_.setOrigin(0, 0);
    design::palette().setCount(5);
  }
  // The spy lives only for this call, so only the rectangles emitted by `write` are returned.
  QList<QRect> announced(const std::function<void()>& write) {
    QSignalSpy cells(&design::gridEvents(), &design::GridEvents::cellsChanged);
    write();
    QList<QRect> rects;
    for (const QList<QVariant>& args : cells) rects << args.at(0).toRect();
    return rects;
  }
  // Cells holding anything, a lone direction included.
  int usedIn(const QRect& r) {
    // Any difference from a default Cell counts, so a lone direction counts too.
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += grid_.cell(x, y) != design::Cell{} ? 1 : 0;
    return n;
  }
  design::Grid& grid_ = design::grid();
};

TEST_F(GridTest, EachWriteAnnouncesExactlyTheCellsItTouched) {
  struct Case {
    const char* name;
    std::function<void(design::Grid&)> write;
    QRect touched;
  };
  // The line's corners are reversed, and its announcement is the rectangle between them, from
  // (4,2) to (10,12).
  const std::vector<Case> cases = {
      {"a full stitch", [](auto& g) { g.setFull(3, 4, 2); }, QRect(3, 4, 1, 1)},
      {"a first half", [](auto& g) { g.setColor1(5, 6, 2); }, QRect(5, 6, 1, 1)},
      {"a second half", [](auto& g) { g.setColor2(5, 7, 2); }, QRect(5, 7, 1, 1)},
      {"a direction", [](auto& g) { g.setDirection(5, 8, 1); }, QRect(5, 8, 1, 1)},
      {"a line", [](auto& g) { g.line(10, 12, 4, 2, 1); }, QRect(QPoint(4, 2), QPoint(10, 12))},
      {"a filled block", [](auto& g) { g.block(2, 5, 3, 9, 1, true); },
       QRect(QPoint(2, 3), QPoint(5, 9))},
      {"an outline", [](auto& g) { g.block(2, 5, 3, 9, 1, false); },
       QRect(QPoint(2, 3), QPoint(5, 9))},
      {"a column",
       [](auto& g) { g.writeColumn(7, QByteArray(design::ColumnBytes, 1).constData()); },
       QRect(7, 0, 1, design::GridSide)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_.clear();
    // Exactly one announcement with exactly the expected rectangle; the two checks below show it
    // is not wider than the stitching.
    EXPECT_EQ(announced([&] { c.write(grid_); }), QList<QRect>{c.touched});
    EXPECT_GT(usedIn(c.touched), 0) << "the write stitched inside what it announced";
    EXPECT_EQ(usedIn(design::wholeGrid()), usedIn(c.touched)) << "and nothing outside it";
  }
}

TEST_F(GridTest, ACircleIsPlacedAndAnnouncedInDesignCellsWhateverTheOrigin) {
  // circle subtracts the origin before calling the engine, so the engine gets (2,3)-(10,9) while
  // the announcement and the stitches stay at the design cells (12,8)-(20,14).
  grid_.setOrigin(10, 5);
  const QRect box(QPoint(12, 8), QPoint(20, 14));
  EXPECT_EQ(announced([&] { grid_.circle(12, 8, 20, 14, 1, true); }), QList<QRect>{box});
  EXPECT_GT(usedIn(box), 0);
  EXPECT_EQ(usedIn(design::wholeGrid()), usedIn(box));
}

TEST_F(GridTest, ATranslationAnnouncesTheBandsItMovedAndEmptied) {
  grid_.setFull(2, 3, 1);
  // Columns 2..4 move 3 to the right. The band runs from min(2,5)=2 to max(4,7)=7 over rows 0 to
  // lastOf(40)=40. dy is 0, so there is no row band.
  EXPECT_EQ(announced([&] { grid_.translate(2, 4, 0, 0, 3, 0); }),
            QList<QRect>{QRect(QPoint(2, 0), QPoint(7, 40))});
  EXPECT_EQ(grid_.cell(5, 3).Color1, 1);
  EXPECT_FALSE(grid_.isUsed(2, 3));
}

TEST_F(GridTest, AWriteThatChangesNothingAnnouncesNothing) {
  grid_.setFull(3, 4, 2);
  // A repeated stitch and the emptying of an already empty cell both leave the cell as it was.
  EXPECT_TRUE(announced([&] { grid_.setFull(3, 4, 2); }).isEmpty());
  EXPECT_TRUE(announced([&] { grid_.setFull(8, 8, 0); }).isEmpty());
}

TEST_F(GridTest, ABurstAnnouncesTheUnionOnceAndTheSizeBeforeIt) {
  QSignalSpy size(&design::gridEvents(), &design::GridEvents::sizeChanged);
  QList<QString> order;
  const auto c1 = QObject::connect(&design::gridEvents(), &design::GridEvents::sizeChanged,
                                   [&] { order << "size"; });
  const auto c2 = QObject::connect(&design::gridEvents(), &design::GridEvents::cellsChanged,
                                   [&] { order << "cells"; });
  // Union of (3,4), the block (10..12,20..21) and (30,2): from (3,2) to (30,21). The size is
  // announced once, before the cells.
  const QList<QRect> rects = announced([&] {
    const design::GridBurst outer;
    grid_.setFull(3, 4, 2);
    {
      const design::GridBurst inner;
      grid_.setSize(50, 30);
      grid_.block(10, 12, 20, 21, 1, true);
    }
    EXPECT_EQ(size.count(), 0) << "nothing while a burst is under way";
    grid_.setFull(30, 2, 1);
  });
  EXPECT_EQ(rects, QList<QRect>{QRect(QPoint(3, 2), QPoint(30, 21))});
  EXPECT_EQ(size.count(), 1);
  EXPECT_EQ(order, (QList<QString>{"size", "cells"}));
  QObject::disconnect(c1);
  QObject::disconnect(c2);
  // A burst with no writes emits no cellsChanged.
  const QList<QRect> none = announced([] { const design::GridBurst unchanged; });
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(GridTest, TheUndoCopyAndTheDataBlockAnnounceTheWholeGridAndThePalette) {
  QSignalSpy palette(&design::paletteEvents(), &design::PaletteEvents::paletteChanged);
  grid_.setFull(3, 4, 2);
  grid_.keepUndoCopy();
  grid_.setFull(3, 4, 0);
  EXPECT_EQ(announced([&] { grid_.restoreUndoCopy(); }), QList<QRect>{design::wholeGrid()});
  EXPECT_EQ(grid_.cell(3, 4).Color1, 2);
  // The restore announced the palette once; the load below announces it a second time.
  EXPECT_EQ(palette.count(), 1);

  const QString path = QDir(appDir_).filePath("block.bin");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("\x04\0\0\0", 4));  // where the data block starts: right after this
  file.close();
  ASSERT_TRUE(grid_.saveDataBlock(path));
  grid_.setFull(3, 4, 0);
  EXPECT_EQ(announced([&] { EXPECT_TRUE(grid_.loadDataBlock(path)); }),
            QList<QRect>{design::wholeGrid()});
  EXPECT_EQ(grid_.cell(3, 4).Color1, 2);
  // The load announced the palette once more, making two in all.
  EXPECT_EQ(palette.count(), 2);
}

TEST_F(GridTest, ADesignBurstAnnouncesThePaletteThenTheGridThenItsEnd) {
  QList<QString> order;
  design::GridEvents& grid = design::gridEvents();
  design::PaletteEvents& palette = design::paletteEvents();
  const QList<QMetaObject::Connection> connections = {
      QObject::connect(&grid, &design::GridEvents::cellsChanged, [&] { order << "cells"; }),
      QObject::connect(&grid, &design::GridEvents::burstEnded, [&] { order << "end"; }),
      QObject::connect(&palette, &design::PaletteEvents::paletteChanged,
                       [&] { order << "palette"; }),
      QObject::connect(&palette, &design::PaletteEvents::burstEnded,
                       [&] { order << "palette end"; })};
  {
    const design::DesignBurst burst;
    grid_.setFull(3, 4, 2);
    design::palette().setColour(1, 0x123456);
    EXPECT_TRUE(grid.bursting());
    EXPECT_TRUE(palette.bursting());
    EXPECT_TRUE(order.isEmpty());
  }
  // DesignBurst's members are destroyed in reverse order, so the palette burst ends first and the
  // grid burst after it.
  EXPECT_EQ(order, (QList<QString>{"palette", "palette end", "cells", "end"}));
  order.clear();
  { const design::DesignBurst unchanged; }
  // Even an empty burst emits both burstEnded signals.
  EXPECT_EQ(order, (QList<QString>{"palette end", "end"})) << "an end is announced all the same";
  for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
}

TEST_F(GridTest, TheSizeIsAnnouncedAndTheOriginIsNot) {
  QSignalSpy size(&design::gridEvents(), &design::GridEvents::sizeChanged);
  grid_.setSize(70, 80);
  grid_.setOrigin(3, 4);
  // Only setSize signalled; setOrigin added nothing to the count.
  EXPECT_EQ(size.count(), 1);
  EXPECT_EQ(grid_.width(), 70);
  EXPECT_EQ(grid_.height(), 80);
  EXPECT_EQ(grid_.origin(), QPoint(3, 4));
}

}  // namespace
}  // namespace wz::test
