/*
 * Records drawing calls, in twips, as a list of operations per page for later replay. startDoc
 * opens a document with one empty page; newPage and endDoc close the current page with its header,
 * footer and border. Every drawing call appends an op only while a document is open and only when
 * the current cut can show it. Pen, brush, font and text colour live in m_state and are recorded
 * only when they change, and each new page and each drawPage records the whole state again so a
 * page replays on its own. drawPage may defer its callback: recordedPage later runs it on a
 * scratch document and splices its ops in where it was asked for.
 */
#include "print_document.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace wz::print {

namespace {

// Rounds to the nearest twip and clamps to ±2147483647 before the cast, so 1e12 becomes 2147483647
// instead of overflowing.
int32_t twips(double v) {
  return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483647.0, 2147483647.0));
}

QPoint at(double x, double y) { return {twips(x), twips(y)}; }

bool operator==(const PenOp& a, const PenOp& b) {
  return a.colour == b.colour && a.width == b.width && a.style == b.style;
}
bool operator==(const BrushOp& a, const BrushOp& b) {
  return a.colour == b.colour && a.style == b.style;
}
bool operator==(const FontOp& a, const FontOp& b) {
  return a.family == b.family && a.size == b.size && a.bold == b.bold;
}

// The longest start of `text` that fits `width`, broken after a space when
// there is one; never empty, so wrapping always moves on.
qsizetype fitting(const QString& text, double width, const QFontMetricsF& m) {
  qsizetype lastSpace = -1, n = 0;
  // Grows the prefix one character at a time: for "ab cd" with room for four characters, n stops
  // at 4 with lastSpace 2, so "ab " (3 characters) is taken.
  while (n < text.size() && m.horizontalAdvance(text.left(n + 1)) <= width) {
    if (text[n] == ' ') lastSpace = n;
    ++n;
  }
  if (n == text.size()) return n;
  // A space at index 0 does not count; with no usable space the text is broken where it stopped
  // fitting, or after one character if none fits.
  if (lastSpace > 0) return lastSpace + 1;
  return std::max<qsizetype>(n, 1);
}

QStringList wrapped(const QString& text, double firstWidth, double width, const QFontMetricsF& m) {
  QStringList lines;
  // Each hard line break starts a new line; an empty source line still gives one empty line, as
  // the loop body runs once.
  for (QString rest : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    do {
      // Only the very first line starts at the caller's x; later ones get the full width from the
      // left margin.
      const qsizetype n = fitting(rest, lines.isEmpty() ? firstWidth : width, m);
      lines << rest.left(n).trimmed();
      rest = rest.mid(n);
    } while (!rest.isEmpty());
  }
  return lines;
}

// Twips per unit, at 1440 to the inch: a millimetre is 1440 / 25.4 ≈ 56.69 and a point is 20.
double twipsPer(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter:
      return 1440 / 25.4;
    case QPageLayout::Point:
      return 20;
    case QPageLayout::Inch:
      return 1440;
    case QPageLayout::Pica:
      return 240;
    case QPageLayout::Didot:
      return 1440 * 0.375 / 25.4;
    case QPageLayout::Cicero:
      return 12 * 1440 * 0.375 / 25.4;
  }
  return 20;
}

}  // namespace

QPageLayout defaultPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72),
                     QPageLayout::Point);
}

// From the paper's own definition, so that A4 comes out as 11906 x 16838
// rather than the whole points Qt rounds it to.
PageGeometry geometryOf(const QPageLayout& layout) {
  const QPageSize size = layout.pageSize();
  // A4 is defined as 210 × 297 mm, giving 210 × 56.69 ≈ 11906 by 297 × 56.69 ≈ 16838 twips.
  QSizeF paper = size.definitionSize() * twipsPer(QPageLayout::Unit(size.definitionUnits()));
  if (layout.orientation() == QPageLayout::Landscape) paper.transpose();
  // Margins are in the layout's own units; the default 72 pt margins become 1440 twips, one inch.
  const QMarginsF m = layout.margins() * twipsPer(layout.units());
  return {twips(paper.width()), twips(paper.height()), twips(m.left()),
          twips(m.top()),       twips(m.right()),      twips(m.bottom())};
}

