/*
 * Parses the batch-conversion command line into a ConvertRequest and runs it without a window:
 * read the picture, bind the engine, load the catalogues, pick the maker's thread candidates,
 * convert, and write the chart. Parser walks the arguments from index 1; each option that takes a
 * value moves the shared index `at` past it, and the first rejected option ends parsing with its
 * message. runConvertCommand turns each failure into a message on the standard error and an exit
 * status: 2 for bad arguments, 1 for anything failing later, 0 once the chart is written.
 */
#include "convert_command.h"

#include <unistd.h>

#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "app_dir.h"
#include "chart_design.h"
#include "chart_file.h"
#include "chart_save.h"
#include "converted_design.h"
#include "data_places.h"
#include "design_engine.h"
#include "design_reset.h"
#include "engine.h"
#include "image_buffer.h"
#include "import_candidates.h"
#include "palette.h"
#include "settings_names.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

// The index of a name is the catalogue position; makerPosition starts its search at 1, so the
// empty entry at 0 is never matched and 0 can stand for an unknown maker.
const QStringList MakerNames = {
    "",         "DMC",     "Anchor",    "Madeira",   "Coates",
    "Appleton", "Paterna", "DMC Wools", "Mill Hill", "Anchor Tapisserie"};

const QString Usage = QStringLiteral(
    "usage: wzstudio --convert PHOTO --width N [--height N] [--threads N] [--maker NAME]\n"
    "                [--dither | --no-dither] [--stretch] [--margin N] [--hpi N]\n"
    "                --output OUT.chart\n"
    "  NAME: DMC, Anchor, Madeira, Coates, Appleton, Paterna, \"DMC Wools\", \"Mill Hill\",\n"
    "        \"Anchor Tapisserie\"; margin 0, 1, 2, 3, 5 or 10");

// Each call builds its own stream on the standard error, and the stream flushes when it goes out
// of scope at the end of the call.
void say(const QString& text) {
  QTextStream err(stderr);
  err << text << '\n';
}

// Progress only for a person watching: a terminal.
void progress(const QString& step) {
  if (isatty(STDERR_FILENO)) say(QStringLiteral("wzstudio: ") + step);
}

// Inclusive bounds; toInt fails on text that is not wholly a number. For example, with 10..999,
// "12" gives 12, while "9" and "12x" give no value.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// Case-insensitive, so "dmc wools" gives 7; any name not in the list gives 0.
int makerPosition(const QString& name) {
  for (int i = 1; i < MakerNames.size(); ++i)
    if (name.compare(MakerNames[i], Qt::CaseInsensitive) == 0) return i;
  return 0;
}

// Holds a reference to the argument list, so the list must outlive the parser; `problem` keeps the
// message of the option that stopped parsing.
struct Parser {
  explicit Parser(const QStringList& arguments) : args(arguments) {}
  const QStringList& args;
  int at = 0;
  ConvertRequest r;
  bool widthGiven = false;
  QString problem;

  // For arguments {"wzstudio", "--width"} with `at` at 1, there is no next argument and the
  // message is "--width needs a value"; otherwise `at` moves onto the value, so the caller's loop
  // skips it.
  bool value(const QString& option, QString& out) {
    if (at + 1 >= args.size()) {
      problem = option + QStringLiteral(" needs a value");
      return false;
    }
    out = args[++at];
    return true;
  }
  bool number(const QString& option, int low, int high, int& out) {
    QString text;
    if (!value(option, text)) return false;
    const std::optional<int> n = wholeNumber(text, low, high);
    if (!n) {
      problem = QStringLiteral("%1 takes a whole number from %2 to %3, not \"%4\"")
                    .arg(option)
                    .arg(low)
                    .arg(high)
                    .arg(text);
      return false;
    }
    out = *n;
    return true;
  }
  bool option(const QString& a);
};

// Returns whether the option, and its value if it takes one, was accepted; on false, `problem`
// says why.
bool Parser::option(const QString& a) {
  ConversionOptions& o = r.options;
  if (a == "--convert") return value(a, r.photo);
  if (a == "--output") return value(a, r.output);
  // widthGiven is set before the value is checked, but a bad value fails parsing anyway, so it
  // never lets a request through without a good width.
  if (a == "--width") return widthGiven = true, number(a, 10, 999, o.stitchesX);
  if (a == "--height") return number(a, 10, 999, o.stitchesY);
  if (a == "--threads") return number(a, 5, 90, o.colours);
  // Both spellings share one branch; when both appear, the later one on the command line wins.
  if (a == "--dither" || a == "--no-dither") return o.dither = a == "--dither", true;
  if (a == "--stretch") return o.keepProportions = false, true;
  if (a == "--hpi") {
    int hpi = 14;
    if (!number(a, 4, 80, hpi)) return false;
    r.hpi = float(hpi);
    return true;
  }
  if (a == "--margin") {
    // The range check gives the general message first; a value inside 0..10 but not in the list,
    // such as 4, gets the second message.
    if (!number(a, 0, 10, o.margin)) return false;
    if (QList<int>{0, 1, 2, 3, 5, 10}.contains(o.margin)) return true;
    problem = QStringLiteral("--margin takes 0, 1, 2, 3, 5 or 10");
    return false;
  }
  QString text;
  if (a == "--maker") {
    if (!value(a, text)) return false;
    // Position 0 means the name matched no maker.
    r.catalogue = makerPosition(text);
    if (r.catalogue == 0) problem = QStringLiteral("unknown maker \"%1\"").arg(text);
    return r.catalogue != 0;
  }
  // Anything else, including a bare word that is not an option's value, is rejected.
  problem = QStringLiteral("unknown option \"%1\"").arg(a);
  return false;
}

