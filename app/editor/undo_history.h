// Undo and redo through a bounded history of whole-design states, for more
// than one undo level. Each stored state is the design as it was before a
// change; a step back keeps the design it leaves for a step forward, and a
// new change drops those.
#pragma once

#include <deque>
#include <functional>

#include "design_state.h"

namespace wz::editor {

class UndoHistory {
 public:
  using Capture = std::function<DesignState()>;
  using Apply = std::function<void(const DesignState&)>;

  // `capture` reads the design as it is; `apply` makes the design a state.
  UndoHistory(Capture capture, Apply apply);

  // How many states back Undo can reach (at least 1); the oldest beyond it
  // fall off.
  void setLimit(int levels);
  int limit() const { return m_limit; }
  void clear();

  // Before a change: the design as it is becomes the newest step back,
  // unless that step already holds it; the steps forward are dropped.
  void store();
  // One step back to the newest stored state that differs from the design
  // as it is; false (and nothing changed) when there is none.
  bool undo();
  // One step forward again; false when there is none.
  bool redo();
  // Puts back the newest stored state and drops it, leaving nothing to
  // step forward to: the end of an operation that is called off.
  bool revert();

  bool canUndo() const { return !m_back.empty(); }
  bool canRedo() const { return !m_forward.empty(); }
  int backSteps() const { return static_cast<int>(m_back.size()); }
  // The memory the stored states take, shared blocks counted once.
  std::size_t bytesHeld() const;

 private:
  void pushBack(DesignState s);

  Capture m_capture;
  Apply m_apply;
  int m_limit = 1;
  std::deque<DesignState> m_back, m_forward;
};

}  // namespace wz::editor
