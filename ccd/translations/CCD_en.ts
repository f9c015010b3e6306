<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>宽度：0.000000</source>
        <translation>Width: 0.000000</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width: </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>CCD光分布</source>
        <translation>CCD light distribution</translation>
    </message>
    <message>
        <source>单缝</source>
        <translation>Single slit</translation>
    </message>
    <message>
        <source>双缝</source>
        <translation>Double slit</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>选区</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>μm</source>
        <translation>μm</translation>
    </message>
    <message>
        <source>光强</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>激光波长λ=∆x∙d/L:</source>
        <translation>Laser wavelength λ = ∆x·d/L:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>亮（暗）条纹间距倍数n</source>
        <translation>Number of fringe spacings n</translation>
    </message>
    <message>
        <source>亮（暗）条纹中心总宽度n·∆x</source>
        <translation>Width of n fringe spacings n·∆x</translation>
    </message>
    <message>
        <source>双缝中心间距d</source>
        <translation>Slit spacing d</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>双缝到屏距离L</source>
        <translation>Slit-to-screen distance L</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>当前有多台设备连接，请断开多余设备，只保留一台！</source>
        <translation>More than one camera is connected. Disconnect the others and keep only one.</translation>
    </message>
    <message>
        <source>请先选区</source>
        <translation>Select an area of the curve first.</translation>
    </message>
    <message>
        <source>请输入参数</source>
        <translation>Enter d, L and n first.</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>截图保存失败</source>
        <translation>The screenshot could not be saved</translation>
    </message>
    <message>
        <source>距离[%1]</source>
        <translation>Distance [%1]</translation>
    </message>
    <message>
        <source>返回主程序</source>
        <translation>Back to the main program</translation>
    </message>
    <message>
        <source>实验指导</source>
        <translation>Experiment guide</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>相机未连接</source>
        <translation>Camera not connected</translation>
    </message>
    <message>
        <source>相机已连接</source>
        <translation>Camera connected</translation>
    </message>
</context>
<context>
    <name>guidanceWidget</name>
    <message>
        <source>CCD光分布</source>
        <translation>CCD light distribution</translation>
    </message>
    <message>
        <source>实验目的:</source>
        <translation>Purpose:</translation>
    </message>
    <message>
        <source>验证杨氏双缝干涉现象，认识光的波动性</source>
        <translation>To verify Young&apos;s double-slit interference and see that light behaves as a wave.</translation>
    </message>
    <message>
        <source>本实验利用相干光源——红色激光照射双缝产生光的干涉条纹，从而验证杨氏双缝干涉实验现象，相邻两个亮条纹或暗条纹的中心间距是Δx=L/d·λ，其中d为两条狭缝中心间的距离，L为双缝到屏的距离，λ为光的波长。因此可以利用干涉条纹宽度测量光的波长。</source>
        <translation>A coherent light source, a red laser, shines on a double slit and produces interference fringes, which shows Young&apos;s double-slit interference. The distance between the centres of two neighbouring bright or dark fringes is Δx = L/d·λ, where d is the distance between the centres of the two slits, L the distance from the double slit to the screen and λ the wavelength of the light. The width of the interference fringes therefore gives the wavelength of the light.</translation>
    </message>
    <message>
        <source>实验原理图:</source>
        <translation>Principle diagram:</translation>
    </message>
    <message>
        <source>进入实验</source>
        <translation>Start the experiment</translation>
    </message>
</context>
</TS>
