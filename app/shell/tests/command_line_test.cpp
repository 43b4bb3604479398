// The informational options and the refusal of unknown long options, run as
// the real program with no display: none of them may open a window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace wz::test {
namespace {

struct ProgramRun {
  int status = -1;
  QString out, err;
};

ProgramRun runProgram(const QStringList& arguments) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.insert("QT_QPA_PLATFORM", "none-such");  // a window would fail to open
  p.setProcessEnvironment(env);
  p.start(WZSTUDIO_PATH, arguments);
  p.waitForFinished(30000);
  ProgramRun r;
  if (p.exitStatus() == QProcess::NormalExit) r.status = p.exitCode();
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

TEST(CommandLine, HelpListsEveryOptionOnStandardOutput) {
  const ProgramRun r = runProgram({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  for (const char* option : {"-NOUNDO",   "-ALTDLG1",    "-ALTDLG2",  "-NOLINE",   "-TRACE",
                             "--convert", "--width",     "--height",  "--threads", "--maker",
                             "--dither",  "--no-dither", "--stretch", "--margin",  "--hpi",
                             "--output",  "--print-pdf", "--style",   "--cells",   "--paper",
                             "--margins", "--save-as",   "--force",   "--help",    "--version"})
    EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
  EXPECT_FALSE(r.out.contains(QLatin1String("--match"))) << "the thread match has one rule";
}

TEST(CommandLine, AnswersWithoutOpeningAWindow) {
  struct Case {
    QStringList arguments;
    int status;
    const char* out;  // in standard output ("" when it must be empty)
    const char* err;  // in standard error ("" when it must be empty)
  } const cases[] = {
      {{"--version"}, 0, "Weftanza Studio", ""},
      {{"-NOUNDO", "--version"}, 0, "GPL", ""},
      {{"rose.chart", "--help"}, 0, "Usage: wzstudio", ""},
      {{"--bogus"}, 2, "", "unrecognized option '--bogus'"},
      {{"-NOUNDO", "--no-undo", "rose.chart"}, 2, "", "Try 'wzstudio --help'"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = runProgram(c.arguments);
    const std::string name = c.arguments.join(' ').toStdString();
    EXPECT_EQ(r.status, c.status) << name << ": " << r.err.toStdString();
    if (*c.out)
      EXPECT_TRUE(r.out.contains(QLatin1String(c.out))) << name;
    else
      EXPECT_TRUE(r.out.isEmpty()) << name;
    if (*c.err)
      EXPECT_TRUE(r.err.contains(QLatin1String(c.err))) << name;
    else
      EXPECT_TRUE(r.err.isEmpty()) << name;
  }
}

}  // namespace
}  // namespace wz::test