QFont fontOf(const FontOp& op) {
  QFont f(op.family);
  // The pixel size is given in twips, the unit of the painters pages are replayed on, and kept at
  // least 1.
  f.setPixelSize(std::max(1, op.size));
  f.setBold(op.bold);
  // Glyph shapes must not depend on the scale they are drawn at, or the
  // preview, the printer and the PDF would lay text out differently.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

PrintDocument::PrintDocument()
    : m_layout(defaultPageLayout()),
      m_page(geometryOf(m_layout)),
      m_metrics(fontOf({m_fontFamily, m_fontSize, m_bold})) {
  // The held font starts equal to the metrics' font, so setting the same font again records
  // nothing.
  m_state.font = {m_fontFamily, m_fontSize, m_bold};
}

void PrintDocument::setPageLayout(const QPageLayout& layout) {
  if (!layout.isValid()) return;
  m_layout = layout;
  m_page = geometryOf(layout);
}

void PrintDocument::record(PrintOp op) {
  // Ops go to m_target when it is set, otherwise to the last page.
  if (!m_open) return;
  (m_target ? *m_target : m_pages.back().ops).push_back(std::move(op));
}

void PrintDocument::recordState() {
  record(m_state.pen);
  record(m_state.brush);
  record(m_state.font);
  record(TextColourOp{m_state.textColour});
  // The cut is recorded again so a new page or a finished drawing starts clipped as the caller
  // left it.
  if (m_cut) record(ClipOp{*m_cut, true});
}

void PrintDocument::setCut(const QRect& area) {
  m_cut = area.normalized();
  record(ClipOp{*m_cut, true});
}

void PrintDocument::clearCut() {
  if (!m_cut) return;
  m_cut.reset();
  record(ClipOp{{}, false});
}

bool PrintDocument::shows(const QRect& extent) const {
  return !m_cut || m_cut->intersects(extent.normalized().adjusted(0, 0, 1, 1));
}

void PrintDocument::startDoc() {
  // Earlier pages and deferred drawings are dropped; the position goes to the printable area's
  // top-left and the full state becomes the page's first ops.
  m_pages.clear();
  m_pending.clear();
  m_pages.emplace_back();
  m_open = true;
  m_x = m_page.left;
  m_y = m_page.top;
  recordState();
}

void PrintDocument::newPage() {
  if (!m_open) return;
  closePage();
  m_pages.emplace_back();
  m_x = m_page.left;
  m_y = m_page.top;
  recordState();
}

void PrintDocument::endDoc() {
  if (!m_open) return;
  closePage();
  m_open = false;
  documentEnded();
}

void PrintDocument::discard() {
  m_pages.clear();
  m_pending.clear();
  m_open = false;
  documentEnded();
}

void PrintDocument::closePage() {
  RecordedPage& p = m_pages.back();
  p.header = m_header;
  p.footer = m_footer;
  p.border = m_border;
  pageFinished(pageCount() - 1);
}

void PrintDocument::dropOperations(int index) {
  if (index < 0 || index >= pageCount()) return;
  // Swapping with an empty vector frees the storage, which clear would keep; deferred drawings for
  // the page go too, so none are spliced into it later.
  std::vector<PrintOp>().swap(m_pages[index].ops);
  m_pending.erase(index);
}

const RecordedPage& PrintDocument::recordedPage(int index) const {
  // A const method, yet it runs deferred drawings on first access and stores their ops in the
  // page; a later call finds nothing pending and returns the page as it is.
  RecordedPage& page = m_pages.at(index);
  const auto pending = m_pending.find(index);
  if (pending == m_pending.end()) return page;
  const std::vector<Pending> drawings = std::move(pending->second);
  m_pending.erase(pending);
  // The last first, so that the places of those before it still hold.
  for (auto d = drawings.rbegin(); d != drawings.rend(); ++d) drawPending(*d, page.ops);
  return page;
}

void PrintDocument::drawPage(PageDrawing draw, bool later) {
  if (!m_open || !draw) return;
  // The state before the callback is kept: a deferred callback starts from it, and an immediate
  // one is rolled back to it afterwards.
  const Drawing before = drawing();
  if (later && !m_target) {
    // A deferred drawing notes how many ops the page has now, which is where its ops are inserted;
    // inside another drawing (m_target set) it runs at once instead.
    m_pending[pageCount() - 1].push_back({m_pages.back().ops.size(), before, std::move(draw)});
  } else {
    draw(*this);
    takeDrawing(before);
  }
  // Recorded on either path so the ops after this point replay with the restored state, whatever
  // the callback set.
  recordState();
}

// On a document of its own, which records what this one would have.
void PrintDocument::drawPending(const Pending& p, std::vector<PrintOp>& ops) const {
  PrintDocument scratch;
  scratch.m_layout = m_layout;
  scratch.m_page = m_page;
  scratch.m_open = true;
  scratch.m_pages.emplace_back();
  scratch.takeDrawing(p.from);
  p.draw(scratch);
  std::vector<PrintOp>& drawn = scratch.m_pages.front().ops;
  // The place is capped at the end of ops.
  const auto at = ops.begin() + static_cast<std::ptrdiff_t>(std::min(p.at, ops.size()));
  ops.insert(at, std::make_move_iterator(drawn.begin()), std::make_move_iterator(drawn.end()));
}

PrintDocument::Drawing PrintDocument::drawing() const {
  return {m_state, m_fontFamily, m_fontSize, m_bold, m_cut, m_x, m_y};
}

void PrintDocument::takeDrawing(const Drawing& d) {
  // The metrics and the advance and outline caches are rebuilt only when the font differs.
  if (!(d.state.font == m_state.font)) {
    m_metrics = QFontMetricsF(fontOf(d.state.font));
    m_advances.clear();
    m_outlines.clear();
  }
  m_state = d.state;
  m_fontFamily = d.family;
  m_fontSize = d.size;
  m_bold = d.bold;
  m_cut = d.cut;
  m_x = d.x;
  m_y = d.y;
}

void PrintDocument::setPageBorder(int style) { m_border = style; }

void PrintDocument::setFontName(const QString& family) {
  if (family.isEmpty()) return;
  m_fontFamily = family;
  fontChanged();
}

void PrintDocument::setFontSize(double points) {
  // Zero, negative, not-a-number and sizes over 5000 points are refused; 12 points gives 240
  // twips.
  if (!(points > 0) || points > 5000) return;
  m_fontSize = std::max(1, twips(points * 20));
  fontChanged();
}

void PrintDocument::setFontBold(bool bold) {
  m_bold = bold;
  fontChanged();
}

void PrintDocument::fontChanged() {
  const FontOp font{m_fontFamily, m_fontSize, m_bold};
  if (font == m_state.font) return;
  m_state.font = font;
  m_metrics = QFontMetricsF(fontOf(font));
  m_advances.clear();
  m_outlines.clear();
  record(font);
}

void PrintDocument::setTextColour(int32_t colour) {
  if (colour == m_state.textColour) return;
  m_state.textColour = colour;
  record(TextColourOp{colour});
}

void PrintDocument::setCurrentPosition(double x, double y) {
  m_x = x;
  m_y = y;
}

double PrintDocument::advance(const QString& text) {
  if (text.size() != 1) return m_metrics.horizontalAdvance(text);
  const auto known = m_advances.constFind(text[0]);
  if (known != m_advances.cend()) return *known;
  return *m_advances.insert(text[0], m_metrics.horizontalAdvance(text));
}

// At the origin; glyph outlines only move with the position, so one laid
// out once serves every cell.
QPainterPath PrintDocument::outline(const QString& text) {
  const auto layOut = [&] {
    QPainterPath path;
    path.addText(QPointF(0, 0), fontOf(m_state.font), text);
    path.setFillRule(Qt::WindingFill);
    return path;
  };
  if (text.size() != 1) return layOut();
  const auto known = m_outlines.constFind(text[0]);
  if (known != m_outlines.cend()) return *known;
  return *m_outlines.insert(text[0], layOut());
}

void PrintDocument::text(const QString& text) {
  if (!m_open || text.isEmpty()) return;
  const double width = advance(text);
  // The text is kept or dropped whole by whether its middle lies in the cut; its baseline is m_y
  // plus the ascent, as m_y marks the line's top.
  const QPoint middle = at(m_x + width / 2, m_y + m_metrics.height() / 2);
  if (!m_cut || m_cut->contains(middle)) record(TextOp{at(m_x, m_y + m_metrics.ascent()), text});
  // The position moves on even when the text is cut away, so what follows stays in place.
  m_x += width;
}

void PrintDocument::outlineText(const QString& text) {
  if (!m_open || text.isEmpty()) return;
  const QPainterPath path = outline(text).translated(QPointF(at(m_x, m_y + m_metrics.ascent())));
  // Half the pen width plus one twip keeps a stroke on the edge from being dropped: a 30-twip pen
  // widens the extent by 16 twips each side.
  const int32_t half = m_state.pen.width / 2 + 1;
  if (shows(path.boundingRect().toAlignedRect().adjusted(-half, -half, half, half)))
    record(PathOp{path});
  m_x += advance(text);
}

int32_t PrintDocument::lineHeight() const {
  // Line spacing is rounded up to a whole twip and is at least 1, so every line moves down by the
  // same amount.
  return std::max(1, twips(std::ceil(m_metrics.lineSpacing())));
}

void PrintDocument::lineBreak() {
  m_x = m_page.left;
  m_y += lineHeight();
}

void PrintDocument::paragraph(const QString& text) {
  if (!m_open) return;
  if (!text.isEmpty()) printWrapped(text, twips(m_x), m_page.width - m_page.right);
  lineBreak();
}

void PrintDocument::printWrapped(const QString& text, int32_t left, int32_t right) {
  const double width = std::max(1, right - m_page.left);
  const QStringList lines = wrapped(text, std::max(1, right - left), width, m_metrics);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) lineBreak();
    // A line that would cross the bottom limit starts a new page, except at the page's top, so a
    // line taller than the printable area is printed there rather than on a fresh page each time.
    if (m_y + lineHeight() > bottomLimit() && m_y > m_page.top) {
      const double x = m_x;
      newPage();
      // Only the first line keeps its x on the new page; later ones start at the left margin after
      // lineBreak.
      if (i == 0) m_x = x;
    }
    this->text(lines[i]);
  }
}

