#include "translation.h"

#include <gtest/gtest.h>

#include "insert_object_dialog.h"

namespace wz::test {
namespace {

// A program folder whose translations/ holds a one-text translation for
// Esperanto, made by the build from tests/data/weftanza_studio_eo.ts.
const QString TestAppDir = QStringLiteral(WZ_TRANSLATED_APPDIR);

QString insertObjectTitle() { return InsertObjectDialog({}, {}, {}).windowTitle(); }

class TranslationTest : public ::testing::Test {
 protected:
  void TearDown() override { removeTranslation(); }
};

TEST_F(TranslationTest, TheUsersLocaleTranslatesTheTextsItHas) {
  ASSERT_TRUE(installTranslation(TestAppDir, QLocale(QLocale::Esperanto)));
  EXPECT_EQ(insertObjectTitle(), "Enmeti objekton");
  removeTranslation();
  EXPECT_EQ(insertObjectTitle(), "Insert Object");
}

TEST_F(TranslationTest, ALocaleWithoutTranslationChangesNothing) {
  for (const QLocale& locale :
       {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::German)}) {
    EXPECT_FALSE(installTranslation(TestAppDir, locale)) << locale.name().toStdString();
    EXPECT_EQ(insertObjectTitle(), "Insert Object");
  }
}

TEST_F(TranslationTest, AFolderWithoutTranslationsChangesNothing) {
  EXPECT_FALSE(installTranslation(QStringLiteral("/nonexistent"), QLocale(QLocale::Esperanto)));
  EXPECT_EQ(insertObjectTitle(), "Insert Object");
}

}  // namespace
}  // namespace wz::test
