// The one undo snapshot of the whole design. Each owner of design data joins
// as a participant with a store and a restore step; StoreUndo runs every
// store step, RestoreUndo every restore step in the reverse order of
// joining, so a later participant can rely on the earlier ones being back.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace wz::editor {

class UndoStore {
 public:
  using Step = std::function<void()>;

  // `noUndo`: both do nothing.
  explicit UndoStore(bool noUndo = false) : m_noUndo(noUndo) {}

  void join(const QString& name, Step store, Step restore);
  void setNoUndo(bool noUndo) { m_noUndo = noUndo; }
  bool noUndo() const { return m_noUndo; }

  void StoreUndo();
  void RestoreUndo();
  bool hasSnapshot() const { return m_hasSnapshot; }

 private:
  struct Participant {
    QString name;
    Step store, restore;
  };
  std::vector<Participant> m_participants;
  bool m_noUndo;
  bool m_hasSnapshot = false;
};

}  // namespace wz::editor
