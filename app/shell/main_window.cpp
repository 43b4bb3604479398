#include "main_window.h"

#include "engine.h"

namespace wz {

namespace {

constexpr int16_t StartPaletteSize = 50;
constexpr int16_t StartDesignSide = 200;

}  // namespace

Mainform::Mainform(QString appDir) : m_appDir(std::move(appDir)) {
  setWindowTitle(QStringLiteral("Weftanza Studio by Pellinor Software"));
}

void Mainform::load() { startupInit(); }

void Mainform::startupInit() {
  int16_t palette = StartPaletteSize, zero = 0, side = StartDesignSide;
  eng::SetMaxPal(&palette);
  eng::InitArray();
  eng::SetOrigin(&zero, &zero);
  eng::SetBounds(&side, &side);
}

}  // namespace wz
