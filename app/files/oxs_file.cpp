/*
 * Reads and writes Open Cross-Stitch XML charts. readOxs hands the bytes to an OxsParser, whose
 * run loop calls step once per XML token. start sends each element to a handler chosen by the
 * element's own name and its parent's name, and that handler appends to the one OxsChart being
 * built; m_open tracks the path of open elements and m_problem keeps the first refusal. Once the
 * root closes or a problem is set, check tests the size, the palette indexes and the stitch
 * references before the chart is returned. writeOxs walks an OxsChart the other way and emits each
 * section in a fixed order.
 */
#include "oxs_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace wz {

namespace {

// Tested only after parsing, in check: a width or height of 0 or 32768 is refused, and 32767
// passes.
constexpr int MostCells = 32767;  // a chart side beyond this is not a chart

// Keeps the low 24 bits and pads to six upper-case hex digits, so 0x1A2B gives "001A2B" and -1
// gives "FFFFFF".
QString hexColour(int32_t rgb) {
  return QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Ten significant digits in 'g' form, with '.' as the point whatever the locale, so 2.5 stays
// "2.5" and 14.0 becomes "14".
QString decimal(double value) { return QString::number(value, 'g', 10); }

// One pass over the document: each element is handled by its own and its
// parent's name; the first problem ends the pass.
class OxsParser {
 public:
  explicit OxsParser(const QByteArray& bytes) : m_xml(bytes) {}
  OxsReading run();

 private:
  bool step();
  void start();
  void properties();
  void paletteItem();
  void cellStitch(bool part);
  void line();
  void mark();
  int whole(const char* name, int fallback);
  double real(const char* name);
  QString text(const char* name) const { return m_xml.attributes().value(name).toString(); }
  bool has(const char* name) const { return m_xml.attributes().hasAttribute(name); }
  void refuse(const QString& why);

  QXmlStreamReader m_xml;
  OxsChart m_chart;
  QStringList m_open;  // the names of the elements we are in
  // Empty while reading may go on; refuse sets it once and never overwrites it.
  QString m_problem;
  // Counts every start tag, the root included, against MaxOxsElements.
  int m_elements = 0;
  // Set when the root's end tag empties m_open; step then stops, so nothing after the root is
  // read.
  bool m_done = false;
};

// Only the first call sticks, so an error that follows from an earlier one cannot replace it; the
// line is wherever the reader stands at the call.
void OxsParser::refuse(const QString& why) {
  if (m_problem.isEmpty())
    m_problem =
        QCoreApplication::translate("wz::OxsFile", "%1 (line %2)").arg(why).arg(m_xml.lineNumber());
}

// An absent attribute gives the fallback without complaint. A present one that toInt cannot read
// refuses the file and returns 0, so x=" 7 " gives 7 but x="7.5" is refused.
int OxsParser::whole(const char* name, int fallback) {
  if (!has(name)) return fallback;
  bool ok = false;
  const int value = m_xml.attributes().value(name).trimmed().toInt(&ok);
  if (!ok)
    refuse(
        QCoreApplication::translate("wz::OxsFile", "\"%1\" is not a whole number").arg(text(name)));
  return value;
}

double OxsParser::real(const char* name) {
  bool ok = false;
  const double value = m_xml.attributes().value(name).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value))
    refuse(QCoreApplication::translate("wz::OxsFile", "%1 \"%2\" is not a number")
               .arg(QLatin1String(name), text(name)));
  return value;
}

void OxsParser::properties() {
  OxsChart& c = m_chart;
  // Width and height keep the OxsChart default of 100 when the file omits them.
  c.width = whole("chartwidth", c.width);
  c.height = whole("chartheight", c.height);
  c.title = text("charttitle");
  c.author = text("author");
  c.copyright = text("copyright");
  c.instructions = text("instructions");
  c.software = text("software");
  c.softwareVersion = text("software_version");
  // perInch stays 0 when absent, which means not given; when only the horizontal count is given,
  // the vertical count copies it.
  if (has("stitchesperinch")) c.perInch = real("stitchesperinch");
  c.perInchY = has("stitchesperinch_y") ? real("stitchesperinch_y") : c.perInch;
}

