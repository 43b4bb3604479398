// The one undo snapshot of the whole design. Each owner of design data joins
// with a store and a restore step; StoreUndo runs every store step,
// RestoreUndo every restore step in the reverse order of joining.
#pragma once

#include <functional>
#include <vector>

namespace wz::editor {

class UndoStore {
 public:
  using Step = std::function<void()>;

  void join(Step store, Step restore);

  void StoreUndo();
  void RestoreUndo();
  bool hasSnapshot() const { return m_hasSnapshot; }
  // Whether the design is the snapshot a RestoreUndo put back, with no
  // StoreUndo since: a further restore would change nothing.
  bool restored() const { return m_restored; }

 private:
  struct Participant {
    Step store, restore;
  };
  std::vector<Participant> m_participants;
  bool m_hasSnapshot = false;
  bool m_restored = false;
};

}  // namespace wz::editor
