// The list machinery both stitch collections share: items in the order added,
// addressed by 1-based position, and one snapshot for undo.
#pragma once

#include <QIODevice>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "stitch_records.h"

namespace wz {

template <class Stitch>
class StitchList {
 public:
  using List = std::vector<Stitch>;

  // Removes the item at `position` (1-based); a position out of range is
  // ignored, as a stale position from the view must not end the program.
  void Remove(int position) {
    if (position >= 1 && position <= count()) edit().erase(edit().begin() + (position - 1));
  }
  // The item at `position` (1-based); throws std::out_of_range outside. The
  // reference stays valid until the list next changes.
  Stitch& Item(int position) { return edit().at(static_cast<std::size_t>(position - 1)); }
  const Stitch& Item(int position) const {
    return items().at(static_cast<std::size_t>(position - 1));
  }
  int32_t count() const { return static_cast<int32_t>(items().size()); }

  auto begin() { return edit().begin(); }
  auto end() { return edit().end(); }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }

  const List& items() const { return *m_items; }
  const List& snapshot() const { return *m_snapshot; }

  // Empties the items; the snapshot stays for a later Restore.
  void eraseAll() { m_items = std::make_shared<List>(); }
  // The snapshot and the items share one list until the items change, so
  // taking and putting back the undo copy of lists that stand still (as
  // while stitches are painted) costs nothing.
  void Store() { m_snapshot = m_items; }
  // Puts the undo copy back; the snapshot stays, so undo can run again.
  void Restore() { m_items = m_snapshot; }

  // Every item of colour iOriginal gets iNew.
  void Search_And_Replace(int16_t iOriginal, int16_t iNew) {
    recolourWhere(iOriginal, iNew, [](const Stitch&) { return true; });
  }
  // Removes the items of colour x; with bShift, the colours above x then move
  // down one, as the palette's entries do when x is taken out.
  void RemoveColourNumber(int16_t x, bool bShift) {
    std::erase_if(edit(), [x](const Stitch& s) { return s.ColorIndex == x; });
    if (!bShift) return;
    for (Stitch& s : edit())
      if (s.ColorIndex > x) --s.ColorIndex;
  }

  bool operator==(const StitchList& other) const {
    return items() == other.items() && snapshot() == other.snapshot();
  }

 protected:
  // The items to change: copied first while the snapshot shares them.
  List& edit() {
    if (m_items.use_count() > 1) m_items = std::make_shared<List>(*m_items);
    return *m_items;
  }

  template <class Where>
  void recolourWhere(int16_t iOriginal, int16_t iNew, Where where) {
    for (Stitch& s : edit())
      if (s.ColorIndex == iOriginal && where(s)) s.ColorIndex = iNew;
  }

  // The count, then each item through `write`; false when any write fails.
  template <class Write>
  bool saveList(QIODevice& fh, Write write) const {
    if (!records::writeCount(fh, items().size())) return false;
    return std::all_of(items().begin(), items().end(),
                       [&](const Stitch& s) { return write(fh, s); });
  }

  // Reads a count of `recordBytes`-sized records that must end by `limit`,
  // then each record through `readAndAdd(fh, into)`, which adds it to a list
  // of the collection's own kind (through its checks) and returns false on a
  // short read. A failure part way leaves this list untouched.
  template <class Collection, class ReadAndAdd>
  bool loadList(QIODevice& fh, qint64 limit, int recordBytes, ReadAndAdd readAndAdd) {
    const std::optional<int32_t> n = records::readCount(fh, limit, recordBytes);
    if (!n) return false;
    Collection loaded;
    for (int32_t k = 0; k < *n; ++k)
      if (!readAndAdd(fh, loaded)) return false;
    m_items = static_cast<StitchList&>(loaded).m_items;
    m_snapshot = std::make_shared<List>();
    return true;
  }

 private:
  std::shared_ptr<List> m_items = std::make_shared<List>();
  std::shared_ptr<List> m_snapshot = std::make_shared<List>();
};

}  // namespace wz
