// VantleBar: the progress strip. Shows a percentage as a bar from the left
// edge in steps of 20, so that long loops can report often without
// repainting each time.
#pragma once

#include <QColor>
#include <QWidget>

namespace wz {

class VantleBar : public QWidget {
  Q_OBJECT
 public:
  explicit VantleBar(QWidget* parent = nullptr);

  // Clamped into 0..100, rounded (halves to even) and cut down to a step of
  // 20; reading gives the length shown, not the value last assigned.
  float Percentage() const { return m_percentage; }
  void setPercentage(double value);

  QColor BackColor() const { return m_backColor; }
  void setBackColor(const QColor& colour);
  QColor ForeColor() const { return m_foreColor; }  // kept, not drawn
  void setForeColor(const QColor& colour) { m_foreColor = colour; }

  // How many times the bar changed length (each change is one repaint).
  int repaints() const { return m_repaints; }
  QWidget* bar() const { return m_bar; }

 signals:
  void Click();
  void DblClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void placeBar();

  QWidget* m_bar;  // Picture1
  QColor m_backColor;
  QColor m_foreColor = Qt::black;
  float m_percentage = 0;
  int m_repaints = 0;
};

}  // namespace wz
