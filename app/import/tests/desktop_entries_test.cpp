// Desktop entries: which are image editors, and the command lines their
// Exec keys give.
#include "desktop_entries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace wz {
namespace {

// %u and %U give the file URL with the space written %20, while %f and %F give the path. %i gives
// "--icon" and the icon, %c the name, and %k the entry's location. The codes %d %D %n %N %v %m are
// dropped and %% becomes %. With no file code the file is appended. An unclosed quote or an empty
// Exec gives no command.
TEST(DesktopEntriesTest, ExecFieldCodesBecomeArguments) {
  const QString file = "/tmp/wz x/picture.png";
  const QString url = "file:///tmp/wz%20x/picture.png";
  const struct {
    const char* exec;
    QStringList command;
  } cases[] = {
      {"paint %U", {"paint", url}},
      {"paint %f", {"paint", file}},
      {"\"/opt/My Editor/ed\" --new %F", {"/opt/My Editor/ed", "--new", file}},
      {"ed %i --name=%c %k %u",
       {"ed", "--icon", "ed-icon", "--name=Editor", "/apps/ed.desktop", url}},
      {"ed --open=%f", {"ed", "--open=" + file}},
      {"viewer --fullscreen", {"viewer", "--fullscreen", file}},
      {"ed %d %D %n %N %v %m 100%% %f", {"ed", "100%", file}},
      {"ed \"a \\\"quoted\\\" \\$word\" %f", {"ed", "a \"quoted\" $word", file}},
      {"ed \"broken %f", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // The fields are id, name, exec, icon and location, as the %i and %k cases show.
    const DesktopEntry e{"ed.desktop", "Editor", c.exec, "ed-icon", "/apps/ed.desktop"};
    EXPECT_EQ(commandFor(e, file), c.command) << c.exec;
  }
}

void writeEntry(const QString& path, const QByteArray& body) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Every file also gets an action group with its own Exec and image MimeType, so only the
  // [Desktop Entry] keys may decide. text.desktop must stay out even though its action lists
  // image/png.
  f.write("# made by a test\n[Desktop Entry]\nType=Application\n" + body +
          "\n[Desktop Action New]\nExec=other %f\nMimeType=image/png;\n");
}

TEST(DesktopEntriesTest, ImageEditorsComeFromTheFoldersInOrder) {
  QTemporaryDir home, system;
  writeEntry(home.filePath("paint.desktop"), "Name=Paint\nExec=paint %f\nMimeType=image/png;");
  writeEntry(home.filePath("kde/draw.desktop"),
             "Name=draw\nExec=draw\\s--x %U\nMimeType=text/plain;image/jpeg;");
  writeEntry(home.filePath("gone.desktop"),
             "Name=Gone\nExec=gone\nMimeType=image/png;\nHidden=true");
  writeEntry(system.filePath("paint.desktop"), "Name=Old Paint\nExec=old\nMimeType=image/png;");
  writeEntry(system.filePath("gone.desktop"), "Name=Gone\nExec=gone\nMimeType=image/png;");
  writeEntry(system.filePath("text.desktop"), "Name=Text\nExec=text %f\nMimeType=text/plain;");
  writeEntry(system.filePath("menu.desktop"),
             "Name=Menu\nExec=m %f\nMimeType=image/png;\nNoDisplay=true");
  writeEntry(system.filePath("noexec.desktop"), "Name=Nothing\nMimeType=image/png;");
  writeEntry(system.filePath("view.desktop"), "Name=Viewer\nExec=view %f\nMimeType=image/gif;");

  // Home comes first: its Paint hides the system's Old Paint, and its Hidden gone.desktop hides
  // the system one too. Text, NoDisplay and Exec-less entries drop out. kde/draw.desktop gets the
  // id kde-draw.desktop with \s read as a space.
  const QList<DesktopEntry> found = imageEditors({home.path(), system.path()});
  QStringList seen;
  for (const DesktopEntry& e : found) seen << e.id + '=' + e.name + '=' + e.exec;
  EXPECT_EQ(seen, (QStringList{"kde-draw.desktop=draw=draw --x %U", "paint.desktop=Paint=paint %f",
                               "view.desktop=Viewer=view %f"}));
}

}  // namespace
}  // namespace wz
