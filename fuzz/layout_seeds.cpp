// Writes the seed layouts of layout_reader_fuzz into the folder named by
// its argument: the program's own layout as it saves it at exit, one with a
// tool bar moved and hidden, and a short one naming a single band.
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QToolBar>
#include <cstdio>

#include "action_bar.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: layout_seeds FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  QFile layout(QStringLiteral(COMMAND_LAYOUT_PATH));
  if (!layout.open(QIODevice::ReadOnly)) return 1;
  QMainWindow window;
  platform::ActionBar bar(&window, platform::parseLayout(QString::fromUtf8(layout.readAll())));
  bool ok = bar.saveLayout(folder.filePath(QStringLiteral("STUDIO.LYT")));

  platform::Band* view = bar.band(QStringLiteral("bndView"));
  if (!view || !view->toolBar()) return 1;
  window.addToolBar(Qt::LeftToolBarArea, view->toolBar());
  window.insertToolBarBreak(view->toolBar());
  view->setVisible(false);
  ok = bar.saveLayout(folder.filePath(QStringLiteral("moved.LYT"))) && ok;

  QFile few(folder.filePath(QStringLiteral("few-bands.LYT")));
  if (!few.open(QIODevice::WriteOnly)) return 1;
  QDataStream s(&few);
  s << QByteArray("WZLYT") << qint32(2) << qint32(2);
  s << QStringLiteral("bndToolbar") << true << qint32(Qt::BottomToolBarArea) << true;
  s << QStringLiteral("popFile") << false << qint32(0) << false;
  return ok && s.status() == QDataStream::Ok ? 0 : 1;
}
