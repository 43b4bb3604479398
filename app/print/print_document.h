// A multi-page document recorded as drawing operations in twips, to be shown
// in the preview, printed or written as a PDF (page_output.h). Callers start
// a document, draw on its current page, start new pages and end it; text and
// tables run onto new pages by themselves when they reach the bottom margin.
//
// Drawing while no document is open is ignored, as is any call with values
// that make no sense (a font size of 0, a table without columns).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <functional>
#include <map>
#include <optional>

#include "print_canvas.h"
#include "print_ops.h"
#include "print_table.h"

namespace wz::print {

// The printable page in twips.
struct PageGeometry {
  int32_t width = 0, height = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A4 portrait with margins of one inch: the page when nothing else is chosen.
QPageLayout defaultPageLayout();
PageGeometry geometryOf(const QPageLayout& layout);

class PrintDocument : public PrintCanvas {
 public:
  using CellHook = std::function<void(TableCellEvent&)>;

  PrintDocument();
  ~PrintDocument() override = default;

  // Page size and margins; set them before recording, as pages are laid out
  // for the layout in force.
  void setPageLayout(const QPageLayout& layout);
  const QPageLayout& pageLayout() const { return m_layout; }
  PageGeometry page() const { return m_page; }

  // The name the print spooler and the PDF's title show.
  void setDocName(const QString& name) { m_docName = name; }
  const QString& docName() const { return m_docName; }

  // Throws away what was recorded and opens page 1.
  void startDoc();
  void newPage();
  void endDoc();
  // Drops every page, leaving an empty, ended document.
  void discard();
  bool isOpen() const { return m_open; }
  int pageCount() const { return static_cast<int>(m_pages.size()); }
  // Pages count from 0 here. A page drawn later (drawPage) is drawn now if
  // it was not yet; to the caller it is the same page either way.
  const RecordedPage& recordedPage(int index) const;

  using PageDrawing = std::function<void(PrintDocument&)>;
  // Records `draw`'s drawing on the current page: now, or when `later`, the
  // first time the page is read, so that a long document is ready at once
  // and pages cost only when they are looked at. `draw` starts from the
  // drawing state in force now and stays on this page (no new page, no
  // flowing text); what it refers to must outlive this document's pages.
  // Either way the document then goes on from the drawing state it had
  // before the call, so that a page never depends on whether the pages
  // before it were drawn yet.
  void drawPage(PageDrawing draw, bool later);

  // Header and footer: "left|centre|right", or the three parts apart (so a
  // part may hold a bar); "%d" is the page number. Each page keeps the values
  // in force when it is finished.
  void setHeader(const QString& text) { m_header = PageText::parse(text); }
  void setFooter(const QString& text) { m_footer = PageText::parse(text); }
  void setHeader(const PageText& parts) { m_header = parts; }
  void setFooter(const PageText& parts) { m_footer = parts; }
  const PageText& header() const { return m_header; }
  const PageText& footer() const { return m_footer; }
  void setPageBorder(int style);
  int pageBorder() const { return m_border; }

  void setFontName(const QString& family);
  void setFontSize(double points);
  void setFontBold(bool bold);
  void setTextColour(int32_t colour);
  const QString& fontName() const { return m_fontFamily; }
  double fontSize() const { return m_fontSize / 20.0; }

  double currentX() const { return m_x; }
  double currentY() const { return m_y; }
  void setCurrentPosition(double x, double y) override;
  // Text on one line from the current position, which moves on past it.
  void text(const QString& text) override;
  // The outline of text in the current font, placed as text() would place
  // it, as a figure: filled with the brush and drawn round with the pen. It
  // stays out of a PDF's text layer. The position moves on past it.
  void outlineText(const QString& text);
  // Text wrapped between the current position and the right margin, then a
  // line break; lines past the bottom margin go on a new page.
  void paragraph(const QString& text);

  void setPenWidth(double width) override;
  void setPenColour(int32_t colour) override;
  void setPenStyle(int style);
  void setBrushColour(int32_t colour) override;
  void setBrushStyle(int style);

  void line(double x1, double y1, double x2, double y2) override;
  void rectangle(double x1, double y1, double x2, double y2, double rx = 0, double ry = 0);
  void circle(double x, double y, double r) override;
  void polygon(const QPolygon& points);
  // Points as text: "x1 y1 x2 y2 ...".
  void polygon(const QString& pairs);
  void picture(double x1, double y1, double x2, double y2, const QImage& image);

