// frmSearch: which colour to replace by which, found in lists of the palette
// or by typing part of a thread's number or name, and which kinds of stitch
// to change. The caller sets the area properties, shows it modally and, when
// it was accepted, runs the replacement with source(), dest() and kinds().
#pragma once

#include <QDialog>
#include <cstdint>

#include "replace_colour.h"

class QComboBox;
class QLineEdit;

namespace wz {

class SearchReplaceDialog : public QDialog {
  Q_OBJECT
 public:
  // Both lists start filled from the palette: the source on `currentColour`,
  // the replacement on the cloth.
  explicit SearchReplaceDialog(int currentColour, QWidget* parent = nullptr);

  // Work on the area below instead of the whole design (design cells).
  bool bArea = false;
  float mX1 = 0, mx2 = 0, my1 = 0, my2 = 0;
  ReplaceArea area() const { return {mX1, mx2, my1, my2}; }
  void setArea(const ReplaceArea& a);

  int16_t source() const;
  int16_t dest() const;
  StitchKinds kinds() const;

  // Selects the first replacement whose text holds `text`, in any case;
  // nothing found keeps the selection, an empty text selects the cloth.
  void findReplacement(const QString& text);

  QComboBox* ccSource;
  QComboBox* ccDest;
  QComboBox* Combo1;
  QLineEdit* txtfind;

 private:
  QWidget* actionFrame();
  QWidget* applyToFrame();
};

}  // namespace wz
