/*
 * Runs the windowless --save-as command. readRequest checks the arguments into a SaveAsRequest.
 * convert refuses to replace an existing OUT without --force, then loads IN with loadDesignFile
 * and writes it with saveDesignFile. runSaveAsCommand returns 2 with the usage text for bad
 * arguments, and 1 when loading or writing fails or the engine throws.
 */
#include "save_as_command.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <exception>
#include <optional>

#include "batch_design.h"

namespace wz {

namespace {

const QString SaveAsSwitch = QStringLiteral("--save-as");
const QString Usage = QStringLiteral(
    "usage: wzstudio --save-as OUT.chart|OUT.oxs [--force] [--maker NAME] IN\n"
    "  IN: a chart, an old-format pattern (.wzw) or an Open Cross-Stitch (.oxs) file\n"
    "  NAME: the maker of an old-format pattern's threads: %1 (the first is the default)");

struct SaveAsRequest {
  QString output, input;
  bool force = false;
  WzwMaker maker = WzwMakers[0];
};

int say(const QString& text, int status) {
  QTextStream(stderr) << "wzstudio: " << text << '\n';
  return status;
}

bool knownEnding(const QString& path) {
  return path.endsWith(QStringLiteral(".chart"), Qt::CaseInsensitive) ||
         path.endsWith(QStringLiteral(".oxs"), Qt::CaseInsensitive);
}

// The first argument that is not an option becomes IN; a second one, an unknown option, or
// --save-as or --maker given last with no value, is reported as unexpected.
std::optional<SaveAsRequest> readRequest(const QStringList& arguments, const QDir& here,
                                         QString& problem) {
  SaveAsRequest r;
  // Starts at 1, skipping arguments[0].
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == SaveAsSwitch && i + 1 < arguments.size())
      r.output = here.absoluteFilePath(arguments[++i]);
    else if (a == QStringLiteral("--force"))
      r.force = true;
    else if (a == MakerSwitch && i + 1 < arguments.size()) {
      const std::optional<WzwMaker> maker = readWzwMaker(arguments[++i], problem);
      if (!maker) return std::nullopt;
      r.maker = *maker;
    } else if (!a.startsWith(QStringLiteral("--")) && r.input.isEmpty())
      r.input = here.absoluteFilePath(a);
    else
      return problem = QStringLiteral("unexpected argument \"%1\"").arg(a), std::nullopt;
  }
  if (r.output.isEmpty() || r.input.isEmpty())
    return problem = QStringLiteral("--save-as needs OUT and IN"), std::nullopt;
  // The ending is compared without regard to case, so "OUT.CHART" is accepted.
  if (!knownEnding(r.output))
    return problem = QStringLiteral("OUT must end in .chart or .oxs"), std::nullopt;
  return r;
}

int convert(const SaveAsRequest& r, const QString& appDir) {
  // The check comes before anything is loaded, so an existing OUT is left untouched without
  // --force.
  if (QFileInfo::exists(r.output) && !r.force)
    return say(QStringLiteral("%1 exists; give --force to replace it.").arg(r.output), 1);
  editor::Document doc;
  const BatchLoad load = loadDesignFile(appDir, r.input, doc, r.maker);
  if (!load.loaded) return say(load.error, 1);
  // A notice is reported with status 0 and the conversion goes on.
  if (!load.notice.isEmpty()) say(load.notice, 0);
  if (const QString why = saveDesignFile(r.output, doc); !why.isEmpty())
    return say(QStringLiteral("%1 could not be written: %2").arg(r.output, why), 1);
  return 0;
}

}  // namespace

bool wantsSaveAs(const QStringList& arguments) { return arguments.contains(SaveAsSwitch); }

int runSaveAsCommand(const QStringList& arguments, const QString& appDir,
                     const QString& currentDir) {
  QString problem;
  const std::optional<SaveAsRequest> request = readRequest(arguments, QDir(currentDir), problem);
  // The usage text's %1 is filled with the list of known thread makers.
  if (!request) return say(problem + '\n' + Usage.arg(wzwMakerList()), 2);
  // An exception from loading the stitch engine ends the run with status 1 instead of escaping.
  try {
    return convert(*request, appDir);
  } catch (const std::exception& e) {
    return say(QStringLiteral("the stitch engine cannot be loaded: %1").arg(e.what()), 1);
  }
}

}  // namespace wz
