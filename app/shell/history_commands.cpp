// Undo and redo, bookmarks and the bookmark reminder.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <optional>

#include "action_bar.h"
#include "app_state.h"
#include "bookmark_name.h"
#include "bookmark_reminder.h"
#include "chart_commands.h"
#include "command_registry.h"
#include "data_places.h"
#include "editor.h"
#include "engine_text.h"
#include "history.h"
#include "palette.h"
#include "preferences_dialog.h"
#include "settings_names.h"

namespace wz {

namespace {

constexpr int BookmarkToolId = 77101;

void setRedoEnabled(platform::ActionBar& bar, bool on) {
  for (platform::Tool* t : bar.tools(QStringLiteral("mnuRedo"))) t->setEnabled(on);
}

// The design as it was before Undo goes to the redo file first. Undo again
// finds the snapshot already in place: the redo file keeps the design the
// first Undo took away. A history keeps that design in memory instead.
void undo(CommandContext& c) {
  if (c.editor.usesHistory()) {
    c.editor.RestoreUndo();
    setRedoEnabled(c.bar, c.editor.canRedo());
    return;
  }
  if (!c.state.NoUndo && !c.editor.undo.restored() && SaveChart(c, c.places.redoFile()))
    setRedoEnabled(c.bar, true);
  c.editor.RestoreUndo();
}

// The thread of maker number `number` in the palette now loaded: the one at
// `was` when it still has that number, else the first with it, else 1.
int16_t threadNumbered(const QString& number, int16_t was) {
  if (number.isEmpty()) return 1;
  const design::Palette& palette = design::palette();
  if (was <= palette.count() && palette.number(was) == number) return was;
  for (int i = 1; i <= palette.count(); ++i)
    if (palette.number(i) == number) return static_cast<int16_t>(i);
  return 1;
}

// Loading the redo file or a bookmark brings back a design that differs from
// what is on disk: it stays marked changed, so closing still offers to save.
// The thread in hand stays in hand when the design brought back has it.
void returnTo(CommandContext& c, const QString& path) {
  const int16_t was = c.editor.tools.CurrentColour;
  const QString number = design::palette().number(was);
  if (!LoadChart(c, path)) return;
  c.editor.doc.ChartDirty = 1;
  c.editor.tools.CurrentColour = threadNumbered(number, was);
}

// A step forward in the history, keeping the thread in hand as a return to
// the redo file does.
void stepForward(CommandContext& c) {
  const int16_t was = c.editor.tools.CurrentColour;
  const QString number = design::palette().number(was);
  if (!c.editor.Redo()) return;
  c.editor.doc.ChartDirty = 1;
  c.editor.tools.CurrentColour = threadNumbered(number, was);
}

void redo(CommandContext& c) {
  if (c.editor.usesHistory()) {
    stepForward(c);
    setRedoEnabled(c.bar, c.editor.canRedo());
    return;
  }
  returnTo(c, c.places.redoFile());
  setRedoEnabled(c.bar, false);
}

// A change of levels starts Undo afresh: Redo has nothing to return to.
void preferences(CommandContext& c) {
  const std::optional<int> levels = askUndoLevels(c.editor.undoLevels(), c.window);
  if (!levels) return;
  c.editor.setUndoLevels(*levels);
  settings::write(settings::UndoLevels, QString::number(c.editor.undoLevels()));
  setRedoEnabled(c.bar, false);
}

void loadBookmark(CommandContext& c) {
  if (c.chosenCaption.isEmpty()) return;
  c.editor.StoreUndo();
  returnTo(c, c.places.bookmarksFolder() + c.chosenCaption);
  setRedoEnabled(c.bar, false);
}

void switchReminder(CommandContext& c) {
  c.state.ReminderOn = !c.state.ReminderOn;
  settings::write(settings::AutoSave,
                  c.state.ReminderOn ? QStringLiteral("1") : QStringLiteral("0"));
  for (platform::Tool* t : c.bar.tools(QStringLiteral("btnRemind")))
    t->setChecked(c.state.ReminderOn);
}

}  // namespace

bool RecordBookmark(CommandContext& c) { return SaveChart(c, bookmarkFileName(c.places)); }

void rebuildBookmarkMenu(platform::ActionBar& bar, const DataPlaces& places) {
  platform::Band* band = bar.band(QStringLiteral("popBookMarks"));
  if (!band) return;
  for (int i = band->count() - 1; i >= 0; --i) band->remove(i);
  const QDir folder(places.bookmarksFolder());
  QDir::Filters files = QDir::Files;
  for (const QString& name : folder.entryList({QStringLiteral("*.CHART")}, files, QDir::Name))
    band->add(BookmarkToolId, QStringLiteral("tiBmk"), name);
  bar.recalcLayout();
}

void checkReminder(CommandContext& c) {
  if (!c.reminder.due(c.state.ReminderOn, c.editor.doc.ChartDirty == 1)) return;
  if (prompter().message(
          QCoreApplication::translate("wz::Commands",
                                      "It has been 10 or more minutes since you last SAVED.\n"
                                      "Would you like to update the BookMark?"),
          DefaultTitle, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes)
    RecordBookmark(c);
}

void disableRedo(platform::ActionBar& bar) { setRedoEnabled(bar, false); }

int storedUndoLevels() { return settings::whole(settings::UndoLevels); }

void registerHistoryCommands(CommandRegistry& r) {
  r.add("btnUndo", [](CommandContext& c, const QString&) { undo(c); });
  r.add("mnuRedo", [](CommandContext& c, const QString&) { redo(c); });
  r.add("mnuCheckPoint", [](CommandContext& c, const QString&) { RecordBookmark(c); });
  r.add("tiBmk", [](CommandContext& c, const QString&) { loadBookmark(c); });
  r.add("btnRemind", [](CommandContext& c, const QString&) { switchReminder(c); });
  r.add("mnuPreferences", [](CommandContext& c, const QString&) { preferences(c); });
}

}  // namespace wz
