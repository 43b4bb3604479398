// The floor of the main window's start-up: a plain Qt program that shows,
// maximised, what wzstudio's main window shows (the menu bar, menus,
// toolbars and status band of its command layout, a palette of 50 rows of
// text and a design of 200 x 200 cells) with none of the program's own work:
// no engine, settings, recovery or design model. Timed beside wzstudio, its
// main window first, by `bench/startup_bench.sh RUNS --main-window`.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>
#include <algorithm>

namespace {

struct Band {
  QString name, caption, kind;
  QList<QStringList> tools;  // name, caption, help, sub-band, kind
};

QList<Band> readLayout(const QString& path) {
  QList<Band> bands;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return bands;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(QLatin1Char('\t'));
    if (f.value(0) == QLatin1String("band") && f.size() >= 4)
      bands.append({f[1], f[2], f[3], {}});
    else if (f.value(0) == QLatin1String("tool") && !bands.isEmpty())
      bands.last().tools.append(f.mid(1));
  }
  return bands;
}

QIcon drawnIcon(int seed) {
  QPixmap picture(16, 16);
  picture.fill(Qt::lightGray);
  QPainter p(&picture);
  p.setPen(QColor::fromHsv(seed * 37 % 360, 200, 160));
  p.drawLine(2, 2 + seed % 12, 13, 13 - seed % 12);
  p.drawRect(4, 4, 7, 7);
  return QIcon(picture);
}

void fillBand(QWidget* holder, const Band& band, const QMap<QString, QMenu*>& menus) {
  int seed = 0;
  for (const QStringList& t : band.tools) {
    const QString kind = t.value(4);
    if (auto* bar = qobject_cast<QToolBar*>(holder)) {
      if (kind == QLatin1String("combo"))
        bar->addWidget(new QComboBox(bar));
      else if (kind == QLatin1String("label"))
        bar->addWidget(new QLabel(t.value(1), bar));
      else
        bar->addAction(drawnIcon(++seed), t.value(1))->setToolTip(t.value(2));
    } else if (auto* menu = qobject_cast<QMenu*>(holder)) {
      if (QMenu* sub = menus.value(t.value(3)))
        menu->addMenu(sub)->setText(t.value(1));
      else
        menu->addAction(t.value(1))->setStatusTip(t.value(2));
    }
  }
}

// The palette panel's rows: swatch, symbol, number, strands.
class PalettePanel : public QWidget {
 public:
  PalettePanel() { setFixedWidth(230); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFont symbols(QStringLiteral("Pellinor Software"), 10);
    const QFont text(QStringLiteral("Courier New"), 10);
    for (int i = 0; i < 50; ++i) {
      const int top = i * 20;
      p.setPen(Qt::black);
      p.setBrush(QColor::fromHsv(i * 7 % 360, 180, 200));
      p.drawRoundedRect(12, top, 47, 19, 5, 5);
      p.setFont(symbols);
      p.drawText(70, top + 16, QString(QChar(char16_t(33 + i))));
      p.setFont(text);
      p.drawText(120, top + 14, QString::number(300 + i));
      p.drawText(215, top + 14, QStringLiteral("2 strands.  Thread %1").arg(i + 1));
    }
  }
};

// The design: 200 x 200 cells of 8 pixels with their grid lines.
class DesignView : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(200, 200, 200));
    for (int x = 0; x <= std::min(width(), 1600); x += 8) p.drawLine(x, 0, x, height());
    for (int y = 0; y <= std::min(height(), 1600); y += 8) p.drawLine(0, y, width(), y);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QFontDatabase::addApplicationFont(app.applicationDirPath() +
                                    QStringLiteral("/PellinorSymbols.ttf"));
  QMainWindow window;
  const QList<Band> bands = readLayout(QStringLiteral(WZ_COMMAND_LAYOUT));
  QMap<QString, QMenu*> menus;
  for (const Band& b : bands)
    if (b.kind != QLatin1String("toolbar") && b.kind != QLatin1String("menubar") &&
        b.kind != QLatin1String("statusbar"))
      menus.insert(b.name, new QMenu(b.caption, &window));
  for (const Band& b : bands) {
    if (b.kind == QLatin1String("toolbar")) {
      fillBand(window.addToolBar(b.caption), b, menus);
    } else if (b.kind == QLatin1String("menubar")) {
      for (const QStringList& t : b.tools)
        if (QMenu* menu = menus.value(t.value(3)))
          window.menuBar()->addMenu(menu)->setText(t.value(1));
    } else if (b.kind == QLatin1String("statusbar")) {
      for (const QStringList& t : b.tools) window.statusBar()->addWidget(new QLabel(t.value(1)), 1);
    } else {
      fillBand(menus.value(b.name), b, menus);
    }
  }
  auto* centre = new QWidget(&window);
  auto* row = new QHBoxLayout(centre);
  row->addWidget(new PalettePanel);
  row->addWidget(new DesignView, 1);
  window.setCentralWidget(centre);
  // Without a window manager "maximised" means nothing: fill the screen, as wzstudio does.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}
