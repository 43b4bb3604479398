// What a recorded page says: its text operations, in order.
#pragma once

#include <QStringList>

#include "print_document.h"

namespace wz::test {

inline QStringList textsOf(const print::RecordedPage& page) {
  QStringList texts;
  for (const print::PrintOp& op : page.ops)
    if (const auto* t = std::get_if<print::TextOp>(&op)) texts << t->text;
  return texts;
}

template <class Op>
std::vector<Op> opsOf(const print::RecordedPage& page) {
  std::vector<Op> found;
  for (const print::PrintOp& op : page.ops)
    if (const auto* o = std::get_if<Op>(&op)) found.push_back(*o);
  return found;
}

}  // namespace wz::test
