// Commands by tool name. Each command file registers the names it handles;
// a name registered twice is a programming error found at start-up.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "command_context.h"

namespace wz {

using Command = std::function<void(CommandContext&, const QString& name)>;

struct DuplicateCommand : std::logic_error {
  using std::logic_error::logic_error;
};

class CommandRegistry {
 public:
  // Throws DuplicateCommand when `name` is already registered.
  void add(const QString& name, Command command);
  void add(const QStringList& names, const Command& command);
  bool contains(const QString& name) const { return m_commands.contains(name); }
  // Runs the command of `name`; false when there is none.
  bool run(CommandContext& context, const QString& name) const;
  QStringList names() const { return m_commands.keys(); }

 private:
  QHash<QString, Command> m_commands;
};

// Every command of the program, from each command file.
CommandRegistry allCommands();

// The command files' registrations.
void registerViewCommands(CommandRegistry& r);
void registerDrawingToolCommands(CommandRegistry& r);
void registerPasteCommands(CommandRegistry& r);
void registerAreaCommands(CommandRegistry& r);
void registerDesignMoveCommands(CommandRegistry& r);
void registerEditCommands(CommandRegistry& r);
void registerFileCommands(CommandRegistry& r);
void registerChartCommands(CommandRegistry& r);
void registerOpenCommand(CommandRegistry& r);
void registerHistoryCommands(CommandRegistry& r);
void registerPictureCommands(CommandRegistry& r);
void registerOxsCommands(CommandRegistry& r);
void registerPaletteAndHelpCommands(CommandRegistry& r);
void registerThreadCommands(CommandRegistry& r);
void registerPaletteDialogCommands(CommandRegistry& r);
void registerPaletteCommands(CommandRegistry& r);
// A conversion to a catalogue without threads would change nothing: its
// tools are disabled (the catalogues are read once a run).
void disableEmptyConversions(platform::ActionBar& bar, const ThreadCatalogues& catalogues);
void registerKnittingCommands(CommandRegistry& r);
void registerMotifCommands(CommandRegistry& r);
void registerPrintCommands(CommandRegistry& r);
void registerImportCommands(CommandRegistry& r);

}  // namespace wz
