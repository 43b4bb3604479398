// culchoose: picks one colour from a picture of colours or from a list of
// named cloth and card colours, with an optional woven-cloth preview.
// The caller sets Color and ShowCloth, shows it modally, then reads Result
// and Color.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;

namespace wz {

class ColourChooser : public QDialog {
  Q_OBJECT
 public:
  explicit ColourChooser(QWidget* parent = nullptr);

  // The colour in and out, RGB with red in the low byte; setting it also
  // sets the swatch.
  int32_t Color() const { return m_color; }
  void setColor(int32_t colour);
  bool ShowCloth = false;
  bool Result = false;

  // The colour the swatch shows now.
  QColor swatchColour() const { return m_swatch; }
  // What the mouse does on the picture of colours, in its own pixels.
  void pressPicture(QPoint at);
  void dragPicture(QPoint at);
  void choose(int listPosition);

  QLabel* picture() const { return m_picture; }
  QLabel* preview() const { return m_preview; }
  QLabel* swatch() const { return m_swatchLabel; }
  QComboBox* list() const { return m_list; }

  static QImage colourPicture();
  void accept() override;  // OK: the swatch's colour becomes Color

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setSwatch(const QColor& colour);

  QLabel* m_picture;
  QLabel* m_preview;
  QLabel* m_swatchLabel;
  QComboBox* m_list;
  QColor m_swatch;
  int32_t m_color = 0;
};

// The width a window needs to show `title` whole in its title bar.
int titleRoom(const QString& title);

}  // namespace wz