template <typename Op>
void PrintDocument::recordIfChanged(Op& held, const Op& next) {
  if (next == held) return;
  held = next;
  record(next);
}

void PrintDocument::setPenWidth(double width) {
  PenOp pen = m_state.pen;
  pen.width = std::max(0, twips(width));
  recordIfChanged(m_state.pen, pen);
}

void PrintDocument::setPenColour(int32_t colour) {
  PenOp pen = m_state.pen;
  pen.colour = colour;
  recordIfChanged(m_state.pen, pen);
}

void PrintDocument::setPenStyle(int style) {
  PenOp pen = m_state.pen;
  pen.style = std::clamp(style, 0, 5);
  recordIfChanged(m_state.pen, pen);
}

void PrintDocument::setBrushColour(int32_t colour) {
  BrushOp brush = m_state.brush;
  brush.colour = colour;
  recordIfChanged(m_state.brush, brush);
}

void PrintDocument::setBrushStyle(int style) {
  BrushOp brush = m_state.brush;
  // Replay fills style 0 solid, hatches styles 2 to 7 and leaves style 1 unfilled.
  brush.style = std::clamp(style, 0, 7);
  recordIfChanged(m_state.brush, brush);
}

void PrintDocument::line(double x1, double y1, double x2, double y2) {
  const int32_t half = m_state.pen.width / 2 + 1;
  const QRect extent = QRect(at(x1, y1), at(x2, y2)).normalized();
  if (shows(extent.adjusted(-half, -half, half, half))) record(LineOp{at(x1, y1), at(x2, y2)});
}

