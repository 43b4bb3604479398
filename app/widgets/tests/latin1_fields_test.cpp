/*
 * Checks plainMarks and firstUnkeptCharacter on plain strings, then keepLatin1 on live fields fed
 * key events that carry text, looking at the resulting text, cursor and tooltip. The fixture hides
 * any tip after each test so that one test's warning cannot pass for the next one's.
 */
#include "latin1_fields.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>

#include "app_fixture.h"

namespace wz::test {
namespace {

TEST(Latin1Fields, TypographicMarksBecomePlainAndOtherLettersStay) {
  const struct {
    const char16_t* text;
    const char* plain;
  } cases[] = {{u"1990\u20132000", "1990-2000"}, {u"a\u2014b", "a--b"},
               {u"\u2018x\u2019", "'x'"},        {u"\u201Cx\u201D", "\"x\""},
               {u"wait\u2026", "wait..."},       {u"Cr\u00e8me \u00ff", "Cr\u00e8me \u00ff"}};
  // The last case has è and ÿ, both at most 0xFF, so it comes back unchanged.
  for (const auto& c : cases) EXPECT_EQ(plainMarks(QString::fromUtf16(c.text)), c.plain);
  EXPECT_TRUE(firstUnkeptCharacter(QStringLiteral("Cr\u00e8me")).isNull());
  // The first character above 0xFF is 0x2603, not the 0x20ac after it.
  EXPECT_EQ(firstUnkeptCharacter(QStringLiteral("a\u00ff\u2603\u20ac")), QChar(0x2603));
}

// Key presses carrying the characters, as a keyboard layout delivers them.
void type(QWidget& field, const QString& text) {
  for (const QChar c : text) {
    // The field inserts the event's text as typed, so textEdited fires as it would for a user.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&field, &press);
  }
}

class Latin1FieldTest : public AppTest {
 protected:
  void TearDown() override {
    QToolTip::hideText();
    AppTest::TearDown();
  }
  static bool warned(QChar c) {
    return QToolTip::isVisible() && QToolTip::text() == unkeptCharacterWarning(c);
  }
};

TEST_F(Latin1FieldTest, ALineFieldTakesMarksAsPlainAndWarnsOnce) {
  QLineEdit field;
  keepLatin1(&field);
  field.show();
  type(field, QStringLiteral("say \u201Chi\u201D\u2026"));
  EXPECT_EQ(field.text(), "say \"hi\"...");
  field.setCursorPosition(4);
  type(field, QStringLiteral("\u2014"));
  EXPECT_EQ(field.text(), "say --\"hi\"...");
  // 4 plus the 2 characters of "--" is 6.
  EXPECT_EQ(field.cursorPosition(), 6) << "the cursor stays after what was typed";
  EXPECT_FALSE(QToolTip::isVisible());

  type(field, QStringLiteral("\u2603"));
  EXPECT_TRUE(warned(QChar(0x2603)));
  type(field, QStringLiteral("\u20ac"));
  // The second character leaves the first tip, since the flag is still set.
  EXPECT_TRUE(warned(QChar(0x2603))) << "once while the field holds such a character";
  // Clearing fires textChanged with nothing unkept, which resets the flag, so the next character
  // warns again.
  field.clear();
  type(field, QStringLiteral("\u20ac"));
  EXPECT_TRUE(warned(QChar(0x20ac)));
}

TEST_F(Latin1FieldTest, ATextBoxTakesMarksAsPlainAndWarnsOnce) {
  QPlainTextEdit box;
  keepLatin1(&box);
  box.show();
  box.insertPlainText(QStringLiteral("\u2018Rose\u2019 \u2013 red"));
  EXPECT_EQ(box.toPlainText(), "'Rose' - red");
  // 12 is the whole plain text's length: the cursor moved with the replaced text.
  EXPECT_EQ(box.textCursor().position(), 12);
  EXPECT_FALSE(QToolTip::isVisible());
  box.insertPlainText(QStringLiteral("\u2603"));
  EXPECT_TRUE(warned(QChar(0x2603)));
}

}  // namespace
}  // namespace wz::test
