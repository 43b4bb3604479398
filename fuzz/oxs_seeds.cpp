// Writes the seed files of oxs_reader_fuzz into the folder named by its
// argument: a chart as this program writes it and one as another program
// might, with part stitches, lines and marks of several kinds.
#include <QByteArray>

#include "seed_folder.h"

// Writes two seed charts into the folder that seedFolder takes from the arguments; the exit code
// is 2 when there is no folder, 1 when a write fails.
int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  // A 4 x 3 chart with the cloth as palette index 0 and one thread, holding a full stitch, a part
  // stitch, a backstitch and a knot, each naming index 1.
  bool ok = wz::fuzz::writeSeed(
      folder, "ours.oxs",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chart>\n"
      " <properties oxsversion=\"1.0\" software=\"Weftanza Studio\" chartwidth=\"4\" "
      "chartheight=\"3\" charttitle=\"t\" stitchesperinch=\"14\" stitchesperinch_y=\"14\"/>\n"
      " <palette>\n  <palette_item index=\"0\" number=\"cloth\" name=\"cloth\" color=\"FFFFFF\"/>\n"
      "  <palette_item index=\"1\" number=\"DMC    310\" name=\"Black\" color=\"000000\" "
      "printcolor=\"101010\" strands=\"2\" symbol=\"33\" fontname=\"Pellinor Software\"/>\n"
      " </palette>\n <fullstitches>\n  <stitch x=\"0\" y=\"0\" palindex=\"1\"/>\n"
      " </fullstitches>\n <partstitches>\n  <partstitch x=\"1\" y=\"1\" palindex1=\"1\" "
      "palindex2=\"0\" direction=\"2\"/>\n </partstitches>\n <backstitches>\n"
      "  <backstitch x1=\"0\" y1=\"0\" x2=\"1.5\" y2=\"2\" palindex=\"1\" "
      "objecttype=\"backstitch\" sequence=\"0\"/>\n </backstitches>\n"
      " <ornaments_inc_knots_and_beads>\n  <object x1=\"0.5\" y1=\"0.5\" palindex=\"1\" "
      "objecttype=\"knot\"/>\n </ornaments_inc_knots_and_beads>\n</chart>\n");
  // Values past what the fitting must bring within limits: width 1200 and a stitch at x 1100
  // beyond the 999 cells, part directions 3 and 4, two part stitches in one cell, a backstitch
  // from x -1, a mark at y 9 in a chart 2 high, unknown object types and unequal stitches per
  // inch.
  ok = wz::fuzz::writeSeed(
           folder, "other.oxs",
           "<chart><properties chartwidth=\"1200\" chartheight=\"2\" stitchesperinch=\"16\" "
           "stitchesperinch_y=\"18\"/><palette><palette_item number=\"cloth\"/>"
           "<palette_item number=\"Anchor   403\" name=\"Coal\" strands=\"6\"/>"
           "<palette_item number=\"DMC 321\" color=\"C72B3B\"/></palette><fullstitches>"
           "<stitch x=\"1100\" y=\"1\" palindex=\"2\"/></fullstitches><partstitches>"
           "<partstitch x=\"3\" y=\"0\" palindex1=\"1\" palindex2=\"2\" direction=\"3\"/>"
           "<partstitch x=\"3\" y=\"0\" palindex1=\"2\" palindex2=\"0\" direction=\"4\"/>"
           "</partstitches><backstitches><backstitch x1=\"-1\" y1=\"0\" x2=\"2\" y2=\"0.5\" "
           "palindex=\"2\" objecttype=\"daisy\"/></backstitches><ornaments_inc_knots_and_beads>"
           "<object x1=\"1.3\" y1=\"9\" palindex=\"1\" objecttype=\"bead3mm\"/>"
           "<object x1=\"1\" y1=\"1\" palindex=\"2\" objecttype=\"heart\"/>"
           "</ornaments_inc_knots_and_beads></chart>") &&
       ok;
  // ok is put after the write in each &&, so the second seed is still written when the first
  // fails.
  return ok ? 0 : 1;
}