void OxsParser::paletteItem() {
  OxsThread t;
  // Without an index attribute the item takes its position, so the third item of a palette with no
  // indexes gets 2.
  t.index = whole("index", int(m_chart.palette.size()));
  t.number = text("number");
  t.name = text("name");
  bool ok = false;
  if (has("color")) {
    // The colour is read as base 16. An unreadable value refuses the file, whereas a bad
    // printcolor or symbol below only leaves that field unset.
    t.colour = text("color").trimmed().toInt(&ok, 16);
    if (!ok)
      refuse(QCoreApplication::translate("wz::OxsFile", "the colour \"%1\" is not six hex digits")
                 .arg(text("color")));
  }
  if (has("printcolor")) {
    const int print = text("printcolor").trimmed().toInt(&ok, 16);
    if (ok) t.printColour = print;  // a stand-in colour only: a bad one is no loss
  }
  t.comments = text("comments");
  // Presence is tested first, so the 0 fallback is never used; strands that are present but
  // unreadable refuse the file through whole.
  if (has("strands")) t.strands = whole("strands", 0);
  if (has("symbol")) {
    const int code = text("symbol").trimmed().toInt(&ok);
    if (ok) t.symbol = code;
  }
  t.fontName = text("fontname");
  m_chart.palette.push_back(t);
}

// A missing x or y becomes -1, which check later refuses as outside the chart. A full stitch
// leaves pal2 and direction at 0.
void OxsParser::cellStitch(bool part) {
  OxsCellStitch s;
  s.x = whole("x", -1);
  s.y = whole("y", -1);
  s.pal1 = whole(part ? "palindex1" : "palindex", 0);
  if (part) {
    s.pal2 = whole("palindex2", 0);
    s.direction = whole("direction", 0);
  }
  m_chart.cells.push_back(s);
}

void OxsParser::line() {
  // All four coordinates are required through real; objecttype defaults to "backstitch" when
  // absent.
  m_chart.lines.push_back({real("x1"), real("y1"), real("x2"), real("y2"), whole("palindex", 0),
                           has("objecttype") ? text("objecttype") : QStringLiteral("backstitch")});
}

void OxsParser::mark() {
  // A mark with no objecttype keeps an empty kind, whereas a line gets "backstitch".
  m_chart.marks.push_back({real("x1"), real("y1"), whole("palindex", 0), text("objecttype")});
}

void OxsParser::start() {
  const QString name = m_xml.name().toString();
  // Taken before the append, so parent is the enclosing element, and it is empty for the root.
  const QString parent = m_open.isEmpty() ? QString() : m_open.last();
  m_open.append(name);
  // The root is checked only by its name; its attributes are not read.
  if (m_open.size() == 1) {
    if (name != QStringLiteral("chart"))
      refuse(QCoreApplication::translate("wz::OxsFile", "the root element is not \"chart\""));
    return;
  }
  // Elements outside these pairs are passed over but still pushed onto m_open, so their children
  // never match: a stitch under palette is ignored.
  if (parent == QStringLiteral("chart") && name == QStringLiteral("properties"))
    properties();
  else if (parent == QStringLiteral("palette") && name == QStringLiteral("palette_item"))
    paletteItem();
  else if (parent == QStringLiteral("fullstitches") && name == QStringLiteral("stitch"))
    cellStitch(false);
  else if (parent == QStringLiteral("partstitches") && name == QStringLiteral("partstitch"))
    cellStitch(true);
  else if (parent == QStringLiteral("backstitches") && name == QStringLiteral("backstitch"))
    line();
  else if (parent == QStringLiteral("ornaments_inc_knots_and_beads") &&
           name == QStringLiteral("object"))
    mark();
}

