// The list machinery both stitch collections share: items in the order added,
// addressed by 1-based position, and one snapshot for undo.
#pragma once

#include <cstdint>
#include <vector>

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

  bool operator==(const StitchList&) const = default;

 protected:
  std::vector<Stitch> m_items;
  std::vector<Stitch> m_snapshot;
};

}  // namespace wz
