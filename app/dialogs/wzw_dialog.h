// frmWZW: asks which maker's threads an old pattern uses, since old
// patterns stored only thread numbers. The caller reads ThreadType after
// the dialog closes: 0 DMC, 1 Anchor, 2 Madeira.
#pragma once

#include <QDialog>

class QListWidget;

namespace wz {

class WzwDialog : public QDialog {
  Q_OBJECT
 public:
  explicit WzwDialog(QWidget* parent = nullptr);

  int ThreadType() const;

  QListWidget* List1;

 protected:
  // There is no Cancel: closing or Escape takes the selection as it stands.
  void reject() override { accept(); }
};

}  // namespace wz