bool OxsParser::step() {
  // Each case only records a problem or updates the path; the return value tells run whether to
  // read on.
  switch (m_xml.readNext()) {
    // Any document type declaration or entity reference refuses the file, whatever it holds.
    case QXmlStreamReader::DTD:
      refuse(QCoreApplication::translate("wz::OxsFile", "the file declares a document type"));
      break;
    case QXmlStreamReader::EntityReference:
      refuse(QCoreApplication::translate("wz::OxsFile", "the file uses an entity"));
      break;
    case QXmlStreamReader::StartElement:
      // The count rises before the test, so the 4,000,001st start tag is refused and start is not
      // called for it.
      if (++m_elements > MaxOxsElements)
        refuse(QCoreApplication::translate("wz::OxsFile", "the file has too many elements"));
      else
        start();
      break;
    case QXmlStreamReader::EndElement:
      // Each end tag reaching here matches a start that pushed its name, because the pass ends at
      // the only kind of start tag that pushes nothing.
      m_open.removeLast();
      m_done = m_open.isEmpty();
      break;
    case QXmlStreamReader::Invalid:
      refuse(QCoreApplication::translate("wz::OxsFile", "the file is not well-formed XML: ") +
             m_xml.errorString());
      break;
    case QXmlStreamReader::EndDocument:
      // Reached only if the token stream ends while m_done is still false.
      refuse(QCoreApplication::translate("wz::OxsFile", "the file has no \"chart\" element"));
      break;
    default:
      break;
  }
  return m_problem.isEmpty() && !m_done;
}

// Index 0 is an ordinary index here, but negatives and repeats are refused: indexes 0, 1, 1 give
// "two palette items have the index 1".
QString checkPalette(const OxsChart& c) {
  QSet<int> seen;
  for (const OxsThread& t : c.palette) {
    if (t.index < 0)
      return QCoreApplication::translate("wz::OxsFile", "a palette item has the index %1")
          .arg(t.index);
    if (seen.contains(t.index))
      return QCoreApplication::translate("wz::OxsFile", "two palette items have the index %1")
          .arg(t.index);
    seen.insert(t.index);
  }
  return {};
}

// Index 0 always passes, because it is the cloth; any other index must match an item through
// thread's linear search. `what` arrives marked by QT_TRANSLATE_NOOP and is translated here.
QString missingThread(const OxsChart& c, int index, const char* what) {
  if (index == 0 || c.thread(index)) return {};
  return QCoreApplication::translate("wz::OxsFile",
                                     "a %1 names palette index %2, which the palette lacks")
      .arg(QCoreApplication::translate("wz::OxsFile", what))
      .arg(index);
}

// Returns the first fault found. All cells are checked (bounds, then pal1, then pal2) before any
// line, and lines before marks; the coordinates of lines and marks are not bounded.
QString checkStitches(const OxsChart& c) {
  for (const OxsCellStitch& s : c.cells) {
    // With the default 100 x 100 size, x = 100 or y = -1 lies outside, and 0 to 99 lies inside.
    if (s.x < 0 || s.y < 0 || s.x >= c.width || s.y >= c.height)
      return QCoreApplication::translate(
                 "wz::OxsFile", "a stitch at %1, %2 lies outside the chart's %3 x %4 cells")
          .arg(s.x)
          .arg(s.y)
          .arg(c.width)
          .arg(c.height);
    QString missing = missingThread(c, s.pal1, QT_TRANSLATE_NOOP("wz::OxsFile", "stitch"));
    if (missing.isEmpty())
      missing = missingThread(c, s.pal2, QT_TRANSLATE_NOOP("wz::OxsFile", "stitch"));
    if (!missing.isEmpty()) return missing;
  }
  for (const OxsLine& l : c.lines)
    if (QString missing = missingThread(c, l.pal, QT_TRANSLATE_NOOP("wz::OxsFile", "line"));
        !missing.isEmpty())
      return missing;
  for (const OxsMark& m : c.marks)
    if (QString missing = missingThread(c, m.pal, QT_TRANSLATE_NOOP("wz::OxsFile", "mark"));
        !missing.isEmpty())
      return missing;
  return {};
}

