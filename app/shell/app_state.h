// The program's own settings for this run: where it lives and the switches
// and checks of start-up. The design, the view and the tools are the
// editor's (app/editor).
#pragma once

#include <QString>
#include <cstdint>

namespace wz {

struct AppState {
  QString AppDir;  // the program's folder, with a trailing separator
  bool NoUndo = false;
  int16_t AltDialog = 0;
  bool TraceMode = false;
  bool NoCentreLines = false;
  float DisplayScale = 1;
  bool WindowReady = false;
  QString SymbolFontName = QStringLiteral("Pellinor Software");
  bool ReminderOn = false;
  QString StartChart;  // a chart named on the command line, as an absolute path
};

}  // namespace wz
