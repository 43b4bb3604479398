// Buttons as the dialogs make them: named for the script seam, and the
// usual OK and Cancel row at the bottom right.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace wz {

QPushButton* namedButton(const QString& name, const QString& text);

// OK (the default button) accepts the dialog, Cancel rejects it.
QHBoxLayout* okCancelRow(QDialog& dialog, QPushButton* ok, QPushButton* cancel);

}  // namespace wz
