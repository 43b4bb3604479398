/*
 * Tests the runtime check window: its texts and twip-scaled geometry, and that pressing OK or
 * closing the window ends the event loop with code 0. Each loop test arms a five-second timer that
 * exits with 2, so a hang fails instead of blocking.
 */
#include "form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

TEST(Form1, ShowsCaptionLabelAndButtonInTwipPlaces) {
  rtprobe::Form1 form;
  form.show();
  EXPECT_EQ(form.windowTitle(), "Rtprobe Application");
  EXPECT_EQ(form.okButton()->text(), "OK");
  EXPECT_TRUE(form.label()->wordWrap());
  EXPECT_TRUE(form.label()->text().contains("Weftanza Studio"));
  // At 96 dots per inch a pixel is 15 twips.
  EXPECT_EQ(rtprobe::twipsToPixels(3165, 96), 211);
  EXPECT_EQ(rtprobe::twipsToPixels(1350, 96), 90);
  EXPECT_LE(form.okButton()->geometry().bottom(), form.height());
  EXPECT_LE(form.label()->geometry().right(), form.width());
}

TEST(Form1, OkEndsTheProgram) {
  QPointer<rtprobe::Form1> form = new rtprobe::Form1;
  form->show();
  // The click is queued so it runs once exec has started the loop.
  QTimer::singleShot(0, [&] { QTest::mouseClick(form->okButton(), Qt::LeftButton); });
  QTimer failSafe;
  failSafe.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&failSafe, &QTimer::timeout, [&] {
    timedOut = true;
    QApplication::exit(2);
  });
  failSafe.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(timedOut);
  QApplication::processEvents();
  // WA_DeleteOnClose deletes the window with deleteLater, so posted deferred deletes are flushed
  // before the QPointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull()) << "the window closes with the program";
}

TEST(Form1, ClosingTheWindowEndsTheProgram) {
  auto* form = new rtprobe::Form1;
  form->show();
  // Closing the last window quits the application under Qt's default quit-on-last-window-closed
  // behaviour.
  QTimer::singleShot(0, form, &QWidget::close);
  QTimer::singleShot(5000, [] { QApplication::exit(2); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
