#include "text_limits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

namespace wz {

namespace {

int ceiling(int limit, const QString& text) { return std::max(limit, int(text.size())); }

}  // namespace

// The field's own length limit is kept at the longer of `limit` and its
// text, so a longer text shrinks but never grows.
void limitTyping(QLineEdit* field, int limit) {
  field->setMaxLength(ceiling(limit, field->text()));
  QObject::connect(field, &QLineEdit::textChanged, field, [field, limit](const QString& text) {
    if (field->maxLength() == ceiling(limit, text)) return;
    const int cursor = field->cursorPosition();  // a new limit puts the text in again
    field->setMaxLength(ceiling(limit, text));
    field->setCursorPosition(cursor);
  });
}

void showLongText(QLineEdit* field, int limit, const QString& text) {
  field->setMaxLength(ceiling(limit, text));
  field->setText(text);
}

void limitTyping(QPlainTextEdit* box, int limit) {
  auto ceiling = std::make_shared<qsizetype>(std::max<qsizetype>(limit, box->toPlainText().size()));
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit, ceiling] {
    const qsizetype length = box->toPlainText().size();
    const int excess = int(length - *ceiling);
    QTextCursor cursor = box->textCursor();
    // Typed or pasted text ends at the cursor; a text put in whole (the
    // cursor then at its start) is kept, as a text read from a file is.
    if (excess > 0 && cursor.position() >= excess) {
      cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
      cursor.removeSelectedText();
      return;
    }
    *ceiling = std::max<qsizetype>(limit, length);
  });
}

}  // namespace wz
