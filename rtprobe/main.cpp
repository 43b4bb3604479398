#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  auto* form = new rtprobe::Form1;  // deletes itself on close
  form->show();
  return QApplication::exec();
}
