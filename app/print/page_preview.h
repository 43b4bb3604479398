// One recorded page drawn on paper at a zoom, to sit in a scroll area.
#pragma once

#include <QWidget>

namespace wz::print {

class PrintDocument;

class PagePreview : public QWidget {
  Q_OBJECT
 public:
  explicit PagePreview(const PrintDocument& doc, QWidget* parent = nullptr);

  // `page` counts from 1; 0 shows bare paper. `zoom` is in percent.
  void showPage(int page, int zoom);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double scale() const;  // pixels per twip

  const PrintDocument& m_doc;
  int m_page = 0;
  int m_zoom = 100;
};

}  // namespace wz::print
