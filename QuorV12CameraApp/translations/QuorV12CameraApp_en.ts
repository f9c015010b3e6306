<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Camera</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>白平衡</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>曝光度</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>色相</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>拍照失败</source>
        <translation>Photo failed</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>摄像头未打开，不能录像。</source>
        <translation>The camera is not open, so nothing can be recorded.</translation>
    </message>
    <message>
        <source>摄像头未打开，不能录像：%1</source>
        <translation>The camera is not open, so nothing can be recorded: %1</translation>
    </message>
    <message>
        <source>录像文件缺失或为空：%1</source>
        <translation>The recording file is missing or empty: %1</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Camera error</translation>
    </message>
    <message>
        <source>选择摄像头</source>
        <translation>Choose camera</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Take photo</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>暂停录像</source>
        <translation>Pause recording</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>继续录像</source>
        <translation>Resume recording</translation>
    </message>
</context>
</TS>
