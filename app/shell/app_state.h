// The process-wide state of the program, set up at start and shared by the
// commands. One instance, owned by the main window.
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
  int16_t ChartDirty = 0;
  QString SymbolFontName = QStringLiteral("Pellinor Software");
  int16_t ZoomPixels = 8;
  int32_t ViewMode = 0;
  int16_t ClothStyle = 0;
  int32_t ShapeMode = 0;
  QString FooterCredit, FooterMaker, FooterPage;
  QString CurrentFileName = QStringLiteral("Noname.CHART");
  int16_t CurrentTool = 0;
  int16_t CurrentColour = 1;
  float HolesPerInch = 14;
  int32_t GridColour = 9474192;
  bool bShowGrid = true;
  bool ReminderOn = false;
  bool bSomething_To_Paste = false;
  // The design view.
  int16_t ScrollCol = 0, ScrollRow = 0;  // the design cell in the view's top-left corner
  int16_t ViewCols = 0, ViewRows = 0;    // whole cells the view shows
  bool CellPaintReady = false;           // cells are painted only after a full redraw
  float KnotRadius = 0.2f;
  bool GhostStale = true;

  void setDefaultFooters() {
    FooterCredit = QStringLiteral("Created using Weftanza Studio");
    FooterMaker = QStringLiteral("by Pellinor Software");
    FooterPage = QStringLiteral("Page %d");
  }
};

}  // namespace wz
