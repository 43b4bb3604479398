// wzsplash: shows the program's name for a few seconds while it starts.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel splash;
  // The splash-screen and frameless flags make the label appear as a bare start-up window with no
  // title bar or border.
  splash.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  splash.setText(
      QStringLiteral("<div style='padding:24px'><h1>Weftanza Studio</h1>"
                     "<p>Counted cross-stitch design</p>"
                     "<p>by Pellinor Software</p></div>"));
  splash.setAlignment(Qt::AlignCenter);
  splash.setStyleSheet(
      QStringLiteral("background:#f4f0e2; color:#4a2a10; border:2px solid #8c5a28"));
  splash.resize(380, 200);
  splash.show();
  // After 3000 ms the event loop quits, so exec returns and the program ends without user input.
  QTimer::singleShot(3000, &app, &QApplication::quit);
  return QApplication::exec();
}
