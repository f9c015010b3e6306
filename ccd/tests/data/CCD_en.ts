<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>CCD光分布</source>
        <translation>CCD light distribution</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>guidanceWidget</name>
    <message>
        <source>实验目的:</source>
        <translation>Purpose:</translation>
    </message>
</context>
</TS>
