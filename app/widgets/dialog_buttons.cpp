/*
 * Makes push buttons named for lookup by object name, and an OK and Cancel row pushed right by a
 * stretch and wired to the dialog's accept and reject. Buttons and row are made without a parent;
 * the caller places them.
 */
#include "dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace wz {

QPushButton* namedButton(const QString& name, const QString& text) {
  auto* b = new QPushButton(text);
  b->setObjectName(name);
  return b;
}

QHBoxLayout* okCancelRow(QDialog& dialog, QPushButton* ok, QPushButton* cancel) {
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace wz
