<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>wz::InsertObjectDialog</name>
    <message>
        <source>Insert Object</source>
        <translation>Enmeti objekton</translation>
    </message>
</context>
<context>
    <name>wz::CommandLayout</name>
    <message>
        <source>Full Stitches</source>
        <translation>Plenaj krucoj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosiero</translation>
    </message>
</context>
<context>
    <name>wz::print</name>
    <message>
        <source>%1 pages.</source>
        <translation>%1 paĝoj.</translation>
    </message>
    <message>
        <source>Shopping list</source>
        <translation>Aĉetlisto</translation>
    </message>
</context>
<context>
    <name>wz::editor::Tools</name>
    <message>
        <source>MODE: Beads</source>
        <translation>REĜIMO: Bidoj</translation>
    </message>
</context>
<context>
    <name>wz::Catalogues</name>
    <message>
        <source>Custom</source>
        <translation>Propraj</translation>
    </message>
</context>
<context>
    <name>wz::FileChooser</name>
    <message>
        <source>Weftanza Studio Palettes</source>
        <translation>Weftanza Studio paletoj</translation>
    </message>
</context>
</TS>
