// Length limits on typing that never cut a text already longer, as texts
// read from files may be: a field holding a longer text may shrink but not
// grow.
#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace wz {

void limitTyping(QLineEdit* field, int limit);
// Shows `text` in a field limited to `limit` without cutting it.
void showLongText(QLineEdit* field, int limit, const QString& text);
// What is typed or pasted beyond the limit is dropped.
void limitTyping(QPlainTextEdit* box, int limit);

}  // namespace wz
