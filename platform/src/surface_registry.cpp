// The table of live surfaces by handle.
#include <map>
#include <memory>

#include "platform/surface.h"

namespace platform {

namespace {

// Owns every live surface by handle. next is the handle the next add gives out; it starts at 1 so
// that 0 can mean failure to callers.
struct Registry {
  std::map<SurfaceHandle, std::unique_ptr<Surface>> surfaces;
  SurfaceHandle next = 1;
};

// A function-local static, built on first use and shared by every function below.
Registry& registry() {
  static Registry r;
  return r;
}

// Takes the next handle and stores the surface under it; the map owns the surface from here on.
SurfaceHandle add(std::unique_ptr<Surface> surface) {
  Registry& r = registry();
  const SurfaceHandle h = r.next++;
  if (r.next <= 0) r.next = 1;  // wrapped after two thousand million surfaces
  r.surfaces[h] = std::move(surface);
  return h;
}

}  // namespace

// Zero or negative sizes, or an image that cannot be allocated, give handle 0; a new surface
// starts white.
SurfaceHandle createSurface(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  auto* image = new QImage(width, height, QImage::Format_RGB32);
  if (image->isNull()) {
    delete image;
    return 0;
  }
  image->fill(Qt::white);
  return add(std::make_unique<Surface>(image, true, nullptr));
}

// A null pointer or null image gives 0. Other formats are converted in place, so the caller's
// image is RGB32 afterwards.
SurfaceHandle attachSurface(QImage* image, std::function<void(const QRect&)> changed) {
  if (!image || image->isNull()) return 0;
  if (image->format() != QImage::Format_RGB32)
    *image = image->convertToFormat(QImage::Format_RGB32);
  return add(std::make_unique<Surface>(image, false, std::move(changed)));
}

// Erasing destroys the owned Surface; an unknown handle changes nothing.
void releaseSurface(SurfaceHandle handle) { registry().surfaces.erase(handle); }

// The pointer stays valid until releaseSurface is called for the handle; an unknown handle gives
// nullptr.
Surface* surfaceFor(SurfaceHandle handle) {
  auto& s = registry().surfaces;
  const auto it = s.find(handle);
  return it == s.end() ? nullptr : it->second.get();
}

}  // namespace platform
