<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later (the GNU General Public License, version 3 or any later version). This program comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread colour data:
• DMC stranded cotton: color data: craft-color-codes by MakeBead (https://makebead.com), licensed under CC-BY-4.0.
• Anchor, Madeira and Coates (J&amp;P Coats) stranded cotton: from KDE KXStitch (https://github.com/KDE/kxstitch), copyright 2003-2015 Stephen Allewell, licensed under GPL-2.0-or-later.
• Anchor Tapisserie wool and DMC tapestry wool: tapestry-wool colours from the Stitch This! database by Martin Faulks (https://github.com/pastewort/Stitch-This), whose author says: &quot;This code is free. It must remain free.&quot;
• Ten DMC tapestry-wool colours: glasnt/ih (https://github.com/glasnt/ih), copyright (c) 2019 Katie McLaughlin, under the BSD-3-Clause licence; its notice is in the help file.
Thread numbers and colour names are the makers&apos; product identifiers and trademarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Weftanza Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::Catalogues</name>
    <message>
        <source>DMC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paterna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMC Wool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mill Hill Beads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Tap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::ChartInfoDialog</name>
    <message>
        <source>%1hpi:   %2 x %3 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 stitches, (which is roughly %3 x %4 inches on %5 holes per inch.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Comments:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::ColourChooser</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxford Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::CommandLayout</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitch - lower left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitches - Lower Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitch - Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitches - Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitch - Lower Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitches -  Lower Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitch - Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitches - Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackStitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EyeDropper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a colour from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom % </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Studio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols On Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitched View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a pattern from disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart &amp;Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Studio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the design at this stage as BOOKMARK.CHART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets the pattern back to the state when last BookMark was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me to record bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn AUTOSAVE on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets how many changes Undo can take back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search and Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace one colour by another ifrom the current palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all BackStitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the stitched area into the middle of the design area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Design toTop Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the stitched area into the top left of the design area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Design to Used Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the chart to only the used portion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Design for Knitting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretches the design to correct for knitting tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the grid area to clipboard as a bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the visible grid area as a BMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the visible grid area as a graphic file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Whole Design as a Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the whole design, not only the visible area, as a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Open &amp;Cross-Stitch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the design as an Open Cross-Stitch file for other pattern programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launches the Import Studio &apos;Wizard&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a picture in the clipboard and turn it into a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses a &apos;DIB&apos; image in the clipboard to create a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a picture from disc and turn it into a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads a suitable image from disc to use as a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan a picture and turn it into a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses your scanner to obtain an image to use as a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select TWAIN Source for scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects the source for TWAIN scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Motif (Left-Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the current motif back to front, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Motif (Top-Bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the current motif upside down, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Motif 45deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the current motif through 45 degrees, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Motif 90deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the current motif through 90 degrees, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Motif 180deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates the copied area by 180 degrees, then pastes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Motif 270deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates the copied area 270 degrees, then pastes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Motif...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a saved motif from disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Motif...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current motif to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a colour for the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13.5 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 HPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitch - Lower left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraws everything on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a colour for the grid minor lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View the Design against various coloured frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using beads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using backstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Backstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a Thread to the Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Thread to the Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the Current Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the colour, symbol, and comments of the current thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash the Current Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all stitches which use this thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design into...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts the colours of the palette into order by usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts the colours of the palette into order by Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort palette in order of colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Unused Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes all colours not used in the design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Current Colour from the Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes this colour from the palette and design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Current Colour from the Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this colour from the chart only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Used Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place a tick against all colours that have been used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnMark Used Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the ticks set by &apos;Mark Used Colours&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load a Saved Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a previously saved palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Palette as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current Palette the one to be used every time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Palette  &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Pallete As &lt;name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents           F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> X= 85  Y= 3    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE: full cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pistachio Green Med</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this area, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this area as a motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts this area, then pastes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other area tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase this Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rub out all stitches in this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase only Backstitch from this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase French Knots and Beads from this Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erases only the French knots or beads inside this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace a Colour in this Area...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace one colour by another inside the selected area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints just this selected area as a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace stitches of this colour by...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloth Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even  Weave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Weave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Area Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip This Area (Left-Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy, turn the motif back to front, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip This Area (Top-Bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy,turn the motif upside down, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate This Area 45deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate This Area 90deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy ,turn the motif through 90 degrees, then paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate This Area 180deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates the chosen area by 180 degrees, then pastes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate This Area 270deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates the chosen area 270 degrees, then pastes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to Anchor Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMC Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to DMC Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madeira Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to Madeira Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coates Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to Coates Silks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paterna Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to Paterna Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMC Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to DMC Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appleton Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to Appleton Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Tapisserie Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert whole design to Anchor Wools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear to White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Original Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the alternative colours to match the normal colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::Commands</name>
    <message>
        <source>This is not a valid Weftanza Studio chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognised version: %1
Unable to continue loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved to %1: %2. The file on disk is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart was saved, but its thumbnail could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found, so it has been taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to clear the screen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Studio Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been 10 or more minutes since you last SAVED.
Would you like to update the BookMark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretched by %1, this design would be more than %2 rows high, the most a design can have.
Everything below row %3 of the design (stitches, backstitches, knots and beads) would be lost.

Stretch the design all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading another palette will erase the
current chart. Would you like to save your work first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design could not be exported to %1: %2. The file on disk is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 catalogue holds no threads, so nothing was converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured while saving!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels per stitch cell, 1 to %1 (the view shows %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Whole Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell size must be a whole number from 1 to %1 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 pixels a cell the picture of %2 x %3 cells would be too large: choose a smaller cell size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code CS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start up directory is incorrect.
Unable to find support files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen is not set up for Hi_Color!
Go to DISPLAY in Control Panel..
Set up Hi-Color in the Settings tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in loading main form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> font not installed.
Would you like to try to install it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown thread : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cropping the design can be undone while it is among the last %1 changes.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cropping the design can be undone only until the next change.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to record a bookmark at this point?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::DesignArea</name>
    <message>
        <source>Return to top left corner of design</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::DesignView</name>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::EntryEditor</name>
    <message>
        <source>Edit Palette Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t set up the grid using Cross Stitch Font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this colour when printing colour symbols/background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::FileChooser</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Open Cross-Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file to DELETE :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture.(Extension governs type)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Studio Patterns (*.CHART)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Orvelle Patterns (*.WZW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Cross-Stitch (*.oxs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (bmp/jpg/pcx/dib/tga/png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Studio Palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Studio Motifs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::FilePreview</name>
    <message>
        <source>Save Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::FrameGallery</name>
    <message>
        <source>Frame Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::FullView</name>
    <message>
        <source>the design is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full View of Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click anywhere on the image to jump straight to that area in design mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured while saving!
%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::ImportStudio</name>
    <message>
        <source>Weftanza Import Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no suitable image in the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Original Size: %1 x %2 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLE import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no threads to turn the picture&apos;s colours into: the colour source &quot;%1&quot; is empty.
Choose another one on the threads tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be turned into a chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to exit from the Import Studio?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where will the image come from?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner/TWAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Drive / Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to &apos;correct&apos; the image?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What size of chart do you want?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch the image so that it :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes only in size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes size and shape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a finished piece which measures : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stitches per - inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squares margin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many threads do you want?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the image using no more than : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(90 maximum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using colours from :  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current palette ONLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Option :  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither when resizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::InsertObjectDialog</name>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.bmp *.pcx *.tga *.dib *.jpg *.jpeg *.png *.gif *.tif *.tiff *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::KnitDialog</name>
    <message>
        <source>Please input the number of stitches you are producing in every 4 inches, horizontally &amp; vertically. The program will use this to work out the correct amount to &apos;stretch&apos; the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studio can only process tensions where
the &apos;UP&apos; stitch count is greater than the
&apos;ACROSS&apos; stitch count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert for Knitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches per 4 inches across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches per 4 inches up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::Latin1Fields</name>
    <message>
        <source>&quot;%1&quot; cannot be kept: only Western European (Latin-1) letters and signs are saved, and it would be saved as &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::Mainform</name>
    <message>
        <source>Weftanza Studio by Pellinor Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open message file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/s missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code FA1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::NewSizeDialog</name>
    <message>
        <source>Weftanza Studio  - New design size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a design giving a finished piece which measures : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holes-per-inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::OleImportDialog</name>
    <message>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLE Object Viewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::OxsDesign</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thread numbers mapped to the 8-bit code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thread numbers cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thread names mapped to the 8-bit code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thread names cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thread comments mapped to the 8-bit code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thread comments cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart comments mapped to the 8-bit code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart comments cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threads without a colour shown magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strand counts brought into 1 to 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threads beyond 90 stitched in the nearest kept thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cloth without a colour shown white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stitches on an already stitched cell left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;/&quot; half stitches read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;\&quot; half stitches read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part stitches of an unknown kind left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stitches beyond 999 cells cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines of kind &quot;%1&quot; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backstitches without length or thread left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>objects of kind &quot;%1&quot; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sized beads read as beads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knots and beads without a thread left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knots and beads moved to the half-cell raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>different vertical cloth count replaced by the horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was fitted to this program&apos;s chart:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::OxsFile</name>
    <message>
        <source>%1 (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not six hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the root element is not &quot;chart&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file declares a document type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file uses an entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has too many elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not well-formed XML: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no &quot;chart&quot; element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a palette item has the index %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two palette items have the index %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 names palette index %2, which the palette lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a stitch at %1, %2 lies outside the chart&apos;s %3 x %4 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart&apos;s size %1 x %2 is not a chart&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::PaletteFile</name>
    <message>
        <source>Maximum number of colours exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thread colour &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;
already appears in the palette.
Would you like to add it again?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With 1, Undo returns to the state before the last change and Redo to the state before the Undo. With more, Undo and Redo step through that many changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::PreviewArea</name>
    <message>
        <source>No Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::Recovery</name>
    <message>
        <source>unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Studio did not close normally. Recover the design you were working on (%1, changed at %2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recovery copy from %1 could not be read; it was kept as %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::Ruler</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::ScanOptionsDialog</name>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution (dpi):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::ScanSourceDialog</name>
    <message>
        <source>Select Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::SearchReplaceDialog</name>
    <message>
        <source>Cloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter here either a number or a word: eg 911 or Green, and the first match will appear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace this colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>..with this colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for description that contains:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kinds of stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp; half stitches only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backstitches only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Knots &amp; Beads only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::ThreadBox</name>
    <message>
        <source>Threads Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the thread/s you require, then click on OK to add your selection to the pallete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are : %1 spaces left in the palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected more colours than the palette can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Box - Adding : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This catalogue has no threads yet. To use a list of your own, save it as
%1
It is read when Weftanza Studio next starts. The script make_catalogue.py in the program&apos;s THREADS folder turns a CSV list (number,name,r,g,b) into such a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the entries in %2 were left out: their numbers are longer than %3 characters, or they come after the first %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a number or a name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::WzwDialog</name>
    <message>
        <source>Importing WZW File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To convert an WZW file into the newer format used by Weftanza Studio, the program needs to know what make of threads were used in the WZW pattern. Please select one from the list below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread make</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::editor::Tools</name>
    <message>
        <source>MODE: French Knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE: Automatic Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE: EyeDropper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE: Beads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::motifs::Commands</name>
    <message>
        <source>No motif is currently in memory.
Please use the &apos;Select an Area&apos; tool to copy
part of the design for use as a motif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motif could not be written to
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem reading the motif from disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> does not recognise
the file as a valid motif file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::motifs::FontsDialog</name>
    <message>
        <source>Create a Text Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the letters you wish to use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::motifs::TextEditorWindow</name>
    <message>
        <source>Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::palette::Commands</name>
    <message>
        <source>Are you SURE you wish to remove this thread,
and all the stitches which use it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::palette::PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error in palette listbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::print</name>
    <message>
        <source>&lt; [p%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[p%1] ^</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart size : %1 x %2 stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, measuring %1 x %2 inches (%3 x %4 cm.) at %5 stitches per inch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(light colour: outlined)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click PREVIEW to see the output without printing, or PRINT to print the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings changed. Click PREVIEW to refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shopping list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skeins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Symbols on White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Symbols on White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black symbols on Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::print::PrintControl</name>
    <message>
        <source>There is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be printed: no printer is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be printed on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wz::print::PrintStudio</name>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares / in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer details (left/middle/right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Knots/Beads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key on each page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate Key at End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Print Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weftanza Print Studio. Working: please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