void PrintDocument::rectangle(double x1, double y1, double x2, double y2, double rx, double ry) {
  if (shows(QRect(at(x1, y1), at(x2, y2))))
    record(RectOp{at(x1, y1), at(x2, y2), std::max(0, twips(rx)), std::max(0, twips(ry))});
}

void PrintDocument::circle(double x, double y, double r) {
  if (r > 0 && shows(QRect(at(x - r, y - r), at(x + r, y + r))))
    record(CircleOp{at(x, y), twips(r)});
}

void PrintDocument::polygon(const QPolygon& points) {
  if (points.size() >= 2 && shows(points.boundingRect())) record(PolygonOp{points});
}

void PrintDocument::polygon(const QString& pairs) {
  const QStringList numbers =
      pairs.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
  QPolygon points;
  // Numbers are read as x, y pairs split by spaces or commas; an odd last number is ignored:
  // "10,20 30 40 50" gives (10,20) and (30,40).
  for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
    points << at(numbers[i].toDouble(), numbers[i + 1].toDouble());
  polygon(points);
}

void PrintDocument::picture(double x1, double y1, double x2, double y2, const QImage& image) {
  if (!image.isNull() && shows(QRect(at(x1, y1), at(x2, y2))))
    record(PictureOp{at(x1, y1), at(x2, y2), image});
}

}  // namespace wz::print
