// frmImportStudio, the import wizard: a picture from a source (disk,
// clipboard, scanner, another program; each hands it to takePicture), corrected on the
// view, sized and reduced to threads, and converted into the design by
// Finish. The caller asks the save question, creates the wizard, sets
// Action and shows it modally; Result is true (−1) once Finish has
// replaced the design.
#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "chart_conversion.h"
#include "image_buffer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace wz {

class FileChooser;
class ImageView;

class ImportStudio : public QDialog {
  Q_OBJECT
 public:
  // What Finish changes.
  class Design {
   public:
    virtual ~Design() = default;
    // The threads colour source `threadType` offers (the design's palette
    // or a catalogue); asked before anything changes.
    virtual std::vector<ThreadCandidate> candidates(int threadType) = 0;
    // Takes the undo snapshot, empties the design, writes the chart into
    // it and sets its cloth count.
    virtual void replace(const ConvertedChart& chart, const std::vector<ThreadCandidate>& threads,
                         bool currentPalette, float hpi) = 0;
  };

  static constexpr int16_t NoSource = 0, ScannerSource = 1, ClipboardSource = 2, DiskSource = 3;

  ImportStudio(Design& design, FileChooser& chooser, QWidget* parent = nullptr);
  ~ImportStudio() override;

  int16_t Action = NoSource;
  int16_t Result = 0;

  int StitchesX() const { return m_stitchesX; }
  int StitchesY() const { return m_stitchesY; }
  void setStitchesX(int stitches);
  void setStitchesY(int stitches);
  float hpi();
  void setHpi(float count);
  int Colors() const { return m_colours; }
  void setColors(int colours);
  int ThreadType() const { return m_threadType; }
  void setThreadType(int position);

  // The source image and the working image the adjustments change.
  ImageBuffer pb0, pb1;

  // Where every source hands its picture: pb0 takes it, the common tail
  // runs (size shown, 24 bits, 255 colours, working copy) and the other
  // tabs open. An empty picture changes nothing; false then.
  bool takePicture(const QImage& picture, QSize originalSize = {});
  // The sources of the first tab.
  void loadFromDisk();
  bool loadFile(const QString& path);
  // A file dropped on the wizard: the first of the data's files.
  bool loadDropped(const QMimeData& dropped);
  void pasteFromClipboard();
  // The scanner (SANE) and a picture edited in another program.
  void scanPicture();
  void takeFromOtherProgram();
  // Tabs 1 to 3 and Finish enabled, tab 1 current.
  void enable_all_dialog();
  // The first activation: runs the source Action names, once.
  void Form_Activate();

  // Finish: nothing without a picture; with no threads to match, a message
  // and the wizard stays open; otherwise the design is replaced and the
  // wizard closes.
  void finish();
  // The close request (Cancel, Escape, the close box): with Result 0 the exit question (No keeps
  // the wizard open); the settings are written whatever the answer.
  bool mayClose();
  void reject() override;

  // Cropping on the view, in the view's picture pixels.
  void cropMouseDown(int x, int y);
  void cropMouseMove(int x, int y);
  void cropMouseUp();

 protected:
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildSourceTab();
  void buildAdjustTab();
  void buildSizeTab();
  void buildThreadTab();
  void fixSize();
  QWidget* viewHolder(QWidget* content);
  void showViewOn(int tab);
  void connectAdjustments();
  void adjust(QPushButton* button, std::function<bool(ImageBuffer&)> step);
  void sepiaTone();
  void Form_Load();
  void disableEmptySources();
  bool sourceEnabled(int position) const;
  void readSettings();
  void writeSettings();
  void stitchFieldDone(QLineEdit* field, bool across);
  void inchFieldDone(QLineEdit* field, bool across);
  void hpiFieldDone();
  void watchClipboard();
  void disableTabs();
  ConversionOptions options() const;
  int marginCells() const;

  Design& m_design;
  FileChooser& m_chooser;
  int m_stitchesX = 140, m_stitchesY = 140, m_colours = 50, m_threadType = 1;
  float m_hpi = 14;
  bool m_activated = false;
  QPoint m_cropStart, m_cropEnd;
  bool m_dragged = false;
  QWidget* m_holders[4] = {};

 public:
  QTabWidget* SSTab1;
  QPushButton *btnFinish, *btnCancel;
  QPushButton *btnScan, *btnClip, *btnDisk, *btnole;
  QPushButton *btnContMinus, *btnContPlus, *btnBrightMinus, *btnBrightPlus;
  QPushButton *btnSoften, *btnSharp, *btnGammaMinus, *btnGammaPlus;
  QPushButton *btnMirror, *btnFlip, *btnRotate, *btnSepia, *btnReset;
  ImageView* picView;
  QLabel* lblOriginal;
  QRadioButton* optStretch[2];
  QLineEdit *txtStitchX, *txtStitchY, *txtInchX, *txtInchY, *txtHPI;
  QComboBox* cmbMargin;
  QLineEdit* txtThreadCount;
  QListWidget* lstThreadType;
  QCheckBox* optDither;
  QTimer* Timer1;
};

}  // namespace wz
