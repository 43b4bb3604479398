/*
 * Holds the help, short usage and version texts, and answers --help, --version and unknown long
 * options before the program starts. answerEarlyOptions drops the program name, checks --help
 * before --version, then lets any batch command through untouched, leaving batch commands to vet
 * their own options. Otherwise the first argument beginning with "--", other than a bare "--", is
 * refused with exit status 2. Texts go out through a QTextStream on the given C stream.
 */
#include "command_line_help.h"

#include <QTextStream>
#include <cstdio>

namespace wz {

namespace {

// The whole help text as one UTF-8 literal; its exit statuses match what answerEarlyOptions
// returns for --help (0) and for unknown options (2).
const char* const Help =
    "Usage: wzstudio [SWITCH]... [CHART]\n"
    "  or:  wzstudio --convert PICTURE --width N [OPTION]... --output OUT.chart\n"
    "  or:  wzstudio --print-pdf OUT.pdf [OPTION]... CHART\n"
    "  or:  wzstudio --save-as OUT [--force] [--maker NAME] IN\n"
    "Design counted cross-stitch charts. Opens CHART (a .chart file) when one is\n"
    "given; --convert, --print-pdf and --save-as work without a window.\n"
    "\n"
    "Switches (one dash, in any case; others are ignored):\n"
    "  -NOUNDO      take no undo copies (Undo is disabled)\n"
    "  -ALTDLG1     use the first alternative file dialog\n"
    "  -ALTDLG2     use the second alternative file dialog\n"
    "  -NOLINE      draw no centre lines in the design view\n"
    "  -TRACE       show each start-up step in a message\n"
    "\n"
    "Converting a picture to a chart (--convert PICTURE):\n"
    "  --width N          stitches across, 10 to 999 (required)\n"
    "  --height N         stitches down, 10 to 999 (default: from the picture's\n"
    "                     proportions)\n"
    "  --threads N        at most N threads, 5 to 90\n"
    "  --maker NAME       the threads' maker: DMC, Anchor, Madeira, Coates,\n"
    "                     Appleton, Paterna, \"DMC Wools\", \"Mill Hill\",\n"
    "                     \"Anchor Tapisserie\"\n"
    "  --dither           spread each cell's colour error to its neighbours\n"
    "  --no-dither        map each cell to its nearest thread alone\n"
    "  --stretch          fill the width and height, ignoring proportions\n"
    "  --margin N         empty cells around the design: 0, 1, 2, 3, 5 or 10\n"
    "  --hpi N            the cloth's squares per inch, 4 to 80 (default 14)\n"
    "  --output OUT.chart the chart to write (required)\n"
    "Options left out take the import wizard's defaults.\n"
    "\n"
    "Printing a chart to a PDF file (--print-pdf OUT.pdf):\n"
    "  --style N          chart style: 0 colour blocks, 1 black symbols,\n"
    "                     2 colour symbols, 3 symbols on colour, 4 stitches\n"
    "  --cells N          squares per inch on paper, 1 to 40\n"
    "  --paper NAME       A4 (the default), Letter, Legal or A3\n"
    "  --margins MM       margins of all four sides in millimetres, 0 to 100\n"
    "                     (default one inch)\n"
    "  --maker NAME       as below, when CHART is an old-format pattern\n"
    "CHART may also be an old-format pattern (.wzw) or an Open Cross-Stitch\n"
    "(.oxs) file.\n"
    "\n"
    "Converting a design file (--save-as OUT IN):\n"
    "  IN is a chart, an old-format pattern (.wzw) or an Open Cross-Stitch\n"
    "  (.oxs) file, told by its content; OUT's ending (.chart or .oxs) picks the\n"
    "  format written.\n"
    "  --force            replace OUT when it exists\n"
    "  --maker NAME       the maker of an old-format pattern's threads: DMC (the\n"
    "                     default), Anchor or Madeira; a thread its catalogue\n"
    "                     lacks becomes a black thread without a name\n"
    "\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written,\n"
    "2 for options that are not understood.\n";

// Printed on standard error after an unrecognised option.
const char* const ShortUsage =
    "Usage: wzstudio [SWITCH]... [CHART]\n"
    "Try 'wzstudio --help' for more information.\n";

// The QTextStream flushes when it is destroyed at the end of the call, so the text is out before
// the caller returns.
void print(FILE* stream, const QString& text) {
  QTextStream out(stream);
  out << text;
}

// Any position counts, so "wzstudio a.chart --save-as" is batch too; matching is exact, so
// "--convert=x" is not.
bool isBatch(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--convert")) ||
         arguments.contains(QStringLiteral("--print-pdf")) ||
         arguments.contains(QStringLiteral("--save-as"));
}

}  // namespace

QString commandLineHelp() { return QString::fromUtf8(Help); }

// WZ_PROJECT_VERSION must expand to a string literal for QStringLiteral to take it.
QString commandLineVersion() {
  return QStringLiteral(
             "wzstudio (Weftanza Studio) %1\n"
             "Copyright (C) 2026 Weftanza Studio contributors.\n"
             "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n")
      .arg(QStringLiteral(WZ_PROJECT_VERSION));
}

std::optional<int> answerEarlyOptions(const QStringList& arguments) {
  const QStringList options = arguments.mid(1);
  // The comma operator prints and then yields 0. --help wins when both are given: "wzstudio
  // --version --help" prints the help.
  if (options.contains(QStringLiteral("--help"))) return print(stdout, commandLineHelp()), 0;
  if (options.contains(QStringLiteral("--version"))) return print(stdout, commandLineVersion()), 0;
  // Batch commands skip the check even with stray options: "--save-as out in --bogus" goes on from
  // here.
  if (isBatch(options)) return std::nullopt;
  for (const QString& a : options) {
    // A bare "--", single-dash switches such as -NOUNDO, and a chart path all pass; only the first
    // offending option is named.
    if (a == QStringLiteral("--") || !a.startsWith(QStringLiteral("--"))) continue;
    print(stderr, QStringLiteral("wzstudio: unrecognized option '%1'\n").arg(a) + ShortUsage);
    return 2;
  }
  return std::nullopt;
}

}  // namespace wz
