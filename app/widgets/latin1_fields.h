// Stored texts are Latin-1: the typographic marks that word processors put
// in place of plain ones are turned back into them as they are typed or
// pasted, and any other character a file cannot keep is pointed out at the
// field, once, rather than turning into "?" unseen when the file is saved.
#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace wz {

// `text` with – — ‘ ’ “ ” … as - -- ' ' " " ...
QString plainMarks(const QString& text);

// The first character of `text` Latin-1 has no code for; nothing (a null
// QChar) when every one can be kept.
QChar firstUnkeptCharacter(const QString& text);

// What the field shows when it holds such a character.
QString unkeptCharacterWarning(QChar c);

// Watches what the user puts into the field: marks become plain, and the
// first character that cannot be kept is named in a tip at the field; the
// tip comes again only after the field has been free of such characters.
void keepLatin1(QLineEdit* field);
void keepLatin1(QPlainTextEdit* box);

}  // namespace wz
