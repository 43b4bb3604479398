// The floor of start-up time: a Qt program that shows one small dialog, the
// way the program's first window (the new design size) is shown. Timed
// beside wzstudio by startup_bench.sh.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("New design size"));
  auto* form = new QFormLayout(&dialog);
  auto* across = new QSpinBox(&dialog);
  across->setRange(1, 999);
  across->setValue(100);
  auto* down = new QSpinBox(&dialog);
  down->setRange(1, 999);
  down->setValue(100);
  form->addRow(QStringLiteral("Stitches across:"), across);
  form->addRow(QStringLiteral("Stitches down:"), down);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
