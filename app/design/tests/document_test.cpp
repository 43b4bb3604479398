/*
 * Checks the document's announced fields: each real change fires its aspect's signal once, and a
 * repeated value fires none. A DocumentBurst gives one signal per kind and a single drawingChanged
 * when the outermost burst ends. drawingShown cancels only a drawing change announced before it.
 * The cloth colour is the palette's index 0. Footers replace only %d.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "app_fixture.h"
#include "design_document.h"
#include "palette.h"

namespace wz::test {
namespace {

using design::Document;
using design::DocumentEvents;

using Signal = void (DocumentEvents::*)();

// Footers come from chart files: nothing in them but "%d" is a format.
TEST(Footers, OnlyThePageNumberIsReplaced) {
  // Both %d become 3; %s and %n are kept as written.
  EXPECT_EQ(design::footerForPage("Page %d of %s %n %d", 3), "Page 3 of %s %n 3");
}

struct Write {
  const char* what;
  std::function<void(Document&)> change;
  Signal signal;
  bool drawsTheView;
};

// Each row gives a write, the signal it must fire and whether drawingChanged must follow. Only
// colours and collections redraw the view.
const Write Writes[] = {
    {"cloth count", [](Document& d) { d.HolesPerInch = 18; }, &DocumentEvents::holesPerInchChanged,
     false},
    {"grid colour", [](Document& d) { d.GridColour = 255; }, &DocumentEvents::coloursChanged, true},
    {"cloth colour", [](Document& d) { d.setClothColour(0x123456); },
     &DocumentEvents::coloursChanged, true},
    {"comments", [](Document& d) { d.ChartComments = "A gift"; }, &DocumentEvents::textsChanged,
     false},
    {"footer", [](Document& d) { d.FooterPage = "p. %d"; }, &DocumentEvents::textsChanged, false},
    {"default footers", [](Document& d) { d.setDefaultFooters(); }, &DocumentEvents::textsChanged,
     false},
    {"collections", [](Document& d) { d.clearCollections(); }, &DocumentEvents::collectionsChanged,
     true},
    {"changed mark", [](Document& d) { d.ChartDirty = 1; }, &DocumentEvents::changedMarkChanged,
     false},
    {"file name", [](Document& d) { d.CurrentFileName = "a.CHART"; },
     &DocumentEvents::fileNameChanged, false},
};

class DocumentTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The palette is global, so the cloth colour is reset to white here; the cloth row's 0x123456
    // is then always a change.
    design::palette().setClothColour(0xffffff);
  }
};

TEST_F(DocumentTest, EachWriteAnnouncesOnceAndAnUnchangedValueNothing) {
  for (const Write& w : Writes) {
    SCOPED_TRACE(w.what);
    // Each row starts from a new Document, so a value left by an earlier row cannot make its write
    // a no-change.
    Document doc;
    QSignalSpy announced(&doc.events(), w.signal);
    QSignalSpy drawing(&doc.events(), &DocumentEvents::drawingChanged);
    w.change(doc);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(drawing.count(), w.drawsTheView ? 1 : 0);
    // The same value again is no change, except that emptying the
    // collections always says so (their contents are not compared).
    if (w.signal == &DocumentEvents::collectionsChanged) continue;
    // The same write again must leave both counts where they were.
    w.change(doc);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(drawing.count(), w.drawsTheView ? 1 : 0);
  }
}

TEST_F(DocumentTest, ABurstAnnouncesEachKindOnceWhenTheOutermostEnds) {
  Document doc;
  QSignalSpy texts(&doc.events(), &DocumentEvents::textsChanged);
  QSignalSpy colours(&doc.events(), &DocumentEvents::coloursChanged);
  QSignalSpy drawing(&doc.events(), &DocumentEvents::drawingChanged);
  QSignalSpy count(&doc.events(), &DocumentEvents::holesPerInchChanged);
  {
    const design::DocumentBurst outer(doc.events());
    {
      const design::DocumentBurst inner(doc.events());
      doc.ChartComments = "one";
      doc.setDefaultFooters();
      doc.GridColour = 1;
      doc.clearCollections();
    }
    doc.setClothColour(0x0000ff);
    // The inner burst has ended but the outer one is still open, so nothing has been emitted yet.
    EXPECT_EQ(texts.count() + colours.count() + drawing.count(), 0);
  }
  // Comments and footers give one textsChanged, grid and cloth colour one coloursChanged. Colours
  // and collections together give a single drawingChanged. holesPerInch was never written.
  EXPECT_EQ(texts.count(), 1);
  EXPECT_EQ(colours.count(), 1);
  EXPECT_EQ(drawing.count(), 1);
  EXPECT_EQ(count.count(), 0);
}

TEST_F(DocumentTest, AViewDrawnInsideABurstIsNotDrawnAgainAtItsEnd) {
  Document doc;
  QSignalSpy drawing(&doc.events(), &DocumentEvents::drawingChanged);
  {
    const design::DocumentBurst burst(doc.events());
    doc.GridColour = 1;
    // drawingShown after the change clears the pending drawing; below, called before the change,
    // it does not.
    doc.events().drawingShown();
  }
  EXPECT_EQ(drawing.count(), 0);
  {
    const design::DocumentBurst burst(doc.events());
    doc.events().drawingShown();
    doc.GridColour = 2;
  }
  EXPECT_EQ(drawing.count(), 1);
}

TEST_F(DocumentTest, TheClothColourIsThePalettesIndexZero) {
  Document doc;
  doc.setClothColour(0x00ff00);
  EXPECT_EQ(design::palette().colour(0), 0x00ff00);
  design::palette().setClothColour(0x0000ff);
  EXPECT_EQ(doc.clothColour(), 0x0000ff);
}

TEST_F(DocumentTest, AnUnattachedFieldHoldsItsValueSilently) {
  Document doc;
  QSignalSpy thread(&doc.events(), &DocumentEvents::currentThreadChanged);
  // Unattached, writes only store the value. After attach, writing 5 twice gives one signal, since
  // the second write changes nothing.
  design::Announced<int16_t> current{1};
  current = 4;
  EXPECT_EQ(current, 4);
  current.attach(&doc.events(), design::DocumentAspect::CurrentThread);
  current = 5;
  current = 5;
  EXPECT_EQ(thread.count(), 1);
}

}  // namespace
}  // namespace wz::test
