// The program's style draws what the base style draws, without asking every
// image format plugin what a picture file is.
#include "drawn_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyleFactory>
#include <iterator>
#include <memory>
#include <vector>

namespace wz::test {
namespace {

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("imageformats/libqtiff");
}

QImage drawnBox(QStyle* style, const QString& title, bool checkable) {
  QGroupBox box(title);
  box.setCheckable(checkable);
  box.setStyle(style);
  box.resize(160, 90);
  return box.grab().toImage();
}

// Drawn first with the program's style, while the base style's own reading
// of the frame's picture (which asks the plugins) has not run yet.
TEST(DrawnStyleTest, AGroupBoxFrameIsTheBaseStylesPixelForPixelReadWithoutThePlugins) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  DrawnStyle drawn(QStyleFactory::create(QStringLiteral("Fusion")));
  const struct {
    const char* title;
    bool checkable;
  } cases[] = {{"Size", false}, {"", false}, {"Size", true}, {"", true}};
  const bool pluginsBefore = imagePluginLoaded();
  std::vector<QImage> ours;
  for (const auto& c : cases) ours.push_back(drawnBox(&drawn, c.title, c.checkable));
  if (!pluginsBefore) {
    EXPECT_FALSE(imagePluginLoaded()) << "the frame's picture asked every plugin";
  }
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ours[i], drawnBox(fusion.get(), cases[i].title, cases[i].checkable))
        << "title '" << cases[i].title << "', checkable " << cases[i].checkable;
}

}  // namespace
}  // namespace wz::test
