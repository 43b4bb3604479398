/*
 * Moves recorded operations down the page and splits or joins header and footer text. shiftDown
 * visits the variant with one lambda for each kind of operation that holds points, and the other
 * kinds match the catch-all and are left as they are.
 */
#include "print_ops.h"

namespace wz::print {

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void shiftDown(PrintOp& op, int32_t dy) {
  const QPoint d(0, dy);
  std::visit(
      Overloaded{[&](LineOp& o) { o.from += d, o.to += d; },
                 [&](RectOp& o) { o.corner1 += d, o.corner2 += d; },
                 [&](CircleOp& o) { o.centre += d; }, [&](PolygonOp& o) { o.points.translate(d); },
                 [&](TextOp& o) { o.baseline += d; }, [&](PathOp& o) { o.path.translate(d); },
                 [&](PictureOp& o) { o.corner1 += d, o.corner2 += d; }, [](auto&) {}},
      op);
}

// For example, "a|b|c|d" gives left "a", centre "b" and right "c|d", while "a|b" leaves the right
// part empty.
PageText PageText::parse(const QString& text) {
  const qsizetype first = text.indexOf('|');
  if (first < 0) return {text, {}, {}};
  const qsizetype second = text.indexOf('|', first + 1);
  if (second < 0) return {text.left(first), text.mid(first + 1), {}};
  return {text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
}

QString PageText::joined() const {
  return isEmpty() ? QString() : left + '|' + centre + '|' + right;
}

}  // namespace wz::print
