/*
 * Keeps numeric line edits to digits, and a full stop when asked, by filtering their key presses
 * before the field sees them. The filter is a child of the field, so it lives and dies with the
 * field.
 */
#include "numeric_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace wz {

namespace {

class NumericKeyFilter : public QObject {
 public:
  NumericKeyFilter(QObject* parent, bool allowPoint) : QObject(parent), m_allowPoint(allowPoint) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) return false;
    const QString text = key->text();
    // Keys that type nothing (arrows, Tab, Delete) are the field's own business.
    if (text.isEmpty() || !text[0].isPrint()) return false;
    // Returning true swallows the key: '7' gives 55 and passes, while 'x' gives 0 and is dropped.
    return filterNumericKey(text[0].unicode(), m_allowPoint) == 0;
  }

 private:
  bool m_allowPoint;
};

}  // namespace

int filterNumericKey(int key, bool allowPoint) {
  const bool digit = key >= '0' && key <= '9';
  const bool point = allowPoint && key == '.';
  return digit || point || key == BackspaceKey ? key : 0;
}

void acceptOnlyNumbers(QLineEdit* field, bool allowPoint) {
  field->installEventFilter(new NumericKeyFilter(field, allowPoint));
}

}  // namespace wz