  // Until clearCut(), what falls outside `area` stays out of the document:
  // figures wholly outside are not recorded, the rest are clipped to it, and
  // text is kept only when its middle lies inside, so that nothing hidden
  // ends up in a PDF's text layer.
  void setCut(const QRect& area);
  void clearCut();

  // Tables start at the current position's y, at the left margin, in the
  // current font; the position ends below the table.
  void setTableBorder(int style) { m_tableBorder = style; }
  void setCellHook(CellHook hook) { m_cellHook = std::move(hook); }
  void setTag(const QString& tag) { m_tag = tag; }
  const QString& tag() const { return m_tag; }
  void addTable(const PrintTable& table);

 protected:
  // Called after endDoc(); a view refreshes itself here.
  virtual void documentEnded() {}
  // Called when page `index` is finished (by newPage() or endDoc()), with
  // its header, footer and border in place; nothing is recorded on it after.
  virtual void pageFinished(int /*index*/) {}
  // Frees the operations of a finished page (which then draws nothing), for
  // a document that hands its pages on as they are finished.
  void dropOperations(int index);

 private:
  struct State {
    PenOp pen{0, 1, 0};
    BrushOp brush{0xFFFFFF, 0};
    FontOp font;
    int32_t textColour = 0;
  };
  // Everything a drawing call depends on, to start a page's drawing from.
  struct Drawing {
    State state;
    QString family;
    int32_t size;
    bool bold;
    std::optional<QRect> cut;
    double x, y;
  };
  // A page's drawing not done yet, and where its operations go.
  struct Pending {
    std::size_t at;
    Drawing from;
    PageDrawing draw;
  };

  Drawing drawing() const;
  // Takes a drawing state without recording it.
  void takeDrawing(const Drawing& d);
  // Draws `p` as drawPage() would have done at once, into `ops`.
  void drawPending(const Pending& p, std::vector<PrintOp>& ops) const;

  void record(PrintOp op);
  // Records a pen or brush only when it differs from the one in use.
  template <typename Op>
  void recordIfChanged(Op& held, const Op& next);
  // False when a cut is in force and `extent` lies wholly outside it.
  bool shows(const QRect& extent) const;
  void recordState();
  void fontChanged();
  double advance(const QString& text);
  QPainterPath outline(const QString& text);
  void closePage();
  void lineBreak();
  int32_t lineHeight() const;
  int32_t bottomLimit() const { return m_page.height - m_page.bottom; }
  void printWrapped(const QString& text, int32_t left, int32_t right);
  // Lays a row out at the current y, moving to a new page (and repeating
  // the header) when it does not fit.
  void addTableRow(const PrintTable& table, int row, const QStringList& cells, int64_t data);
  // Records a row with its top at 0 into `ops`; returns its height.
  int32_t layOutRow(const PrintTable& table, int row, const QStringList& cells, int64_t data,
                    std::vector<PrintOp>& ops);
  int32_t cellText(const TableCellEvent& cell, const TableColumn& column);
  void place(std::vector<PrintOp>& ops, int32_t height);
  void restoreState(const State& s);
  void fillBehind(std::vector<PrintOp>& ops, const State& s, int32_t colour, int32_t right,
                  int32_t height);
  void drawRowRules(const PrintTable& table, int32_t right, int32_t height);

  QPageLayout m_layout;
  PageGeometry m_page;
  QString m_docName;
  // Filled in as pages drawn later are first read.
  mutable std::vector<RecordedPage> m_pages;
  mutable std::map<int, std::vector<Pending>> m_pending;  // by page
  bool m_open = false;
  PageText m_header, m_footer;
  int m_border = 0;

  QString m_fontFamily = QStringLiteral("Arial");
  int32_t m_fontSize = 200;
  bool m_bold = false;
  State m_state;
  QFontMetricsF m_metrics;
  // Advances and outlines of the one-character texts (a chart's symbols)
  // in the current font, each laid out once rather than once a cell.
  QHash<QChar, double> m_advances;
  QHash<QChar, QPainterPath> m_outlines;
  double m_x = 0, m_y = 0;

  int m_tableBorder = 0;
  CellHook m_cellHook;
  QString m_tag;
  std::vector<PrintOp>* m_target = nullptr;
  std::optional<QRect> m_cut;  // where operations go (a row being laid out)
};

// The font an operation names, sized in twips: draw it on a painter scaled
// to twips.
QFont fontOf(const FontOp& op);

}  // namespace wz::print
