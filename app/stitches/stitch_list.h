// The list machinery both stitch collections share: items in the order added,
// addressed by 1-based position, and one snapshot for undo.
#pragma once

#include <QIODevice>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "stitch_records.h"

namespace wz {

template <class Stitch>
class StitchList {
 public:
  // Removes the item at `position` (1-based); a position out of range is
  // ignored, as a stale position from the view must not end the program.
  void Remove(int position) {
    if (position >= 1 && position <= count()) m_items.erase(m_items.begin() + (position - 1));
  }
  // The item at `position` (1-based); throws std::out_of_range outside. The
  // reference stays valid until the list next changes its length.
  Stitch& Item(int position) { return m_items.at(static_cast<std::size_t>(position - 1)); }
  const Stitch& Item(int position) const {
    return m_items.at(static_cast<std::size_t>(position - 1));
  }
  int32_t count() const { return static_cast<int32_t>(m_items.size()); }

  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  const std::vector<Stitch>& items() const { return m_items; }
  const std::vector<Stitch>& snapshot() const { return m_snapshot; }

  // Empties the items; the snapshot stays for a later Restore.
  void eraseAll() { m_items.clear(); }
  // Takes the undo copy: the snapshot becomes a copy of the items.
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
    std::erase_if(m_items, [x](const Stitch& s) { return s.ColorIndex == x; });
    if (!bShift) return;
    for (Stitch& s : m_items)
      if (s.ColorIndex > x) --s.ColorIndex;
  }

  bool operator==(const StitchList&) const = default;

 protected:
  template <class Where>
  void recolourWhere(int16_t iOriginal, int16_t iNew, Where where) {
    for (Stitch& s : m_items)
      if (s.ColorIndex == iOriginal && where(s)) s.ColorIndex = iNew;
  }

  // The count, then each item through `write`; false when any write fails.
  template <class Write>
  bool saveList(QIODevice& fh, Write write) const {
    if (!records::writeCount(fh, m_items.size())) return false;
    return std::all_of(m_items.begin(), m_items.end(),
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
    m_items = std::move(static_cast<StitchList&>(loaded).m_items);
    m_snapshot.clear();
    return true;
  }

  std::vector<Stitch> m_items;
  std::vector<Stitch> m_snapshot;
};

}  // namespace wz
