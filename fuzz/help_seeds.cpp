// Writes the hand-made seed help files of help_reader_fuzz into the folder
// named by its argument (the shipped WZSTUDIO.HLP is copied beside them):
// links and anchors, plain text in another encoding, tables and lists, and
// pictures, one of them naming a device that never ends.
#include <QByteArray>
#include <QDir>
#include <optional>

#include "seed_folder.h"

int main(int argc, char** argv) {
  const std::optional<QDir> folder = wz::fuzz::seedFolder(argc, argv);
  if (!folder) return 1;
  const struct {
    const char* name;
    QByteArray bytes;
  } seeds[] = {
      {"links.HLP",
       "<html><body><h1><a name=\"top\">Help</a></h1><p><a href=\"#end\">to the end</a>, "
       "<a href=\"other.HLP\">another file</a>, <a href=\"http://example.com/\">the web</a>"
       "</p><p><a name=\"end\" href=\"#top\">back</a></p></body></html>"},
      {"plain.HLP", "Plain help text, no tags.\r\nA line in Latin-1: caf\xe9 \xbd inch.\r\n"},
      {"tables.HLP",
       "<table border=1><tr><th>Tool</th><td rowspan=2 colspan=3>cell</td></tr><tr><td>"
       "<ul><li>one<ol><li>two</li></ol></li></ul></td></tr></table><pre>  x\ty</pre>"
       "<p style=\"font-size:400pt; margin-left:-9999px\">big</p>"},
      {"pictures.HLP",
       "<p><img src=\"missing.png\" width=20 height=20><img src=\"/dev/zero\">"
       "<img src=\"file:///dev/zero\"><img src=\"/proc/self/mem\"></p>"},
  };
  for (const auto& seed : seeds)
    if (!wz::fuzz::writeSeed(*folder, seed.name, seed.bytes)) return 1;
  return 0;
}
