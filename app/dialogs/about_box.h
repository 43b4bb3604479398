// frmAbout: the program's title, version, licence and the credits of its
// thread colour data, with a button that starts a system information
// program without waiting for it.
//
// The program is the one named by the setting "SystemInfoProgram" (a path,
// or a name looked up on PATH) when that is set, otherwise the first of
// hardinfo, kinfocenter and gnome-system-monitor found on PATH.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;

namespace wz {

// Starts `program` without waiting for it; false when it could not start.
using ProgramStarter = std::function<bool(const QString& program)>;

// The programs tried on PATH, in order, when the setting is absent.
const QStringList& systemInfoCandidates();

// The system information program to start, as an absolute path; empty when
// the setting names a program that is not there, or nothing was found.
QString findSystemInfoProgram();

// "Version major.minor.revision" of the program.
QString versionText();

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // Replaces the detached start (tests).
  void setStarter(ProgramStarter starter) { m_starter = std::move(starter); }

  // "System Info...": starts the program, or says it is unavailable; the
  // dialog stays open either way.
  void StartSysInfo();

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblLicence;
  QLabel* lblCredits;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 protected:
  void reject() override;  // Escape is OK

 private:
  ProgramStarter m_starter;
};

}  // namespace wz
