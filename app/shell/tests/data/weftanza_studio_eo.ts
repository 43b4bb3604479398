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
</TS>
