#include "latin1_fields.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <memory>

namespace wz {

namespace {

struct Mark {
  char16_t typographic;
  const char* plain;
};
constexpr Mark Marks[] = {{u'\u2013', "-"},  {u'\u2014', "--"}, {u'\u2018', "'"},  {u'\u2019', "'"},
                          {u'\u201C', "\""}, {u'\u201D', "\""}, {u'\u2026', "..."}};

bool hasMark(const QString& text) {
  for (const Mark& m : Marks)
    if (text.contains(QChar(m.typographic))) return true;
  return false;
}

// Shows the warning when the field has just come to hold a character it
// cannot keep; `warned` remembers it until the field is free of them again.
void warnOnce(QWidget* field, const QString& text, bool& warned) {
  const QChar c = firstUnkeptCharacter(text);
  if (c.isNull()) {
    warned = false;
    return;
  }
  if (warned) return;
  warned = true;
  QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), unkeptCharacterWarning(c),
                     field);
}

}  // namespace

QString plainMarks(const QString& text) {
  QString plain = text;
  for (const Mark& m : Marks) plain.replace(QChar(m.typographic), QLatin1String(m.plain));
  return plain;
}

QChar firstUnkeptCharacter(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() > 0xFF) return c;
  return {};
}

QString unkeptCharacterWarning(QChar c) {
  return QCoreApplication::translate(
             "wz::Latin1Fields",
             "\"%1\" cannot be kept: only Western European (Latin-1) letters and "
             "signs are saved, and it would be saved as \"?\".")
      .arg(c);
}

void keepLatin1(QLineEdit* field) {
  auto warned = std::make_shared<bool>(false);
  // A text put in by the program (a cleared field) may end the warning too.
  QObject::connect(field, &QLineEdit::textChanged, field, [warned](const QString& text) {
    if (firstUnkeptCharacter(text).isNull()) *warned = false;
  });
  QObject::connect(field, &QLineEdit::textEdited, field, [field, warned](const QString& text) {
    if (hasMark(text)) {
      const int cursor = int(plainMarks(text.left(field->cursorPosition())).size());
      field->setText(plainMarks(text));
      field->setCursorPosition(cursor);
    }
    warnOnce(field, field->text(), *warned);
  });
}

void keepLatin1(QPlainTextEdit* box) {
  auto warned = std::make_shared<bool>(false);
  auto busy = std::make_shared<bool>(false);
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, warned, busy] {
    if (*busy) return;
    *busy = true;
    // Replaced through cursors, so the user's own cursor moves with the text.
    for (const Mark& m : Marks) {
      QTextCursor found = box->document()->find(QString(QChar(m.typographic)));
      for (; !found.isNull(); found = box->document()->find(QString(QChar(m.typographic)), found))
        found.insertText(QLatin1String(m.plain));
    }
    *busy = false;
    warnOnce(box, box->toPlainText(), *warned);
  });
}

}  // namespace wz