// A new design as the window makes one, but on white cloth, with the
// default grid colour and the count asked for: stored settings play no part.
void emptyDesign(editor::Document& doc, float hpi) {
  // The reset's tool state is a throwaway local, so no tool settings leave this function.
  editor::ToolState tools;
  editor::resetDesign(doc, tools);
  design::palette().setClothColour(0xFFFFFF);
  doc.GridColour = settings::DefaultGridColour;
  doc.HolesPerInch = hpi;
}

bool writeChart(const QString& path, const editor::Document& doc, QString& reason) {
  const SaveOutcome outcome = writeDesignChart(path, doc);
  reason = outcome.reason;
  return outcome.saved;
}

int fail(const QString& text) {
  say(QStringLiteral("wzstudio: ") + text);
  return 1;
}

}  // namespace

// Matches "--convert" anywhere in the list, even where it stands as another option's value.
bool wantsConversion(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--convert"));
}

// The loop starts at 1 to skip the program name. The required checks run after it in the order
// picture, width, output, so only the first missing one is reported; --height, --threads and the
// others keep their defaults when left out.
ParsedRequest parseConvertArguments(const QStringList& arguments) {
  Parser p(arguments);
  for (p.at = 1; p.at < arguments.size(); ++p.at)
    if (!p.option(arguments[p.at])) return {std::nullopt, p.problem};
  if (p.r.photo.isEmpty()) return {std::nullopt, QStringLiteral("--convert needs a picture")};
  if (!p.widthGiven) return {std::nullopt, QStringLiteral("--width is needed")};
  if (p.r.output.isEmpty()) return {std::nullopt, QStringLiteral("--output is needed")};
  return {p.r, {}};
}

int runConvertCommand(const QStringList& arguments, const QString& appDir) {
  const ParsedRequest parsed = parseConvertArguments(arguments);
  if (!parsed.request) {
    say(QStringLiteral("wzstudio: ") + parsed.problem + '\n' + Usage);
    return 2;
  }
  const ConvertRequest& r = *parsed.request;
  progress(QStringLiteral("reading %1").arg(r.photo));
  // pb0 holds the loaded picture; pb1 is filled from it by takeSourcePicture.
  ImageBuffer pb0, pb1;
  pb0.FileName = r.photo;
  if (!pb0.LoadFile())
    return fail(QStringLiteral("cannot read the picture %1: %2").arg(r.photo, pb0.lastError()));
  try {
    // The catch below covers only a failure to load the engine; the other failures in this block
    // return their own messages.
    eng::bindEngineLibrary((appDir + EngineLibraryName).toStdString());
    ThreadCatalogues catalogues;
    catalogues.load(DataPlaces(appDir));
    const std::vector<ThreadCandidate> threads = importCandidates(r.catalogue, catalogues);
    // An empty candidate list stops here before any conversion, naming the maker by its position
    // in MakerNames.
    if (threads.empty())
      return fail(QStringLiteral("the %1 catalogue holds no threads").arg(MakerNames[r.catalogue]));
    progress(QStringLiteral("converting to at most %1 threads").arg(r.options.colours));
    if (!takeSourcePicture(pb0, pb1)) return fail(QStringLiteral("the picture is empty"));
    const std::optional<ConvertedChart> chart = convertPicture(pb0, pb1, r.options, threads);
    if (!chart) return fail(QStringLiteral("the picture could not be converted"));
    editor::Document doc;
    emptyDesign(doc, r.hpi);
    writeConvertedChart(*chart, threads, false);
    progress(QStringLiteral("writing %1").arg(r.output));
    QString reason;
    if (!writeChart(r.output, doc, reason))
      return fail(QStringLiteral("cannot write %1: %2").arg(r.output, reason));
    // The reported size counts the margin on both sides: a 80 x 60 chart with margin 2 is reported
    // as 84 x 64.
    progress(QStringLiteral("done: %1 x %2 stitches, %3 threads")
                 .arg(chart->width + 2 * chart->margin)
                 .arg(chart->height + 2 * chart->margin)
                 .arg(chart->added.size()));
    return 0;
  } catch (const eng::EngineUnavailable& e) {
    return fail(QStringLiteral("the stitch engine cannot be loaded: ") + e.what());
  }
}

}  // namespace wz
