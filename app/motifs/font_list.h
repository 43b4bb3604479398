// TTFontList: the installed font families, sorted, each once, each row
// drawn in its own typeface at FontSize points (a symbol font's row in the
// list's own font, so that its name can be read).
#pragma once

#include <QListWidget>
#include <cstdint>

namespace wz::motifs {

class TTFontList : public QListWidget {
  Q_OBJECT
 public:
  explicit TTFontList(QWidget* parent = nullptr);

  int16_t FontSize() const { return m_fontSize; }
  // Draws every row again at `points` (at least 1).
  void setFontSize(int16_t points);

  int ListCount() const { return count(); }
  int ListIndex() const { return currentRow(); }
  void setListIndex(int i) { setCurrentRow(i); }
  // The family at `i`; empty outside the list.
  QString List(int i) const;
  // Where `family` stands in the list, or -1.
  int indexOf(const QString& family) const;

 private:
  void fill();

  int16_t m_fontSize = 12;
};

}  // namespace wz::motifs
