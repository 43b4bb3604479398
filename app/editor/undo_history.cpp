#include "undo_history.h"

#include <algorithm>

namespace wz::editor {

UndoHistory::UndoHistory(Capture capture, Apply apply)
    : m_capture(std::move(capture)), m_apply(std::move(apply)) {}

void UndoHistory::setLimit(int levels) {
  m_limit = std::max(1, levels);
  while (static_cast<int>(m_back.size()) > m_limit) m_back.pop_front();
}

void UndoHistory::clear() {
  m_back.clear();
  m_forward.clear();
}

void UndoHistory::pushBack(DesignState s) {
  m_back.push_back(std::move(s));
  if (static_cast<int>(m_back.size()) > m_limit) m_back.pop_front();
}

void UndoHistory::store() {
  DesignState now = m_capture();
  m_forward.clear();
  if (!m_back.empty() && m_back.back().sameDesign(now)) return;
  pushBack(std::move(now));
}

// A snapshot taken with nothing changed after it (as the one a load takes
// of the loaded design) is no step of its own.
bool UndoHistory::undo() {
  DesignState now = m_capture();
  while (!m_back.empty() && m_back.back().sameDesign(now)) m_back.pop_back();
  if (m_back.empty()) return false;
  m_apply(m_back.back());
  m_back.pop_back();
  m_forward.push_back(std::move(now));
  return true;
}

bool UndoHistory::redo() {
  if (m_forward.empty()) return false;
  pushBack(m_capture());
  m_apply(m_forward.back());
  m_forward.pop_back();
  return true;
}

bool UndoHistory::revert() {
  if (m_back.empty()) return false;
  m_capture();  // the keeper compares against the design as it is
  m_apply(m_back.back());
  m_back.pop_back();
  return true;
}

std::size_t UndoHistory::bytesHeld() const {
  std::vector<const DesignState*> all;
  for (const DesignState& s : m_back) all.push_back(&s);
  for (const DesignState& s : m_forward) all.push_back(&s);
  return editor::bytesHeld(all);
}

}  // namespace wz::editor