// Size is tested first, so a bad size hides any palette or stitch problem.
QString check(const OxsChart& c) {
  if (c.width < 1 || c.height < 1 || c.width > MostCells || c.height > MostCells)
    return QCoreApplication::translate("wz::OxsFile", "the chart's size %1 x %2 is not a chart's")
        .arg(c.width)
        .arg(c.height);
  const QString palette = checkPalette(c);
  return palette.isEmpty() ? checkStitches(c) : palette;
}

// A parse problem takes precedence, and check runs only on a chart read up to its root's end.
OxsReading OxsParser::run() {
  while (step()) {
  }
  if (m_problem.isEmpty()) m_problem = check(m_chart);
  if (!m_problem.isEmpty()) return {std::nullopt, m_problem};
  // Moves m_chart out; readOxs calls run once on a temporary parser.
  return {std::move(m_chart), {}};
}

void writeThread(QXmlStreamWriter& w, const OxsThread& t) {
  w.writeEmptyElement(QStringLiteral("palette_item"));
  w.writeAttribute(QStringLiteral("index"), QString::number(t.index));
  w.writeAttribute(QStringLiteral("number"), t.number);
  w.writeAttribute(QStringLiteral("name"), t.name);
  // A thread read without color is written as white, "FFFFFF".
  w.writeAttribute(QStringLiteral("color"), hexColour(t.colour.value_or(0xFFFFFF)));
  if (t.printColour) w.writeAttribute(QStringLiteral("printcolor"), hexColour(*t.printColour));
  if (!t.comments.isEmpty()) w.writeAttribute(QStringLiteral("comments"), t.comments);
  if (t.strands) w.writeAttribute(QStringLiteral("strands"), QString::number(*t.strands));
  if (t.symbol) w.writeAttribute(QStringLiteral("symbol"), QString::number(*t.symbol));
  if (!t.fontName.isEmpty()) w.writeAttribute(QStringLiteral("fontname"), t.fontName);
}

void writeProperties(QXmlStreamWriter& w, const OxsChart& c) {
  w.writeEmptyElement(QStringLiteral("properties"));
  // The parser here reads neither oxsversion nor palettecount.
  w.writeAttribute(QStringLiteral("oxsversion"), QStringLiteral("1.0"));
  w.writeAttribute(QStringLiteral("software"), c.software);
  w.writeAttribute(QStringLiteral("software_version"), c.softwareVersion);
  w.writeAttribute(QStringLiteral("chartwidth"), QString::number(c.width));
  w.writeAttribute(QStringLiteral("chartheight"), QString::number(c.height));
  w.writeAttribute(QStringLiteral("charttitle"), c.title);
  w.writeAttribute(QStringLiteral("author"), c.author);
  w.writeAttribute(QStringLiteral("copyright"), c.copyright);
  w.writeAttribute(QStringLiteral("instructions"), c.instructions);
  // A perInch of 0 (not given) is written as "0" and reads back as 0.
  w.writeAttribute(QStringLiteral("stitchesperinch"), decimal(c.perInch));
  w.writeAttribute(QStringLiteral("stitchesperinch_y"), decimal(c.perInchY));
  w.writeAttribute(QStringLiteral("palettecount"), QString::number(c.palette.size()));
}

// Called twice, for full stitches and then part stitches. Cells are sorted by their direction
// alone, so a partstitch read with direction 0 is written among the full stitches with pal1 only.
void writeCells(QXmlStreamWriter& w, const OxsChart& c, bool parts) {
  w.writeStartElement(parts ? QStringLiteral("partstitches") : QStringLiteral("fullstitches"));
  for (const OxsCellStitch& s : c.cells) {
    if ((s.direction != 0) != parts) continue;
    w.writeEmptyElement(parts ? QStringLiteral("partstitch") : QStringLiteral("stitch"));
    w.writeAttribute(QStringLiteral("x"), QString::number(s.x));
    w.writeAttribute(QStringLiteral("y"), QString::number(s.y));
    if (!parts) {
      w.writeAttribute(QStringLiteral("palindex"), QString::number(s.pal1));
      continue;
    }
    w.writeAttribute(QStringLiteral("palindex1"), QString::number(s.pal1));
    w.writeAttribute(QStringLiteral("palindex2"), QString::number(s.pal2));
    w.writeAttribute(QStringLiteral("direction"), QString::number(s.direction));
  }
  w.writeEndElement();
}

