// The nesting of bursts on one set of announcements, shared by the grid's
// and the palette's: a write made while a burst is under way waits for the
// outermost to end, and what waited is announced while bursting() still
// holds, so a subscriber can tell the end of a burst from a lone write.
#pragma once

#include <QtGlobal>
#include <utility>

namespace wz::design {

class BurstCount {
 public:
  // Counts one write announced; true when it is to be announced now, false
  // when it waits for the end of the bursts under way.
  bool announcesNow() {
    ++m_stamp;
    return m_depth == 0;
  }
  void begin() { ++m_depth; }
  // Ends one burst. When it was the outermost, runs `announceWaiting` (the
  // writes that waited) and returns true: the caller then tells that the
  // burst ended. Nested ends run nothing and return false.
  template <typename Announce>
  bool end(Announce&& announceWaiting) {
    if (--m_depth > 0) return false;
    m_ending = true;
    std::forward<Announce>(announceWaiting)();
    m_ending = false;
    return true;
  }
  // Whether a burst is under way or announcing its end.
  bool bursting() const { return m_depth > 0 || m_ending; }
  // The writes announced, in bursts or not.
  quint64 stamp() const { return m_stamp; }

 private:
  int m_depth = 0;
  bool m_ending = false;
  quint64 m_stamp = 0;
};

}  // namespace wz::design
