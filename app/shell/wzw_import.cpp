#include "wzw_import.h"

#include <QCoreApplication>
#include <vector>

#include "bookmark_reminder.h"
#include "busy_window.h"
#include "chart_commands.h"
#include "command_dispatch.h"
#include "design_engine.h"
#include "editor.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "message_file.h"
#include "prompter.h"
#include "shell_services.h"
#include "thread_catalogue.h"
#include "wzw_dialog.h"
#include "wzw_file.h"
#include "wzw_threads.h"

namespace wz {

namespace {

using eng::v16;
using eng::v32;

constexpr int32_t White = 16777215, Black = 0;
constexpr int16_t Strands = 2;
constexpr int EdgeColour = 1;  // old backstitch marks had no colour of their own

struct NewThread {
  QString number, name;
  int32_t colour = Black;
  int16_t symbol = 0;
};

void reportUnreadable(WzwProblem problem) {
  const QString title = msg(35);
  switch (problem) {
    case WzwProblem::BadVersion:
      showMessage(messages().joined({43, 44}), MsgIcon::None, title);
      break;
    case WzwProblem::TooManyThreads:
      showMessage(msg(104), MsgIcon::None, title);
      break;
    case WzwProblem::Damaged:
    case WzwProblem::None:
      showMessage(msg(46), MsgIcon::None, title);
      break;
  }
}

WzwMaker askMaker(QWidget* owner) {
  WzwDialog dialog(owner);
  prompter().showModal(dialog);
  return WzwMaker(dialog.ThreadType());
}

std::optional<FoundThread> findFirst(const ThreadCatalogue& catalogue, const QStringList& keys) {
  for (const QString& key : keys)
    if (std::optional<FoundThread> found = findWzwThread(catalogue, key)) return found;
  return std::nullopt;
}

// Every thread found, or taken as a black one with the user's agreement;
// nothing when the user gives up at an unknown thread.
std::optional<std::vector<NewThread>> findThreads(CommandContext& c, const WzwPattern& p,
                                                  WzwMaker maker) {
  const ThreadCatalogue& catalogue = c.catalogues.catalogue(wzwCatalogueNumber(maker));
  const int n = int(p.threads.size());
  std::vector<NewThread> threads;
  for (int i = 0; i < n; ++i) {
    showProgress(c.guide, int16_t(n + 1), int16_t(i + 2));
    const WzwThread& old = p.threads[std::size_t(i)];
    const QStringList keys = wzwThreadKeys(maker, old.number);
    const QString& key = keys.front();
    if (const std::optional<FoundThread> found = findFirst(catalogue, keys)) {
      threads.push_back({found->number, found->name, found->colour, old.symbol});
      continue;
    }
    if (prompter().message(QCoreApplication::translate("wz::Commands", "Unknown thread : ") + key,
                           DefaultTitle, MsgIcon::None, MsgButtons::OkCancel) != MsgAnswer::Ok)
      return std::nullopt;
    threads.push_back({key, {}, Black, old.symbol});
  }
  return threads;
}

void putPalette(const std::vector<NewThread>& threads) {
  eng::SetMaxPal(v16(int(threads.size())));
  for (int i = 1; i <= int(threads.size()); ++i) {
    const NewThread& t = threads[std::size_t(i - 1)];
    eng::SetPalSymbol(v16(i), v16(t.symbol));
    eng::setPalName(i, t.name);
    eng::SetPalColor(v16(i), v32(t.colour));
    eng::SetPalSymbolColor(v16(i), v32(t.colour));
    eng::SetPalStrands(v16(i), v16(Strands));
    eng::setPalNumber(i, t.number);
    eng::setPalInfo(i, {});
  }
  eng::setPalColor(0, White);
}

void addEdges(editor::Editor& e, int x, int y, uint8_t edges) {
  struct Line {
    uint8_t bit;
    int x1, y1, x2, y2;
  };
  static constexpr Line Lines[] = {{LeftEdge, 0, 0, 0, 1},
                                   {TopEdge, 0, 0, 1, 0},
                                   {FallingDiagonal, 0, 0, 1, 1},
                                   {RisingDiagonal, 0, 1, 1, 0}};
  for (const Line& l : Lines)
    if (edges & l.bit) e.addBackStitch(x + l.x1, y + l.y1, x + l.x2, y + l.y2, EdgeColour);
}

void putCells(CommandContext& c, const WzwPattern& p) {
  eng::setOrigin(0, 0);
  eng::setBounds(p.width, p.height);
  for (int x = 0; x < p.width; ++x) {
    showProgress(c.guide, int16_t(p.width), int16_t(x + 1));
    for (int y = 0; y < p.height; ++y) {
      const WzwCell& cell = p.cell(x, y);
      eng::setDirection(x, y, cell.direction);
      eng::setColor1(x, y, cell.colour1);
      eng::setColor2(x, y, cell.colour2);
      addEdges(c.editor, x, y, cell.edges);
    }
  }
  resetProgress(c.guide);
}

void applyPattern(CommandContext& c, const WzwPattern& p, const std::vector<NewThread>& threads) {
  c.editor.storeBeforeReplacing();
  {
    BusyWindow busy(c.window);
    clearDesign(c);
    putPalette(threads);
    putCells(c, p);
    c.editor.doc.HolesPerInch = p.holesPerInch;
  }
  showLoadedDesign(c);
  c.shell.ReDrawPalette();
  c.editor.StoreUndo();  // Undo straight after the import keeps the imported design
  c.editor.doc.ChartDirty = 0;
  c.reminder.restart();
}

// Giving up at an unknown thread empties the design; the snapshot keeps
// the one the user had, for Undo.
void giveUp(CommandContext& c) {
  showMessage(msg(46), MsgIcon::None, msg(35));
  c.editor.StoreUndo();
  clearDesign(c);
  c.shell.RedrawDesign();
  c.shell.showCurrentThread();
}

}  // namespace

bool ImportWZW(CommandContext& c, const QString& path) {
  WzwReading reading;
  {
    BusyWindow busy(c.window);
    reading = readWzwFile(path);
  }
  if (!reading.pattern) {
    reportUnreadable(reading.problem);
    return false;
  }
  const std::optional<std::vector<NewThread>> threads =
      findThreads(c, *reading.pattern, askMaker(c.window));
  resetProgress(c.guide);
  if (!threads) {
    giveUp(c);
    return false;
  }
  applyPattern(c, *reading.pattern, *threads);
  return true;
}

}  // namespace wz