void writeLines(QXmlStreamWriter& w, const OxsChart& c) {
  w.writeStartElement(QStringLiteral("backstitches"));
  // Numbers back stitches from 0 in vector order; the parser ignores sequence and keeps file
  // order.
  int sequence = 0;
  for (const OxsLine& l : c.lines) {
    w.writeEmptyElement(QStringLiteral("backstitch"));
    w.writeAttribute(QStringLiteral("x1"), decimal(l.x1));
    w.writeAttribute(QStringLiteral("y1"), decimal(l.y1));
    w.writeAttribute(QStringLiteral("x2"), decimal(l.x2));
    w.writeAttribute(QStringLiteral("y2"), decimal(l.y2));
    w.writeAttribute(QStringLiteral("palindex"), QString::number(l.pal));
    w.writeAttribute(QStringLiteral("objecttype"), l.kind);
    w.writeAttribute(QStringLiteral("sequence"), QString::number(sequence++));
  }
  w.writeEndElement();
}

void writeMarks(QXmlStreamWriter& w, const OxsChart& c) {
  w.writeStartElement(QStringLiteral("ornaments_inc_knots_and_beads"));
  for (const OxsMark& m : c.marks) {
    w.writeEmptyElement(QStringLiteral("object"));
    w.writeAttribute(QStringLiteral("x1"), decimal(m.x));
    w.writeAttribute(QStringLiteral("y1"), decimal(m.y));
    w.writeAttribute(QStringLiteral("palindex"), QString::number(m.pal));
    w.writeAttribute(QStringLiteral("objecttype"), m.kind);
  }
  w.writeEndElement();
}

}  // namespace

// Linear search in palette order; if indexes repeat, which check refuses, the first match wins.
const OxsThread* OxsChart::thread(int index) const {
  for (const OxsThread& t : palette)
    if (t.index == index) return &t;
  return nullptr;
}

// Only the first start tag decides. A truncated head passes as long as the root's opening tag is
// complete, and any error met before that tag, including a head cut off before it, gives false.
bool looksLikeOxs(const QByteArray& head) {
  QXmlStreamReader xml(head);
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        return xml.name() == QStringLiteral("chart");
      case QXmlStreamReader::Invalid:
        return false;
      default:
        break;
    }
  }
  return false;
}

OxsReading readOxs(const QByteArray& bytes) { return OxsParser(bytes).run(); }

OxsReading readOxsFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile())
    return {std::nullopt, QCoreApplication::translate("wz::OxsFile", "it is not a file")};
  // The size is tested twice: here by QFileInfo, then by reading at most one byte past the cap, so
  // a file that grew after this test is still refused.
  if (info.size() > MaxOxsBytes)
    return {std::nullopt, QCoreApplication::translate("wz::OxsFile", "the file is too large")};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
  const QByteArray bytes = file.read(MaxOxsBytes + 1);
  if (bytes.size() > MaxOxsBytes)
    return {std::nullopt, QCoreApplication::translate("wz::OxsFile", "the file is too large")};
  return readOxs(bytes);
}

QByteArray writeOxs(const OxsChart& chart) {
  QByteArray out;
  // Writes into a QByteArray as UTF-8, with numbers formatted by decimal.
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  // Sections follow in a fixed order (properties, palette, fullstitches, partstitches,
  // backstitches, ornaments), and each one is written even when empty.
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("chart"));
  writeProperties(w, chart);
  w.writeStartElement(QStringLiteral("palette"));
  for (const OxsThread& t : chart.palette) writeThread(w, t);
  w.writeEndElement();
  writeCells(w, chart, false);
  writeCells(w, chart, true);
  writeLines(w, chart);
  writeMarks(w, chart);
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

}  // namespace wz
