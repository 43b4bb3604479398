// A field of the design whose every write that changes it is announced on
// the document's events. It reads as its value; assigning is the setter.
#pragma once

#include <utility>

#include "document_events.h"

namespace wz::design {

template <typename T>
class Announced {
 public:
  explicit Announced(T value = T()) : m_value(std::move(value)) {}
  Announced(const Announced&) = delete;
  Announced& operator=(const Announced&) = delete;

  // Where the writes are announced, and as what; unattached writes are not.
  void attach(DocumentEvents* events, DocumentAspect aspect) {
    m_events = events;
    m_aspect = aspect;
  }

  operator const T&() const { return m_value; }
  const T& get() const { return m_value; }
  const T* operator->() const { return &m_value; }

  // Announces when `value` differs from the value held. Gives the value, so
  // that fields may be assigned in a chain.
  const T& operator=(const T& value) {
    if (m_value == value) return m_value;
    m_value = value;
    if (m_events) m_events->announce(m_aspect);
    return m_value;
  }

 private:
  T m_value;
  DocumentEvents* m_events = nullptr;
  DocumentAspect m_aspect = DocumentAspect::ChangedMark;
};

}  // namespace wz::design
