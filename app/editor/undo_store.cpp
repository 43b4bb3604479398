/*
 * Takes the one design snapshot through each joined participant's store step and puts it back
 * through their restore steps, newest-joined first.
 */
#include "undo_store.h"

namespace wz::editor {

void UndoStore::join(Step store, Step restore) {
  m_participants.push_back({std::move(store), std::move(restore)});
}

void UndoStore::StoreUndo() {
  for (const Participant& p : m_participants) p.store();
  m_hasSnapshot = true;
  m_restored = false;
}

void UndoStore::RestoreUndo() {
  if (!m_hasSnapshot) return;
  for (auto p = m_participants.rbegin(); p != m_participants.rend(); ++p) p->restore();
  m_restored = true;
}

}  // namespace wz::editor
