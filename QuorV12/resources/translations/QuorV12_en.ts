<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AIAssistantButton</name>
    <message>
        <source>AI实验教学助手</source>
        <translation>AI Lab Teaching Assistant</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>AmpereForce::AmpereForceExp</name>
    <message>
        <source>设置</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>力校准</source>
        <translation>Force calibration</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>平滑连接</source>
        <translation>Smooth line</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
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
        <source>F-I</source>
        <translation>F-I</translation>
    </message>
    <message>
        <source>F-L</source>
        <translation>F-L</translation>
    </message>
    <message>
        <source>F-θ</source>
        <translation>F-θ</translation>
    </message>
    <message>
        <source>公式验证</source>
        <translation>Formula check</translation>
    </message>
    <message>
        <source>保持L，n不变，θ=90°</source>
        <translation>Keep L and n fixed, θ=90°</translation>
    </message>
    <message>
        <source>保持n=100匝，I不变，θ=90°</source>
        <translation>Keep n=100 turns and I fixed, θ=90°</translation>
    </message>
    <message>
        <source>保持L=0.25m，n、I不变</source>
        <translation>Keep L=0.25m, n and I fixed</translation>
    </message>
    <message>
        <source>B⊥</source>
        <translation>B⊥</translation>
    </message>
    <message>
        <source>mT</source>
        <translation>mT</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrating sensor</translation>
    </message>
</context>
<context>
    <name>AmpereForce::TDMSummaryTableWgt</name>
    <message>
        <source>测量值</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>计算值</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>物理量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>mT</source>
        <translation>mT</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>F理</source>
        <translation>F theory</translation>
    </message>
</context>
<context>
    <name>AmpereForce::setWidget</name>
    <message>
        <source>自增加15°</source>
        <translation>Add 15° per row</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>匝</source>
        <translation> turns</translation>
    </message>
    <message>
        <source>5cm</source>
        <translation>5cm</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入角度</source>
        <translation>Please enter the angle</translation>
    </message>
</context>
<context>
    <name>AuthenticationBox</name>
    <message>
        <source>密钥</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>请扫码输入数据后六位</source>
        <translation>Scan the code and enter the last six digits</translation>
    </message>
</context>
<context>
    <name>BaseWindow</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CarouselImageWindow</name>
    <message>
        <source>进入</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>CustomConditionWidget</name>
    <message>
        <source>自定义</source>
        <translation>Custom </translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>自动测定</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Type in</translation>
    </message>
</context>
<context>
    <name>CustomDropDown::QCustomDropDownList</name>
    <message>
        <source>显示的传感器</source>
        <translation>Sensors shown</translation>
    </message>
</context>
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>Exp1002</name>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>光栅宽度</source>
        <translation>Band spacing</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>Gravitational acceleration</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>拟合自动计算</source>
        <translation>Found by the fit</translation>
    </message>
    <message>
        <source>附加重物</source>
        <translation>Added weight</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>光栅选择</source>
        <translation>Picket fence</translation>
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
        <source>描点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Exp100204::Exp100204</name>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>接触面</source>
        <translation>Contact surface</translation>
    </message>
    <message>
        <source>第一次</source>
        <translation>Trial 1</translation>
    </message>
    <message>
        <source>第二次</source>
        <translation>Trial 2</translation>
    </message>
    <message>
        <source>第三次</source>
        <translation>Trial 3</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Exp100204::Exp100204SetWidget</name>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>接触面</source>
        <translation>Contact surface</translation>
    </message>
</context>
<context>
    <name>Exp100208</name>
    <message>
        <source>10ms</source>
        <translation>10ms</translation>
    </message>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Exp100208CalibrationWidget</name>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
</context>
<context>
    <name>Exp100209::Exp100209</name>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>物重</source>
        <translation>Weight </translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>F测</source>
        <translation>F meas</translation>
    </message>
    <message>
        <source>F浮</source>
        <translation>F buoy</translation>
    </message>
    <message>
        <source>杯重</source>
        <translation>Cup </translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G测</source>
        <translation>G meas</translation>
    </message>
    <message>
        <source>G排</source>
        <translation>G displ</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>绘图</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>请记录物重和杯重</source>
        <translation>Please record the object&apos;s weight and the cup&apos;s weight</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Exp100209::calibrationWidget</name>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
</context>
<context>
    <name>Exp100304</name>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
</context>
<context>
    <name>Exp100305</name>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>0.1s</source>
        <translation>0.1s</translation>
    </message>
    <message>
        <source>0.2s</source>
        <translation>0.2s</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
</context>
<context>
    <name>Exp1004</name>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kg⁻¹</source>
        <translation>kg⁻¹</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>界面选择</source>
        <translation>Choose a view</translation>
    </message>
    <message>
        <source>加速度与质量的关系</source>
        <translation>Acceleration and mass</translation>
    </message>
    <message>
        <source>加速度与力的关系</source>
        <translation>Acceleration and force</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>质量倒数</source>
        <translation>Inverse mass</translation>
    </message>
    <message>
        <source>(1/M)</source>
        <translation>(1/M)</translation>
    </message>
    <message>
        <source>拉力</source>
        <translation>Pulling force</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>(1/m)</source>
        <translation>(1/m)</translation>
    </message>
    <message>
        <source>数据点</source>
        <translation>Data points</translation>
    </message>
    <message>
        <source>拟合线</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>a-m</source>
        <translation>a-m</translation>
    </message>
    <message>
        <source>a-1/m</source>
        <translation>a-1/m</translation>
    </message>
    <message>
        <source>a-F</source>
        <translation>a-F</translation>
    </message>
    <message>
        <source>挡板宽度</source>
        <translation>Flag width</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>小桶质量</source>
        <translation>Bucket mass</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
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
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>倒数拟合</source>
        <translation>Inverse fit</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Exp1004BalanceFrictionForce</name>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
    </message>
    <message>
        <source>请调节导轨一端高度来平衡摩擦力，待小车通过两个光电门的时间相等时，平衡摩擦力完成。</source>
        <translation>Raise or lower one end of the track to balance friction. Friction is balanced when the cart takes the same time to pass both photogates.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>光电门%1</source>
        <translation>Photogate %1</translation>
    </message>
</context>
<context>
    <name>Exp1005</name>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F2&apos;</source>
        <translation>F2&apos;</translation>
    </message>
    <message>
        <source>校零</source>
        <translation>Zero</translation>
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
        <source>映像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrate sensor</translation>
    </message>
</context>
<context>
    <name>Exp1006</name>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>超重</source>
        <translation>Apparent weight gain</translation>
    </message>
    <message>
        <source>失重</source>
        <translation>Apparent weight loss</translation>
    </message>
    <message>
        <source>校零</source>
        <translation>Zero</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>Exp1006CalibrationWidget</name>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
</context>
<context>
    <name>Exp10203::Exp10203</name>
    <message>
        <source>第一次</source>
        <translation>Run 1</translation>
    </message>
    <message>
        <source>第二次</source>
        <translation>Run 2</translation>
    </message>
    <message>
        <source>第三次</source>
        <translation>Run 3</translation>
    </message>
    <message>
        <source>粗糙</source>
        <translation>Rough</translation>
    </message>
    <message>
        <source>光滑</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>一</source>
        <translation> 1</translation>
    </message>
    <message>
        <source>二</source>
        <translation> 2</translation>
    </message>
    <message>
        <source>三</source>
        <translation> 3</translation>
    </message>
    <message>
        <source>表面属性</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>平均速度</source>
        <translation>Mean speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>观察蚯蚓的运动</source>
        <translation>Watching an earthworm move</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>添加一行</source>
        <translation>Add a row</translation>
    </message>
</context>
<context>
    <name>Exp10203::labelEx</name>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Exp2004</name>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>实验数据</source>
        <translation>Experiment data</translation>
    </message>
    <message>
        <source>记录表格</source>
        <translation>Record table</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>ω</source>
        <translation>ω</translation>
    </message>
    <message>
        <source>rad/s</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>ω²</source>
        <translation>ω²</translation>
    </message>
    <message>
        <source>(rad/s)²</source>
        <translation>(rad/s)²</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F-ω</source>
        <translation>F-ω</translation>
    </message>
    <message>
        <source>F-ω²</source>
        <translation>F-ω²</translation>
    </message>
    <message>
        <source>F-t</source>
        <translation>F-t</translation>
    </message>
    <message>
        <source>角速度采集间隔</source>
        <translation>Angular velocity interval</translation>
    </message>
    <message>
        <source>重心到圆心距离</source>
        <translation>Distance of the centre of mass from the axis </translation>
    </message>
    <message>
        <source>重物的质量</source>
        <translation>Mass of the weight </translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>二次拟合</source>
        <translation>Quadratic fit</translation>
    </message>
    <message>
        <source>选择ω值</source>
        <translation>Choose ω</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>F-r图像</source>
        <translation>F-r plot</translation>
    </message>
    <message>
        <source>F-M图像</source>
        <translation>F-M plot</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrate sensor</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>角速度</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>确定ω值</source>
        <translation>Confirm ω</translation>
    </message>
</context>
<context>
    <name>Exp20101</name>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>500ms</source>
        <translation>500ms</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>镁</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>锌</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>铁</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>校准压强</source>
        <translation>Calibrate pressure</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请选择要采集的物质</source>
        <translation>Please choose the substance to record</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>改变采集间隔将清除所有数据，是否切换？</source>
        <translation>Changing the interval clears all data. Change it?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Exp20101CalibrationWidget</name>
    <message>
        <source>校准值</source>
        <translation>Calibrate to</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>尚未收到传感器的读数</source>
        <translation>No reading from the sensor yet</translation>
    </message>
</context>
<context>
    <name>Exp20101DemarcateWidget</name>
    <message>
        <source>低端值</source>
        <translation>Low value</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>高端值</source>
        <translation>High value</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
</context>
<context>
    <name>Exp20101SetWidget</name>
    <message>
        <source>镁</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>锌</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>铁</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>曲线%1的名称</source>
        <translation>Name of curve %1</translation>
    </message>
</context>
<context>
    <name>Exp20301</name>
    <message>
        <source>5min</source>
        <translation>5min</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10min</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20min</translation>
    </message>
    <message>
        <source>不限</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>每毫升滴数</source>
        <translation>Drops per ml</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>体积</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>标定pH</source>
        <translation>Calibrate pH</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Exp31006</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>mC</source>
        <translation>mC</translation>
    </message>
    <message>
        <source>电容</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>mF</source>
        <translation>mF</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>拟合线</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>面积值</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Plot points</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Exp31006CalibrationWidget</name>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>毫电流</source>
        <translation>Milliampere current</translation>
    </message>
</context>
<context>
    <name>Exp31013</name>
    <message>
        <source>界面选择</source>
        <translation>Choose a study</translation>
    </message>
    <message>
        <source>电阻与长度</source>
        <translation>Resistance and length</translation>
    </message>
    <message>
        <source>电阻与横截面积</source>
        <translation>Resistance and cross-section</translation>
    </message>
    <message>
        <source>电阻与材料</source>
        <translation>Resistance and material</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>电阻</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>横截面积</source>
        <translation>Cross-section</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>电阻率</source>
        <translation>Resistivity</translation>
    </message>
    <message>
        <source>p</source>
        <translation>ρ</translation>
    </message>
    <message>
        <source>Ω*m</source>
        <translation>Ω*m</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>手动采集</source>
        <translation>Take reading</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Plot points</translation>
    </message>
    <message>
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请先设置材料、直径、长度!</source>
        <translation>Please set the material, diameter and length first!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Exp31013CalibrationWidget</name>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
</context>
<context>
    <name>Exp31013SetWidget1</name>
    <message>
        <source>设置长度</source>
        <translation>Set lengths</translation>
    </message>
    <message>
        <source>设置电阻丝长度：</source>
        <translation>Lengths of the resistance wire:</translation>
    </message>
    <message>
        <source>长度初始值：</source>
        <translation>First length:</translation>
    </message>
    <message>
        <source>长度增量：</source>
        <translation>Length step:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>Exp31013SetWidget2</name>
    <message>
        <source>设置横截面积</source>
        <translation>Set cross-section</translation>
    </message>
    <message>
        <source>请输入横截面积：</source>
        <translation>Enter the cross-section:</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
</context>
<context>
    <name>Exp31013SetWidget3</name>
    <message>
        <source>镍铬丝</source>
        <translation>Nichrome wire</translation>
    </message>
    <message>
        <source>锰铜丝</source>
        <translation>Manganin wire</translation>
    </message>
    <message>
        <source>铁铬丝</source>
        <translation>Iron-chromium wire</translation>
    </message>
    <message>
        <source>铁丝</source>
        <translation>Iron wire</translation>
    </message>
    <message>
        <source>铜丝</source>
        <translation>Copper wire</translation>
    </message>
    <message>
        <source>铝丝</source>
        <translation>Aluminium wire</translation>
    </message>
    <message>
        <source>设置材料</source>
        <translation>Set material</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>请选择材料：</source>
        <translation>Choose the material:</translation>
    </message>
    <message>
        <source>请输入直径：</source>
        <translation>Enter the diameter:</translation>
    </message>
    <message>
        <source>请输入长度：</source>
        <translation>Enter the length:</translation>
    </message>
</context>
<context>
    <name>Exp31015</name>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>200ms</source>
        <translation>200ms</translation>
    </message>
    <message>
        <source>500ms</source>
        <translation>500ms</translation>
    </message>
    <message>
        <source>2min</source>
        <translation>2min</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5min</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10min</translation>
    </message>
    <message>
        <source>磁</source>
        <translation>B</translation>
    </message>
    <message>
        <source>mT</source>
        <translation>mT</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>校零</source>
        <translation>Zero</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrate sensor</translation>
    </message>
</context>
<context>
    <name>Exp32001</name>
    <message>
        <source>5ms</source>
        <translation>5ms</translation>
    </message>
    <message>
        <source>10ms</source>
        <translation>10ms</translation>
    </message>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>B⊥</source>
        <translation>B⊥</translation>
    </message>
    <message>
        <source>mT</source>
        <translation>mT</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>磁场</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>拟合线</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>校零</source>
        <translation>Zero</translation>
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
        <source>取值</source>
        <translation>Take value</translation>
    </message>
    <message>
        <source>拟合</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>磁通量变化率[K]</source>
        <translation>Rate of flux change K</translation>
    </message>
    <message>
        <source>感应电动势[E]</source>
        <translation>Induced EMF E</translation>
    </message>
</context>
<context>
    <name>Exp32001CalibrationWidget</name>
    <message>
        <source>微电压</source>
        <translation>Microvoltage</translation>
    </message>
    <message>
        <source>磁感应强度</source>
        <translation>Magnetic flux density</translation>
    </message>
</context>
<context>
    <name>Exp35002</name>
    <message>
        <source>力  =  </source>
        <translation>F = </translation>
    </message>
    <message>
        <source> N</source>
        <translation> N</translation>
    </message>
    <message>
        <source>  参数:</source>
        <translation>  Parameters:</translation>
    </message>
    <message>
        <source>小球质量  m  </source>
        <translation>Ball mass m</translation>
    </message>
    <message>
        <source> g</source>
        <translation> g</translation>
    </message>
    <message>
        <source>小球直径  d  </source>
        <translation>Ball diameter d</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>动量变化</source>
        <translation>Change of momentum</translation>
    </message>
    <message>
        <source>△p=mv₂ - mv₁</source>
        <translation>△p=mv₂ - mv₁</translation>
    </message>
    <message>
        <source>  计算:</source>
        <translation>  Results:</translation>
    </message>
    <message>
        <source>碰撞前 v₁</source>
        <translation>Before impact v₁</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>碰撞后 v₂</source>
        <translation>After impact v₂</translation>
    </message>
    <message>
        <source> kg*m/s</source>
        <translation> kg*m/s</translation>
    </message>
    <message>
        <source>过程所受冲量 I</source>
        <translation>Impulse received I</translation>
    </message>
    <message>
        <source> N·s</source>
        <translation> N·s</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>“面积”值</source>
        <translation>&quot;Area&quot;</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>冲量</source>
        <translation>Impulse </translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrating the sensor</translation>
    </message>
</context>
<context>
    <name>Exp35003</name>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>200ms</source>
        <translation>200ms</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>微电流</source>
        <translation>Microcurrent</translation>
    </message>
    <message>
        <source>μA</source>
        <translation>μA</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>Exp35003CalibrationWidget</name>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>微电流</source>
        <translation>Microcurrent</translation>
    </message>
</context>
<context>
    <name>Exp35003SetWidget</name>
    <message>
        <source>红光(强)</source>
        <translation>Red (strong)</translation>
    </message>
    <message>
        <source>红光(弱)</source>
        <translation>Red (weak)</translation>
    </message>
    <message>
        <source>黄光(强)</source>
        <translation>Yellow (strong)</translation>
    </message>
    <message>
        <source>黄光(弱)</source>
        <translation>Yellow (weak)</translation>
    </message>
    <message>
        <source>蓝光(强)</source>
        <translation>Blue (strong)</translation>
    </message>
    <message>
        <source>蓝光(弱)</source>
        <translation>Blue (weak)</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>当前条件</source>
        <translation>Current conditions</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>改变条件将清除所有数据,是否确定?</source>
        <translation>Changing the conditions clears all data. Continue?</translation>
    </message>
    <message>
        <source>新条件的名称</source>
        <translation>Name of the new condition</translation>
    </message>
</context>
<context>
    <name>Exp35006</name>
    <message>
        <source>0.1ms</source>
        <translation>0.1ms</translation>
    </message>
    <message>
        <source>0.5ms</source>
        <translation>0.5ms</translation>
    </message>
    <message>
        <source>1ms</source>
        <translation>1ms</translation>
    </message>
    <message>
        <source>2ms</source>
        <translation>2ms</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>U₁</source>
        <translation>U₁</translation>
    </message>
    <message>
        <source>U₂</source>
        <translation>U₂</translation>
    </message>
    <message>
        <source>U₃</source>
        <translation>U₃</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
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
        <source>有效值</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>当前采集间隔不支持蓝牙适配器4.0</source>
        <translation>The current interval is not supported by the Bluetooth 4.0 adapter</translation>
    </message>
</context>
<context>
    <name>Exp35007</name>
    <message>
        <source>1ms</source>
        <translation>1ms</translation>
    </message>
    <message>
        <source>5ms</source>
        <translation>5ms</translation>
    </message>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>200ms</source>
        <translation>200ms</translation>
    </message>
    <message>
        <source>峰值校准</source>
        <translation>Peak calibration</translation>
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
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>单缝缝宽</source>
        <translation>Slit width</translation>
    </message>
    <message>
        <source>双缝中心间距</source>
        <translation>Slit spacing</translation>
    </message>
    <message>
        <source>单缝衍射实验</source>
        <translation>Single-slit diffraction</translation>
    </message>
    <message>
        <source>双缝干涉实验</source>
        <translation>Double-slit interference</translation>
    </message>
    <message>
        <source>最大量程光强</source>
        <translation>Intensity on the full range</translation>
    </message>
    <message>
        <source>本次实验光强</source>
        <translation>Intensity of this run</translation>
    </message>
    <message>
        <source>物理量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>缝与光屏的距离</source>
        <translation>Slit-to-screen distance</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>n个条纹间的距离</source>
        <translation>Distance across n fringes</translation>
    </message>
    <message>
        <source>首尾条纹都算的条纹数量n</source>
        <translation>Number of fringes n, both end fringes counted</translation>
    </message>
    <message>
        <source>条纹间距</source>
        <translation>Fringe spacing</translation>
    </message>
    <message>
        <source>波长</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>nm</source>
        <translation>nm</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>选择实验时间</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>位移</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>光强</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>开始实验前，请先校准本次实验光强的最大值</source>
        <translation>Before starting, calibrate the peak light intensity of this run</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Exp35008</name>
    <message>
        <source>传感器校零</source>
        <translation>Zero sensors</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Plot points</translation>
    </message>
    <message>
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>连线</source>
        <translation>Join points</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>力传感器</source>
        <translation>Force sensor</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>桥梁力臂</source>
        <translation>Deck arm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>桥梁自重</source>
        <translation>Deck weight</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>负载位置</source>
        <translation>Load position</translation>
    </message>
    <message>
        <source>x1</source>
        <translation>x1</translation>
    </message>
    <message>
        <source>斜拉索位置 </source>
        <translation>Cable position</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>检测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>监测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>负载力臂</source>
        <translation>Load arm</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>负载总力矩</source>
        <translation>Total load torque</translation>
    </message>
    <message>
        <source>Nm</source>
        <translation>Nm</translation>
    </message>
    <message>
        <source>斜拉索位置</source>
        <translation>Cable position</translation>
    </message>
    <message>
        <source>斜拉索力臂</source>
        <translation>Cable arm</translation>
    </message>
    <message>
        <source>拉力</source>
        <translation>Pulling force</translation>
    </message>
    <message>
        <source>斜拉索力矩</source>
        <translation>Cable torque</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>Load mass</translation>
    </message>
    <message>
        <source>斜拉索受力与负载位置关系</source>
        <translation>Cable force and load position</translation>
    </message>
    <message>
        <source>斜拉索受力与斜拉索位置关系</source>
        <translation>Cable force and cable position</translation>
    </message>
    <message>
        <source>探究力矩平衡</source>
        <translation>Balance of torques</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrating sensor</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Exp35009</name>
    <message>
        <source>桥墩力传感器F₁₁</source>
        <translation>Pier force sensor F₁₁</translation>
    </message>
    <message>
        <source>桥墩力传感器F₁₂</source>
        <translation>Pier force sensor F₁₂</translation>
    </message>
    <message>
        <source>桥墩力传感器F₁₃</source>
        <translation>Pier force sensor F₁₃</translation>
    </message>
    <message>
        <source>桥墩力传感器F₁₄</source>
        <translation>Pier force sensor F₁₄</translation>
    </message>
    <message>
        <source>桥面力传感器F₂₁</source>
        <translation>Deck force sensor F₂₁</translation>
    </message>
    <message>
        <source>桥面力传感器F₂₂</source>
        <translation>Deck force sensor F₂₂</translation>
    </message>
    <message>
        <source>桥面力传感器F₂₃</source>
        <translation>Deck force sensor F₂₃</translation>
    </message>
    <message>
        <source>桥面力传感器F₂₄</source>
        <translation>Deck force sensor F₂₄</translation>
    </message>
    <message>
        <source>传感器校零</source>
        <translation>Zero sensors</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Plot points</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>检测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>索塔高度</source>
        <translation>Tower height</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>监测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>负载位置x/cm</source>
        <translation>Load position x (cm)</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>负载位置</source>
        <translation>Load position</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>桥墩受力与索塔高度关系</source>
        <translation>Pier forces and tower height</translation>
    </message>
    <message>
        <source>桥面受力与负载位置关系</source>
        <translation>Deck forces and load position</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrating sensor</translation>
    </message>
</context>
<context>
    <name>Exp41001</name>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1 </translation>
    </message>
    <message>
        <source>mol/L</source>
        <translation>mol/L </translation>
    </message>
    <message>
        <source>盐酸</source>
        <translation>HCl</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1 </translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>冷水</source>
        <translation>Cold water</translation>
    </message>
    <message>
        <source>热水</source>
        <translation>Hot water</translation>
    </message>
    <message>
        <source>催化剂</source>
        <translation>Catalyst</translation>
    </message>
    <message>
        <source>对照组</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>MnO₂</source>
        <translation>MnO₂</translation>
    </message>
    <message>
        <source>FeCl₃</source>
        <translation>FeCl₃</translation>
    </message>
</context>
<context>
    <name>Exp41005</name>
    <message>
        <source>10min</source>
        <translation>10min</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20min</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30min</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>体积</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>每毫升滴数</source>
        <translation>Drops per ml</translation>
    </message>
    <message>
        <source>标定pH</source>
        <translation>Calibrate pH</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>(滴)</source>
        <translation>(drops)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请正确输入滴数</source>
        <translation>Please enter a valid number of drops</translation>
    </message>
</context>
<context>
    <name>Exp41010</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>标定pH</source>
        <translation>Calibrate pH</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>醋酸</source>
        <translation>Acetic acid</translation>
    </message>
    <message>
        <source>盐酸</source>
        <translation>Hydrochloric acid</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>同离子效应</source>
        <translation>Common-ion effect</translation>
    </message>
    <message>
        <source>醋酸铵</source>
        <translation>Ammonium acetate</translation>
    </message>
</context>
<context>
    <name>Exp42005</name>
    <message>
        <source>1min</source>
        <translation>1min</translation>
    </message>
    <message>
        <source>2min</source>
        <translation>2min</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5min</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>200ms</source>
        <translation>200ms</translation>
    </message>
    <message>
        <source>500ms</source>
        <translation>500ms</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>线形图</source>
        <translation>Line chart</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>设置条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>标定pH</source>
        <translation>Calibrate pH</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>pH=</source>
        <translation>pH=</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom </translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>输入的pH值已存在</source>
        <translation>This pH value already exists</translation>
    </message>
    <message>
        <source>确认删除?</source>
        <translation>Delete it?</translation>
    </message>
    <message>
        <source>切换采集间隔将会清除全部数据、是否切换？</source>
        <translation>Changing the interval clears all data. Change it?</translation>
    </message>
    <message>
        <source>添加条件</source>
        <translation>Add a condition</translation>
    </message>
    <message>
        <source>删除条件</source>
        <translation>Remove the condition</translation>
    </message>
</context>
<context>
    <name>Exp4206</name>
    <message>
        <source>数据表格</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>数据曲线</source>
        <translation>Data curves</translation>
    </message>
    <message>
        <source>第一次</source>
        <translation>Trial 1</translation>
    </message>
    <message>
        <source>第二次</source>
        <translation>Trial 2</translation>
    </message>
    <message>
        <source>第三次</source>
        <translation>Trial 3</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Zero</translation>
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
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>小车重量 %1</source>
        <translation>Cart weight %1</translation>
    </message>
    <message>
        <source>摩擦面 %1</source>
        <translation>Friction surface %1</translation>
    </message>
</context>
<context>
    <name>Exp4206SetWidget</name>
    <message>
        <source>小车重量%1</source>
        <translation>Cart weight %1</translation>
    </message>
    <message>
        <source>摩擦面%1</source>
        <translation>Friction surface %1</translation>
    </message>
</context>
<context>
    <name>Exp5116</name>
    <message>
        <source>2ms</source>
        <translation>2ms</translation>
    </message>
    <message>
        <source>2.5ms</source>
        <translation>2.5ms</translation>
    </message>
    <message>
        <source>5ms</source>
        <translation>5ms</translation>
    </message>
    <message>
        <source>10ms</source>
        <translation>10ms</translation>
    </message>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
        <source>测一测自己的心电图</source>
        <translation>Record your own ECG</translation>
    </message>
</context>
<context>
    <name>Exp60001</name>
    <message>
        <source>旋转角度</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>转动角度</source>
        <translation>Angle turned</translation>
    </message>
    <message>
        <source>转动圈数</source>
        <translation>Turns</translation>
    </message>
</context>
<context>
    <name>Exp60002</name>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>Exp60003</name>
    <message>
        <source>从动轮转速</source>
        <translation>Driven wheel speed</translation>
    </message>
    <message>
        <source>r/min</source>
        <translation>r/min</translation>
    </message>
    <message>
        <source>主动轮转速</source>
        <translation>Driving wheel speed</translation>
    </message>
    <message>
        <source>转速比</source>
        <translation>Speed ratio</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
</context>
<context>
    <name>Exp60004</name>
    <message>
        <source>角速度</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>rad/s</source>
        <translation>rad/s</translation>
    </message>
</context>
<context>
    <name>Exp60005</name>
    <message>
        <source>角加速度</source>
        <translation>Angular acceleration</translation>
    </message>
    <message>
        <source>rad/s²</source>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>10ms</source>
        <translation>10ms</translation>
    </message>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
</context>
<context>
    <name>Exp60006</name>
    <message>
        <source>线速度</source>
        <translation>Linear velocity</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
</context>
<context>
    <name>Exp60007</name>
    <message>
        <source>机械能、动能、势能</source>
        <translation>Mechanical, kinetic, potential energy</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>机械能</source>
        <translation>Mechanical energy</translation>
    </message>
    <message>
        <source>动能</source>
        <translation>Kinetic energy</translation>
    </message>
    <message>
        <source>势能</source>
        <translation>Potential energy</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>摆长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>线速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>摆高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>数据曲线</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>数据表格</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>Exp60008</name>
    <message>
        <source>单摆角度</source>
        <translation>Pendulum angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>单摆周期</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>t</source>
        <translation>T</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>重力加速</source>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>摆长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>角度值</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>Exp60009</name>
    <message>
        <source>线速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>理论值</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>(默认g=9.8m/s²)</source>
        <translation>(g taken as 9.8m/s²)</translation>
    </message>
    <message>
        <source>砝码加速度</source>
        <translation>Acceleration of the weights</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>Gravitational acceleration</translation>
    </message>
    <message>
        <source>(g的理论值取9.8m/s²)</source>
        <translation>(g in theory: 9.8m/s²)</translation>
    </message>
    <message>
        <source>验证阿特伍德机</source>
        <translation>Verify the Atwood machine</translation>
    </message>
    <message>
        <source>计算重力加速度</source>
        <translation>Calculate g</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>质量大</source>
        <translation>Larger mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>质量小</source>
        <translation>Smaller mass</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请输入正确的数值</source>
        <translation>Please enter valid values</translation>
    </message>
    <message>
        <source>误差率</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ExperimentDocument</name>
    <message>
        <source>传感器列表</source>
        <translation>Sensor list</translation>
    </message>
    <message>
        <source>传感器 %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>变量列表</source>
        <translation>Variable list</translation>
    </message>
    <message>
        <source>变量 %1</source>
        <translation>Variable %1</translation>
    </message>
    <message>
        <source>版面</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>数据表格</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>图表页</source>
        <translation>Chart pages</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>不是对象</source>
        <translation>is not an object</translation>
    </message>
    <message>
        <source>不是列表</source>
        <translation>is not a list</translation>
    </message>
    <message>
        <source>不是列表，已略去</source>
        <translation>is not a list; left out</translation>
    </message>
    <message>
        <source>不是对象，已略去</source>
        <translation>is not an object; left out</translation>
    </message>
    <message>
        <source>量程</source>
        <translation>ranges</translation>
    </message>
    <message>
        <source>量程 %1</source>
        <translation>range %1</translation>
    </message>
    <message>
        <source>所用的变量</source>
        <translation>variables used</translation>
    </message>
    <message>
        <source>用到它的变量</source>
        <translation>variables using it</translation>
    </message>
    <message>
        <source>不是可用的颜色，以黑色显示</source>
        <translation>is not a usable colour; drawn in black</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>line colour</translation>
    </message>
    <message>
        <source>点的颜色</source>
        <translation>point colour</translation>
    </message>
    <message>
        <source>数据点</source>
        <translation>points</translation>
    </message>
    <message>
        <source>数据点 %1</source>
        <translation>point %1</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>curves</translation>
    </message>
    <message>
        <source>曲线 %1</source>
        <translation>curve %1</translation>
    </message>
    <message>
        <source>列</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>列 %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>图表数据</source>
        <translation>Chart data</translation>
    </message>
    <message>
        <source>图表页 %1</source>
        <translation>Chart page %1</translation>
    </message>
    <message>
        <source>图表页数</source>
        <translation>Page count</translation>
    </message>
    <message>
        <source>不是数字，已忽略</source>
        <translation>is not a number; ignored</translation>
    </message>
    <message>
        <source>%1 与 %2 个图表页不符，已忽略</source>
        <translation>%1 does not fit the %2 chart pages; ignored</translation>
    </message>
    <message>
        <source>图</source>
        <translation>plots</translation>
    </message>
    <message>
        <source>图 %1</source>
        <translation>plot %1</translation>
    </message>
    <message>
        <source>所在的图不存在，未显示</source>
        <translation>its plot does not exist; not shown</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>实验文件</source>
        <translation>Experiment file</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>是空的</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>不是完整的 JSON 文本（约在第 %1 个字节处）</source>
        <translation>is not complete JSON text (near byte %1)</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>is not a JSON object</translation>
    </message>
    <message>
        <source>嵌套层次过深，无法读取</source>
        <translation>is nested too deeply to be read</translation>
    </message>
    <message>
        <source>采集中断记录</source>
        <translation>Record of the interrupted collection</translation>
    </message>
</context>
<context>
    <name>FileReceiveWidget</name>
    <message>
        <source>成功</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>当前接收信息</source>
        <translation>Current transfers</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>接收失败</source>
        <translation>Receiving failed</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>机器名</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>文件信息</source>
        <translation>File</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>当前总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>确定关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>当前接收未完成,是否中断接收</source>
        <translation>A transfer is still being received. Stop receiving?</translation>
    </message>
    <message>
        <source>数据不完整</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>bad name</translation>
    </message>
    <message>
        <source>数据已损坏</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>大小不符</source>
        <translation>wrong size</translation>
    </message>
    <message>
        <source>无法保存</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>接收繁忙</source>
        <translation>busy</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <comment>a failed transfer&apos;s status and its fault</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>未收到文件</source>
        <translation>no file received</translation>
    </message>
    <message>
        <source>按接收状态筛选</source>
        <translation>Filter by receiving status</translation>
    </message>
</context>
<context>
    <name>FileSendWidget</name>
    <message>
        <source>发送失败</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>发送成功</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>待发送</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>发送中</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>机器名</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>批量发送</source>
        <translation>Send selected</translation>
    </message>
    <message>
        <source>发送状态</source>
        <translation>Send status</translation>
    </message>
    <message>
        <source>文件信息</source>
        <translation>File</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>发送进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>批量重发</source>
        <translation>Resend selected</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>接收端选择</source>
        <translation>Choose receivers</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>当前总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>当前还有%1个文件未发送,是否取消</source>
        <translation>%1 file(s) not sent yet. Cancel them?</translation>
    </message>
    <message>
        <source>接收端无响应</source>
        <translation>receiver not responding</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <comment>a failed transfer&apos;s status and its fault</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>按机器名搜索</source>
        <translation>Search by computer name</translation>
    </message>
    <message>
        <source>按发送状态筛选</source>
        <translation>Filter by sending status</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>FontSetWidget</name>
    <message>
        <source>超小号</source>
        <translation>Extra small</translation>
    </message>
    <message>
        <source>小号</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>中号</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>大号</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>超大号</source>
        <translation>Extra large</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Font settings</translation>
    </message>
    <message>
        <source>如何调节字体大小呢？</source>
        <translation>How do I change the font size?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;marign=20px&apos;&gt;调节下方控制按钮&lt;/p&gt;&lt;p style=&apos;marign=20px&apos;&gt;可以改变预览字体和大小哦，&lt;/p&gt;&lt;p style=&apos;marign=20px&apos;&gt;快来试试吧~&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;marign=20px&apos;&gt;Use the controls below&lt;/p&gt;&lt;p style=&apos;marign=20px&apos;&gt;to change the font and size.&lt;/p&gt;&lt;p style=&apos;marign=20px&apos;&gt;Give it a try!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>选择应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>字体设置成功，请重启软件!</source>
        <translation>Font changed. Please restart the program.</translation>
    </message>
    <message>
        <source>%1，已选中</source>
        <translation>%1, chosen</translation>
    </message>
</context>
<context>
    <name>GDMConfigWidget</name>
    <message>
        <source>%1:通道%2</source>
        <translation>%1: Channel %2</translation>
    </message>
</context>
<context>
    <name>InstallJournal</name>
    <message>
        <source>Software update failed and the old version of QuorV12 could not be restored, please install QuorV12 again</source>
        <translation>Software update failed and the old version of QuorV12 could not be restored, please install QuorV12 again</translation>
    </message>
</context>
<context>
    <name>ItemDelegateColumn5</name>
    <message>
        <source>描点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>描线</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>LocalSetWidget</name>
    <message>
        <source>本机设置</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>本机名:</source>
        <translation>Computer name:</translation>
    </message>
    <message>
        <source>文件管理:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>文件共享:</source>
        <translation>File sharing:</translation>
    </message>
    <message>
        <source>更改目录</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>*默认把接收到的文件保存到此文件夹中:</source>
        <translation>*Received files are saved in this folder:</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>教师</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>选择接收保存目录</source>
        <translation>Choose the folder for received files</translation>
    </message>
    <message>
        <source>编辑本机名</source>
        <translation>Edit the computer name</translation>
    </message>
    <message>
        <source>切换身份（当前：%1）</source>
        <translation>Switch role (now: %1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>专用</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>数据采集中，请停止采集！</source>
        <translation>Data collection is running. Please stop it first.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法读取传感器数据库 %1（文件缺失、为空或已损坏），连接的设备将不显示传感器。请重新安装本软件。</source>
        <translation>The sensor database %1 could not be read (the file is missing, empty or damaged), so connected devices will show no sensors. Please reinstall this software.</translation>
    </message>
    <message>
        <source>显示或隐藏设备列表</source>
        <translation>Show or hide the logger list</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>PackageUpdate</name>
    <message>
        <source>更新资源下载失败,请稍后重试!</source>
        <translation>The update could not be downloaded. Please try again later.</translation>
    </message>
    <message>
        <source>更新资源不完整,未安装!</source>
        <translation>The update is incomplete and was not installed.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>更新资源下载</source>
        <translation>Downloading the update</translation>
    </message>
</context>
<context>
    <name>PageTitleStrip</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>PlotSelectBox</name>
    <message>
        <source>设置显示范围</source>
        <translation>Display range</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上层</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下层</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>QLoginWebEngineView</name>
    <message>
        <source>解压中。。。</source>
        <translation>Unpacking...</translation>
    </message>
    <message>
        <source>解压完成</source>
        <translation>Unpacked</translation>
    </message>
    <message>
        <source>更新提醒</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>是否更新当前实验</source>
        <translation>Update this experiment?</translation>
    </message>
    <message>
        <source>更新并打开</source>
        <translation>Update and open</translation>
    </message>
    <message>
        <source>直接打开</source>
        <translation>Open as is</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法读取已下载实验的索引 %1（无法打开或已损坏），已下载的实验不会列出，新下载的实验也无法记录。</source>
        <translation>The index of downloaded experiments %1 could not be read (it cannot be opened or is damaged), so downloaded experiments are not listed and new downloads cannot be recorded.</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>无法记录</source>
        <translation>Not recorded</translation>
    </message>
    <message>
        <source>无法连接在线实验库，请检查网络连接后再试。</source>
        <translation>The online experiment library cannot be reached. Check the network connection and try again.</translation>
    </message>
</context>
<context>
    <name>QNewWebEngineView</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>实验未保存是否关闭</source>
        <translation>The experiment is not saved. Close anyway?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>系统变量</source>
        <translation>System variable</translation>
    </message>
    <message>
        <source>光电门变量</source>
        <translation>Photogate variable</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>未知类型</source>
        <translation>Unknown type</translation>
    </message>
    <message>
        <source>QuorV12</source>
        <translation>QuorV12</translation>
    </message>
</context>
<context>
    <name>QProgressBarList</name>
    <message>
        <source>等待下载</source>
        <translation>Waiting to download</translation>
    </message>
</context>
<context>
    <name>QWebExperimentView</name>
    <message>
        <source>截图保存成功</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>截图保存失败</source>
        <translation>The screenshot could not be saved</translation>
    </message>
</context>
<context>
    <name>QWebview</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>采集完毕</source>
        <translation>Collection finished</translation>
    </message>
</context>
<context>
    <name>ReceiveRecordWidget</name>
    <message>
        <source>接收记录</source>
        <translation>Received files</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>接收成功%1个文件</source>
        <translation>%1 file(s) received</translation>
    </message>
    <message>
        <source>机器名</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>文件信息</source>
        <translation>File</translation>
    </message>
    <message>
        <source>接收时间</source>
        <translation>Received at</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
</context>
<context>
    <name>SeniorTDMotionExpBase</name>
    <message>
        <source>20ms</source>
        <translation>20ms</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>数据采集中，请停止采集！</source>
        <translation>Data collection is running. Please stop it first.</translation>
    </message>
</context>
<context>
    <name>SpecialUseWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>该实验的页面未安装</source>
        <translation>This experiment&apos;s page is not installed</translation>
    </message>
    <message>
        <source>无法读取专用实验列表 %1（文件缺失、为空或已损坏），专用页面将不显示实验。请重新安装本软件。</source>
        <translation>The special experiments list %1 could not be read (the file is missing, empty or damaged), so the Special page will show no experiments. Please reinstall this software.</translation>
    </message>
</context>
<context>
    <name>ThemeColors</name>
    <message>
        <source>主题文件 %1 缺失或已损坏，已改用软件自带的主题。</source>
        <translation>The theme file %1 is missing or damaged; the theme that comes with the software is used instead.</translation>
    </message>
</context>
<context>
    <name>TrailerWidget</name>
    <message>
        <source>拖车设置面板</source>
        <translation>Trailer settings</translation>
    </message>
    <message>
        <source>2cm/s</source>
        <translation>2cm/s</translation>
    </message>
    <message>
        <source>20cm/s</source>
        <translation>20cm/s</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>匀速</source>
        <translation>Constant speed</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>1档</source>
        <translation>Gear 1</translation>
    </message>
    <message>
        <source>2档</source>
        <translation>Gear 2</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TreeWidgetEx::ItemDelegate</name>
    <message>
        <source>请使用蓝牙5.0及以上的设备</source>
        <translation>Please use a Bluetooth 5.0 or later adapter</translation>
    </message>
    <message>
        <source>已被其他设备占用,无法操作</source>
        <translation>In use by another computer; not available</translation>
    </message>
</context>
<context>
    <name>TriggerConfigBox</name>
    <message>
        <source>触发设置</source>
        <translation>Trigger settings</translation>
    </message>
    <message>
        <source>滴定触发</source>
        <translation>Titration trigger</translation>
    </message>
    <message>
        <source>回控触发</source>
        <translation>Feedback trigger</translation>
    </message>
    <message>
        <source>触发变量</source>
        <translation>Trigger variable</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>通道:%1%2(%3)</source>
        <translation>Channel %1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>UnsavedRun</name>
    <message>
        <source>上次采集的数据还未保存，继续将清除这些数据。是否先保存？</source>
        <translation>The last run&apos;s data has not been saved and would be cleared. Save it first?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>backGroundWidget</name>
    <message>
        <source>没有传感器连接哦~</source>
        <translation>No sensor connected yet</translation>
    </message>
</context>
<context>
    <name>balanceFriction</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
    </message>
    <message>
        <source>          请调节导轨一端高度来平衡摩擦力,待小车通过两个点的速度相等时,平衡摩擦力完成。</source>
        <translation>Raise or lower one end of the track until the cart passes both points at the same speed: friction is then balanced.</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed </translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>calibrationDialogFrame</name>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请输入正确的数值</source>
        <translation>Please enter a valid value</translation>
    </message>
</context>
<context>
    <name>calibrationPanel</name>
    <message>
        <source>校准传感器</source>
        <translation>Calibrate sensor</translation>
    </message>
    <message>
        <source>选择传感器</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>尚未收到传感器的读数</source>
        <translation>No reading from the sensor yet</translation>
    </message>
</context>
<context>
    <name>calibrationRules</name>
    <message>
        <source>校准值须在%1到%2%3之间</source>
        <translation>The calibration value must lie between %1 and %2%3</translation>
    </message>
    <message>
        <source>低端值和高端值须在%1到%2%3之间</source>
        <translation>The low and high values must lie between %1 and %2%3</translation>
    </message>
    <message>
        <source>高端值须在%1到%2%3之间</source>
        <translation>The high value must lie between %1 and %2%3</translation>
    </message>
    <message>
        <source>低端值与高端值不能相同</source>
        <translation>The low and high values must differ</translation>
    </message>
    <message>
        <source>两点的AD值相同，请在不同的读数下取点</source>
        <translation>Both points were taken at the same AD value; take them at different readings</translation>
    </message>
</context>
<context>
    <name>cartConduct</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
</context>
<context>
    <name>cartFan</name>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>停止时间</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>停止位移</source>
        <translation>Stop displacement</translation>
    </message>
</context>
<context>
    <name>cartMotionExperiment</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Please connect a device first</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Live speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>时间
t(s)</source>
        <translation>Time
t (s)</translation>
    </message>
    <message>
        <source>速度
v(m/s)</source>
        <translation>Speed
v (m/s)</translation>
    </message>
</context>
<context>
    <name>cartPositionExperiment</name>
    <message>
        <source>拖车设置</source>
        <translation>Trailer</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
</context>
<context>
    <name>chartParts</name>
    <message>
        <source>%1[%2]</source>
        <comment>axis title: names and units</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <comment>axis title: names and units</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>chartWidget</name>
    <message>
        <source>设置显示范围</source>
        <translation>Display range</translation>
    </message>
    <message>
        <source>显示所有线</source>
        <translation>Show all curves</translation>
    </message>
    <message>
        <source>坐标线</source>
        <translation>Crosshair</translation>
    </message>
    <message>
        <source>删除点</source>
        <translation>Delete points</translation>
    </message>
    <message>
        <source>手绘线</source>
        <translation>Freehand line</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>曲线操作</source>
        <translation>Curve tools</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请先选择删除区域</source>
        <translation>Please select the area to delete first</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>colorSelectBox</name>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>颜色 %1</source>
        <translation>Colour %1</translation>
    </message>
</context>
<context>
    <name>connectInfoWidget</name>
    <message>
        <source>已连接设备信息</source>
        <translation>Connected loggers</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>currencyWidget</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>混合</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>相机程序未安装</source>
        <translation>The camera program is not installed</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>数据采集中，请停止采集！</source>
        <translation>Data collection is running. Please stop it first.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>采集频率超过100Hz会导致鲁莫拉数显断连</source>
        <translation>Sampling faster than 100 Hz disconnects the Lumora display</translation>
    </message>
    <message>
        <source>实验数据保存失败：%1</source>
        <translation>The experiment data could not be saved: %1</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Open the camera</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save a screenshot</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>No logger connected</translation>
    </message>
    <message>
        <source>已连接设备：%1</source>
        <translation>Loggers connected: %1</translation>
    </message>
</context>
<context>
    <name>curveDataViewBox</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>x轴</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y轴</source>
        <translation>y axis</translation>
    </message>
</context>
<context>
    <name>customUnitList</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>lx</translation>
    </message>
    <message>
        <source>mv</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>uT</source>
        <translation>μT</translation>
    </message>
    <message>
        <source>ug/m3</source>
        <translation>μg/m³</translation>
    </message>
    <message>
        <source>W/m2</source>
        <translation>W/m²</translation>
    </message>
</context>
<context>
    <name>customVariableBox</name>
    <message>
        <source>变量名</source>
        <translation>Variable name</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>小数位</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>触发增量</source>
        <translation>Triggered increment</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>请输入字母数字组合</source>
        <translation>Please enter letters and digits</translation>
    </message>
    <message>
        <source>变量重复</source>
        <translation>Variable already exists</translation>
    </message>
    <message>
        <source>此变量存在,请重新输入变量。</source>
        <translation>This variable already exists. Please enter another one.</translation>
    </message>
    <message>
        <source>请输入正确公式</source>
        <translation>Please enter a valid formula</translation>
    </message>
    <message>
        <source>确定新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>变量设置</source>
        <translation>Variable settings</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>原始变量</source>
        <translation>Original variable</translation>
    </message>
</context>
<context>
    <name>dataBrowseWidget</name>
    <message>
        <source>我的实验</source>
        <translation>My experiments</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>接收与发送</source>
        <translation>Received and sent</translation>
    </message>
    <message>
        <source>我的接收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>我的发送</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法读取离线数据文件：%1</source>
        <translation>The offline data file could not be read: %1</translation>
    </message>
    <message>
        <source>离线数据文件 %1 是空的，没有可以还原的数据。</source>
        <translation>The offline data file %1 is empty: there is no data to restore.</translation>
    </message>
    <message>
        <source>离线数据文件 %1 中没有一行是完整的数据：文件已损坏，或不是离线数据文件。</source>
        <translation>The offline data file %1 holds no complete line of data: the file is damaged or is not an offline data file.</translation>
    </message>
    <message>
        <source>离线数据文件 %1 的第 %2 行比任何一条数据都长：文件已损坏，或不是离线数据文件。</source>
        <translation>Line %2 of the offline data file %1 is longer than any line of data: the file is damaged or is not an offline data file.</translation>
    </message>
    <message>
        <source>离线数据文件 %1 比任何一次实验的离线数据都大：文件已损坏，或不是离线数据文件。</source>
        <translation>The offline data file %1 is larger than the offline data of any experiment: the file is damaged or is not an offline data file.</translation>
    </message>
    <message>
        <source>离线数据文件 %1 不完整：第 %2 行之后缺少实验的结束记录（文件可能在保存或复制时被截断），没有可以还原的实验。</source>
        <translation>The offline data file %1 is incomplete: the end record of the experiment is missing after line %2 (the file may have been cut short while being saved or copied), so there is no experiment to restore.</translation>
    </message>
    <message>
        <source>离线数据文件 %1 的第 %2 行已损坏：这个实验的数据是一整条记录，无法还原。</source>
        <translation>Line(s) %2 of the offline data file %1 are damaged: the data of this experiment are one single record, which cannot be restored.</translation>
    </message>
    <message>
        <source>离线数据文件 %1 没有还原出实验：文件不完整（可能在保存或复制时被截断）或已损坏。</source>
        <translation>No experiment could be restored from the offline data file %1: the file is incomplete (it may have been cut short while being saved or copied) or damaged.</translation>
    </message>
    <message>
        <source>%1 等 %2 行</source>
        <translation>%1 and more (%2 lines)</translation>
    </message>
    <message>
        <source>离线数据文件 %1 的第 %2 行已损坏：这些行的数据缺失，其余记录仍在各自的时间。</source>
        <translation>Line(s) %2 of the offline data file %1 are damaged: the data of these lines are missing, and the other records keep their own times.</translation>
    </message>
</context>
<context>
    <name>dataWidget</name>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>deviceInfoListView</name>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>数据采集中，请停止采集！</source>
        <translation>Data collection is running. Please stop it first.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否切换连接方式</source>
        <translation>Change the connection type?</translation>
    </message>
    <message>
        <source>切换连接方式将断开当前所有连接设备</source>
        <translation>Changing the connection type disconnects every connected logger.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>当前系统不支持蓝牙通讯</source>
        <translation>This system does not support Bluetooth</translation>
    </message>
</context>
<context>
    <name>deviceInfoWidget</name>
    <message>
        <source>离线实验</source>
        <translation>Offline experiments</translation>
    </message>
    <message>
        <source>连接方式：</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>蓝牙名：</source>
        <translation>Bluetooth name:</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>电源电量：</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>剩余空间：</source>
        <translation>Free space:</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>设备名：</source>
        <translation>Device name:</translation>
    </message>
</context>
<context>
    <name>deviceListView</name>
    <message>
        <source>独占模式退出</source>
        <translation>Leave exclusive mode</translation>
    </message>
    <message>
        <source>已连接设备(%1)</source>
        <translation>Loggers (%1)</translation>
    </message>
    <message>
        <source>已连接设备 (%1)</source>
        <translation>Loggers (%1)</translation>
    </message>
</context>
<context>
    <name>documentWidget</name>
    <message>
        <source>软件使用说明书</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>软件使用教程视频</source>
        <translation>Tutorial videos</translation>
    </message>
    <message>
        <source>实验资源管理平台</source>
        <translation>Experiment resource platform</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>打开链接地址</source>
        <translation>Open the link</translation>
    </message>
    <message>
        <source>未设置链接地址</source>
        <translation>No address is set</translation>
    </message>
    <message>
        <source>或扫描屏幕二维码</source>
        <translation>or scan the QR code on the screen</translation>
    </message>
</context>
<context>
    <name>drawSelectionBox</name>
    <message>
        <source>x轴</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y轴</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>描线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>快速实验</source>
        <translation>Quick experiment</translation>
    </message>
    <message>
        <source>添加线</source>
        <translation>Add curve</translation>
    </message>
    <message>
        <source>绘图</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>drawStruct</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>editionListWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法读取版本说明 %1（文件为空或已损坏），版本信息不显示任何版本。请重新安装本软件。</source>
        <translation>The release notes %1 could not be read (the file is empty or damaged), so the version history shows no release. Please reinstall this software.</translation>
    </message>
</context>
<context>
    <name>experInfoWidget</name>
    <message>
        <source>实验开始时间</source>
        <translation>Start of experiment</translation>
    </message>
    <message>
        <source>实验结束时间</source>
        <translation>End of experiment</translation>
    </message>
    <message>
        <source>当前回放时间：当前时间/总时间</source>
        <translation>Playback time: current/total</translation>
    </message>
</context>
<context>
    <name>experiment4001</name>
    <message>
        <source>同一运动中的加速度</source>
        <translation>Accelerations within one motion</translation>
    </message>
    <message>
        <source>不同运动加速度的对比</source>
        <translation>Comparing the accelerations of different motions</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>实验数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>记录表格</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>∆v
(m/s)</source>
        <translation>∆v
(m/s)</translation>
    </message>
    <message>
        <source>∆t
(s)</source>
        <translation>∆t
(s)</translation>
    </message>
    <message>
        <source>a
(m/s²)</source>
        <translation>a
(m/s²)</translation>
    </message>
    <message>
        <source>第一组</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Group 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Group 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Group 5</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>拖车设置</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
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
        <source>取值</source>
        <translation>Take value</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>experiment4002</name>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>a
(m/s²)</source>
        <translation>a
(m/s²)</translation>
    </message>
    <message>
        <source>m
(g)</source>
        <translation>m
(g)</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>1/m
(1/g)</source>
        <translation>1/m
(1/g)</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>倒数拟合</source>
        <translation>Inverse fit</translation>
    </message>
    <message>
        <source>a(m/s²)</source>
        <translation>a (m/s²)</translation>
    </message>
    <message>
        <source>F(N)</source>
        <translation>F (N)</translation>
    </message>
    <message>
        <source>m(g)</source>
        <translation>m (g)</translation>
    </message>
    <message>
        <source>1/m(1/g)</source>
        <translation>1/m (1/g)</translation>
    </message>
    <message>
        <source>a-1/m</source>
        <translation>a-1/m</translation>
    </message>
    <message>
        <source>F(N)v(m/s)</source>
        <translation>F (N) v (m/s)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>实时力</source>
        <translation>Live force</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Live velocity</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>力-F</source>
        <translation>Force-F</translation>
    </message>
    <message>
        <source>速度-v</source>
        <translation>Velocity-v</translation>
    </message>
    <message>
        <source>拟合线</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Please connect the device first.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入小车质量</source>
        <translation>Please enter the cart mass.</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
</context>
<context>
    <name>experiment4003</name>
    <message>
        <source>研究物理量的关系</source>
        <translation>Relations between the quantities</translation>
    </message>
    <message>
        <source>通过面积求位移</source>
        <translation>Displacement from the area</translation>
    </message>
    <message>
        <source>实验数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>记录表格</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>采集频率</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>初速度
v₀(m/s)</source>
        <translation>Initial speed
v₀ (m/s)</translation>
    </message>
    <message>
        <source>末速度
v(m/s)</source>
        <translation>Final speed
v (m/s)</translation>
    </message>
    <message>
        <source>vstart
(m/s)</source>
        <translation>vstart
(m/s)</translation>
    </message>
    <message>
        <source>vend
(m/s)</source>
        <translation>vend
(m/s)</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>第一组</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Group 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Group 4</translation>
    </message>
    <message>
        <source>时间差
∆t(s)</source>
        <translation>Time difference
∆t (s)</translation>
    </message>
    <message>
        <source>速度差
∆v(m/s)</source>
        <translation>Speed difference
∆v (m/s)</translation>
    </message>
    <message>
        <source>加速度
a(m/s²)</source>
        <translation>Acceleration
a (m/s²)</translation>
    </message>
    <message>
        <source>时间
t(s)</source>
        <translation>Time
t (s)</translation>
    </message>
    <message>
        <source>面积
x(m)</source>
        <translation>Area
x (m)</translation>
    </message>
    <message>
        <source>拖车设置</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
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
        <source>取值</source>
        <translation>Take value</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>选点</source>
        <translation>Select point</translation>
    </message>
    <message>
        <source>二次拟合</source>
        <translation>Quadratic fit</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>减少取点数</source>
        <translation>Fewer points</translation>
    </message>
    <message>
        <source>增加取点数</source>
        <translation>More points</translation>
    </message>
</context>
<context>
    <name>experiment4004</name>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>F(N)</source>
        <translation>F (N)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>力-F</source>
        <translation>Force-F</translation>
    </message>
    <message>
        <source>速度-v</source>
        <translation>Velocity-v</translation>
    </message>
    <message>
        <source>位移-x</source>
        <translation>Displacement-x</translation>
    </message>
    <message>
        <source>记录数据</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>∆x(m)</source>
        <translation>∆x (m)</translation>
    </message>
    <message>
        <source>W(J)</source>
        <translation>W (J)</translation>
    </message>
    <message>
        <source>k-1</source>
        <translation>k-1</translation>
    </message>
    <message>
        <source>k-2</source>
        <translation>k-2</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Live velocity</translation>
    </message>
    <message>
        <source>实时力</source>
        <translation>Live force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>实时位移</source>
        <translation>Live displacement</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Please connect the device first.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入小车质量</source>
        <translation>Please enter the cart mass.</translation>
    </message>
    <message>
        <source>v₁(%1)</source>
        <translation>v₁ (%1)</translation>
    </message>
    <message>
        <source>v₂(%1)</source>
        <translation>v₂ (%1)</translation>
    </message>
    <message>
        <source>(J)</source>
        <translation> (J)</translation>
    </message>
</context>
<context>
    <name>experiment4005</name>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>小车1质量</source>
        <translation>Cart 1 mass</translation>
    </message>
    <message>
        <source>小车2质量</source>
        <translation>Cart 2 mass</translation>
    </message>
    <message>
        <source>碰撞前</source>
        <translation>Before collision</translation>
    </message>
    <message>
        <source>碰撞后</source>
        <translation>After collision</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>p₁(N∙s)</source>
        <translation>p₁ (N∙s)</translation>
    </message>
    <message>
        <source>p₂(N∙s)</source>
        <translation>p₂ (N∙s)</translation>
    </message>
    <message>
        <source>p(N∙s)</source>
        <translation>p (N∙s)</translation>
    </message>
    <message>
        <source>k-1</source>
        <translation>k-1</translation>
    </message>
    <message>
        <source>k-2</source>
        <translation>k-2</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>请正确输入小车1质量</source>
        <translation>Please enter the mass of cart 1</translation>
    </message>
    <message>
        <source>请正确输入小车2质量</source>
        <translation>Please enter the mass of cart 2</translation>
    </message>
    <message>
        <source>请正确输入取值</source>
        <translation>Please take the speeds of both carts first</translation>
    </message>
    <message>
        <source>v₁(%1)</source>
        <translation>v₁ (%1)</translation>
    </message>
    <message>
        <source>v₂(%1)</source>
        <translation>v₂ (%1)</translation>
    </message>
    <message>
        <source>(J)</source>
        <translation> (J)</translation>
    </message>
</context>
<context>
    <name>experiment4006</name>
    <message>
        <source>F(N)</source>
        <translation>F (N)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>实时力</source>
        <translation>Live force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Live speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>取点位移</source>
        <translation>Take-point displacement</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>计算√v</source>
        <translation>Compute √v</translation>
    </message>
    <message>
        <source>计算v²</source>
        <translation>Compute v²</translation>
    </message>
    <message>
        <source>计算v³</source>
        <translation>Compute v³</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>拉力
F(N)</source>
        <translation>Pull
F (N)</translation>
    </message>
    <message>
        <source>取点位移
x(m)</source>
        <translation>Take point
x (m)</translation>
    </message>
    <message>
        <source>功
W(F.x)</source>
        <translation>Work
W(F.x)</translation>
    </message>
    <message>
        <source>速度
V(m/s)</source>
        <translation>Speed
V (m/s)</translation>
    </message>
    <message>
        <source>v x Fx-t</source>
        <translation>v x Fx-t</translation>
    </message>
    <message>
        <source>W-v</source>
        <translation>W-v</translation>
    </message>
    <message>
        <source>W-v²</source>
        <translation>W-v²</translation>
    </message>
    <message>
        <source>W-v³</source>
        <translation>W-v³</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>力-F</source>
        <translation>Force-F</translation>
    </message>
    <message>
        <source>速度-v</source>
        <translation>Speed-v</translation>
    </message>
    <message>
        <source>位移-x</source>
        <translation>Displacement-x</translation>
    </message>
    <message>
        <source>v²(m/s)²</source>
        <translation>v² (m/s)²</translation>
    </message>
    <message>
        <source>v³(m/s)³</source>
        <translation>v³ (m/s)³</translation>
    </message>
    <message>
        <source>v²((m/s)²)</source>
        <translation>v² ((m/s)²)</translation>
    </message>
    <message>
        <source>v³((m/s)³)</source>
        <translation>v³ ((m/s)³)</translation>
    </message>
    <message>
        <source>W(J)</source>
        <translation>W (J)</translation>
    </message>
    <message>
        <source>请输入范围0.2-0.7</source>
        <translation>Please enter a value from 0.2 to 0.7</translation>
    </message>
    <message>
        <source>W-√v</source>
        <translation>W-√v</translation>
    </message>
</context>
<context>
    <name>experiment4007</name>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>计算√v</source>
        <translation>Compute √v</translation>
    </message>
    <message>
        <source>计算v²</source>
        <translation>Compute v²</translation>
    </message>
    <message>
        <source>计算v³</source>
        <translation>Compute v³</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Live speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>速度
V(m/s)</source>
        <translation>Speed
V (m/s)</translation>
    </message>
    <message>
        <source>v²
(m/s)²</source>
        <translation>v²
(m/s)²</translation>
    </message>
    <message>
        <source>v³
(m/s)³</source>
        <translation>v³
(m/s)³</translation>
    </message>
    <message>
        <source>v-t</source>
        <translation>v-t</translation>
    </message>
    <message>
        <source>W-v</source>
        <translation>W-v</translation>
    </message>
    <message>
        <source>W-v²</source>
        <translation>W-v²</translation>
    </message>
    <message>
        <source>W-v³</source>
        <translation>W-v³</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>v²(m/s)²</source>
        <translation>v² (m/s)²</translation>
    </message>
    <message>
        <source>v³(m/s)³</source>
        <translation>v³ (m/s)³</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>W-√v</source>
        <translation>W-√v</translation>
    </message>
    <message>
        <source>√v
(√m/s)</source>
        <translation>√v
(√m/s)</translation>
    </message>
</context>
<context>
    <name>experiment4008</name>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>实时力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>采集频率</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>t(ms)</source>
        <translation>t (ms)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>F(N)</source>
        <translation>F (N)</translation>
    </message>
    <message>
        <source>力-F</source>
        <translation>Force F</translation>
    </message>
    <message>
        <source>速度-v</source>
        <translation>Speed v</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>(m/s)</source>
        <translation>(m/s)</translation>
    </message>
    <message>
        <source>m
(g)</source>
        <translation>m
(g)</translation>
    </message>
    <message>
        <source>p₁
(N∙s)</source>
        <translation>p₁
(N∙s)</translation>
    </message>
    <message>
        <source>p₂
(N∙s)</source>
        <translation>p₂
(N∙s)</translation>
    </message>
    <message>
        <source>∆p
(N∙s)</source>
        <translation>∆p
(N∙s)</translation>
    </message>
    <message>
        <source>I
(N∙s)</source>
        <translation>I
(N∙s)</translation>
    </message>
    <message>
        <source>请输入小车质量</source>
        <translation>Please enter the mass of the cart</translation>
    </message>
</context>
<context>
    <name>experiment4009</name>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>振源频率</source>
        <translation>Source frequency</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>1/m(1/kg)</source>
        <translation>1/m (1/kg)</translation>
    </message>
    <message>
        <source>(Hz²)</source>
        <translation> (Hz²)</translation>
    </message>
    <message>
        <source>第一组</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Group 3</translation>
    </message>
    <message>
        <source>波形数量</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>振幅x(m)</source>
        <translation>Amplitude x (m)</translation>
    </message>
    <message>
        <source>频率f(Hz)</source>
        <translation>Frequency f (Hz)</translation>
    </message>
    <message>
        <source>周期T(s)</source>
        <translation>Period T (s)</translation>
    </message>
    <message>
        <source>振源频率f&apos;</source>
        <translation>Source frequency f&apos;</translation>
    </message>
    <message>
        <source>(Hz)</source>
        <translation> (Hz²)</translation>
    </message>
    <message>
        <source>小车质量(kg)</source>
        <translation>Cart mass (kg)</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>请输入小车质量和振源频率</source>
        <translation>Please enter the mass of the cart and the source frequency</translation>
    </message>
    <message>
        <source>请正确选区</source>
        <translation>Please select a proper stretch</translation>
    </message>
</context>
<context>
    <name>experiment4010</name>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>实时速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>采集频率</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>第一次</source>
        <translation>Run 1</translation>
    </message>
    <message>
        <source>第二次</source>
        <translation>Run 2</translation>
    </message>
    <message>
        <source>第三次</source>
        <translation>Run 3</translation>
    </message>
    <message>
        <source>a1(m/s</source>
        <translation>a1 (m/s</translation>
    </message>
    <message>
        <source>a2(m/s</source>
        <translation>a2 (m/s</translation>
    </message>
    <message>
        <source>a3(m/s</source>
        <translation>a3 (m/s</translation>
    </message>
    <message>
        <source>第一组</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Group 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Group 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Group 5</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>experiment4011</name>
    <message>
        <source>二等分</source>
        <translation>2 parts</translation>
    </message>
    <message>
        <source>五等分</source>
        <translation>5 parts</translation>
    </message>
    <message>
        <source>十等分</source>
        <translation>10 parts</translation>
    </message>
    <message>
        <source>二十等分</source>
        <translation>20 parts</translation>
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
        <source>选区的物理量:</source>
        <translation>Quantities of the selection:</translation>
    </message>
    <message>
        <source>位移差</source>
        <translation>Displacement </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>时间差值</source>
        <translation>Time difference </translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>平均速度</source>
        <translation>Average speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>每等分中的平均速度</source>
        <translation>Average speed in each section</translation>
    </message>
    <message>
        <source>SECTIONS</source>
        <translation>SECTIONS</translation>
    </message>
    <message>
        <source>AVG.SECTION SPEEDS</source>
        <translation>AVG.SECTION SPEEDS</translation>
    </message>
    <message>
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>请正确选区</source>
        <translation>Please select a proper stretch</translation>
    </message>
</context>
<context>
    <name>experiment4012</name>
    <message>
        <source>选点</source>
        <translation>Select point</translation>
    </message>
    <message>
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>所取点的瞬时速度:</source>
        <translation>Instantaneous speed at the chosen point:</translation>
    </message>
    <message>
        <source>平均点数</source>
        <translation>Points averaged</translation>
    </message>
    <message>
        <source>位移差
∆x(m)</source>
        <translation>Displacement
∆x (m)</translation>
    </message>
    <message>
        <source>时间差
∆t(s)</source>
        <translation>Time difference
∆t (s)</translation>
    </message>
    <message>
        <source>平均速度
v(m/s)</source>
        <translation>Average speed
v (m/s)</translation>
    </message>
    <message>
        <source>放大图</source>
        <translation>Enlarged</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>请正确取点</source>
        <translation>Please choose a proper point</translation>
    </message>
    <message>
        <source>减少取点数</source>
        <translation>Fewer points</translation>
    </message>
    <message>
        <source>增加取点数</source>
        <translation>More points</translation>
    </message>
</context>
<context>
    <name>experiment5001</name>
    <message>
        <source>小车1质量</source>
        <translation>Cart 1 mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>炮弹质量</source>
        <translation>Shell mass</translation>
    </message>
    <message>
        <source>抛出前</source>
        <translation>Before the throw</translation>
    </message>
    <message>
        <source>抛出后</source>
        <translation>After the throw</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>p₁(N∙s)</source>
        <translation>p₁ (N∙s)</translation>
    </message>
    <message>
        <source>p₂(N∙s)</source>
        <translation>p₂ (N∙s)</translation>
    </message>
    <message>
        <source>Δp(N∙s)</source>
        <translation>Δp (N∙s)</translation>
    </message>
    <message>
        <source>Ek(J)</source>
        <translation>Ek (J)</translation>
    </message>
    <message>
        <source>物理量/状态</source>
        <translation>Quantity/State</translation>
    </message>
    <message>
        <source>请正确输入小车1质量</source>
        <translation>Please enter the mass of cart 1</translation>
    </message>
    <message>
        <source>请正确输入小车2质量</source>
        <translation>Please enter the mass of cart 2</translation>
    </message>
    <message>
        <source>请输入炮弹质量</source>
        <translation>Please enter the shell mass</translation>
    </message>
    <message>
        <source>请正确输入取值</source>
        <translation>Please take the speeds of both carts first</translation>
    </message>
    <message>
        <source>v₁(%1)</source>
        <translation>v₁ (%1)</translation>
    </message>
    <message>
        <source>v₂(%1)</source>
        <translation>v₂ (%1)</translation>
    </message>
</context>
<context>
    <name>experiment5002</name>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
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
        <source>实时速度</source>
        <translation>Live speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>炮弹发射速度</source>
        <translation>Shell launch speed</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>炮弹质量</source>
        <translation>Shell mass</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>V车(m/s)</source>
        <translation>V cart (m/s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>发射前</source>
        <translation>Before the launch</translation>
    </message>
    <message>
        <source>发射后</source>
        <translation>After the launch</translation>
    </message>
    <message>
        <source>v弹(m/s)</source>
        <translation>v shell (m/s)</translation>
    </message>
    <message>
        <source>p车(N·S)</source>
        <translation>p cart (N·s)</translation>
    </message>
    <message>
        <source>p弹(N·S)</source>
        <translation>p shell (N·s)</translation>
    </message>
    <message>
        <source>p(N·S)</source>
        <translation>p (N·s)</translation>
    </message>
    <message>
        <source>物理量/状态</source>
        <translation>Quantity/State</translation>
    </message>
    <message>
        <source>请输入小车质量</source>
        <translation>Please enter the cart mass.</translation>
    </message>
    <message>
        <source>请输入炮弹质量</source>
        <translation>Please enter the shell mass</translation>
    </message>
    <message>
        <source>v发=</source>
        <translation>v₀=</translation>
    </message>
</context>
<context>
    <name>experiment5003</name>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>预测速度</source>
        <translation>Trial speed</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>拟合</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>和质量的关系</source>
        <translation>Against mass</translation>
    </message>
    <message>
        <source>和转速的关系</source>
        <translation>Against rotation speed</translation>
    </message>
    <message>
        <source>同种材料不同半径的对比</source>
        <translation>Same material, different radii</translation>
    </message>
    <message>
        <source>实时力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>vₜ</source>
        <translation>vₜ</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>m(g)</source>
        <translation>m (g)</translation>
    </message>
    <message>
        <source>vₜ(m/s)</source>
        <translation>vₜ (m/s)</translation>
    </message>
    <message>
        <source>W(J)</source>
        <translation>W (J)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>ω(rad/s)</source>
        <translation>ω (rad/s)</translation>
    </message>
    <message>
        <source>r(m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>V-t</source>
        <translation>V-t</translation>
    </message>
    <message>
        <source>W-m</source>
        <translation>W-m</translation>
    </message>
    <message>
        <source>v²(m/s)</source>
        <translation>v² (m/s)</translation>
    </message>
    <message>
        <source>v³(m/s)</source>
        <translation>v³ (m/s)</translation>
    </message>
    <message>
        <source>W-v³</source>
        <translation>W-v³</translation>
    </message>
    <message>
        <source>√v(m/s)</source>
        <translation>√v (m/s)</translation>
    </message>
    <message>
        <source>W-√v</source>
        <translation>W-√v</translation>
    </message>
    <message>
        <source>W-r</source>
        <translation>W-r</translation>
    </message>
    <message>
        <source>r⁴(m⁴)</source>
        <translation>r⁴ (m⁴)</translation>
    </message>
    <message>
        <source>W-r⁴</source>
        <translation>W-r⁴</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>拟合线</source>
        <translation>Fitted line</translation>
    </message>
    <message>
        <source>探究转动能量和质量的关系</source>
        <translation>Rotational energy against mass</translation>
    </message>
    <message>
        <source>探究转动能量和转速的关系</source>
        <translation>Rotational energy against rotation speed</translation>
    </message>
    <message>
        <source>探究转动能量和同种材料不同半径的对比</source>
        <translation>Rotational energy of one material at different radii</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>质量不能为空且必须为正数</source>
        <translation>The mass must not be empty and must be a positive number</translation>
    </message>
    <message>
        <source>半径不能为空且必须为正数</source>
        <translation>The radius must not be empty and must be a positive number</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
</context>
<context>
    <name>experiment5004</name>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>圆饼</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>圆筒</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>r内</source>
        <translation>r inner</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>r外</source>
        <translation>r outer</translation>
    </message>
    <message>
        <source>物理量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>初</source>
        <translation> start</translation>
    </message>
    <message>
        <source>(m/s)</source>
        <translation> (m/s)</translation>
    </message>
    <message>
        <source>末</source>
        <translation> end</translation>
    </message>
    <message>
        <source>m(kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>△Ek(J)</source>
        <translation>△Ek (J)</translation>
    </message>
    <message>
        <source>W(J)</source>
        <translation>W (J)</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>内</source>
        <translation> inner</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation> (m)</translation>
    </message>
    <message>
        <source>外</source>
        <translation> outer</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>验证圆饼的转动能量公式</source>
        <translation>Verify the rotational energy formula of a disc</translation>
    </message>
    <message>
        <source>验证圆筒的转动能量公式</source>
        <translation>Verify the rotational energy formula of a cylinder</translation>
    </message>
    <message>
        <source>动力学</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>选区不能为空白区域</source>
        <translation>The selection must not be an empty area</translation>
    </message>
    <message>
        <source>质量不能为空且必须为正数</source>
        <translation>The mass must not be empty and must be a positive number</translation>
    </message>
    <message>
        <source>内径不能为空且必须为正数</source>
        <translation>The inner radius must not be empty and must be a positive number</translation>
    </message>
    <message>
        <source>外径不能为空且必须为正数</source>
        <translation>The outer radius must not be empty and must be a positive number</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>F(N)</source>
        <translation>F (N)</translation>
    </message>
</context>
<context>
    <name>experiment5005</name>
    <message>
        <source>平衡摩擦力</source>
        <translation>Balance friction</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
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
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>实时力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>数据序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>F(N)</source>
        <translation>F (N)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>v²
(m/s)²</source>
        <translation>v²
(m/s)²</translation>
    </message>
    <message>
        <source>v³
(m/s)³</source>
        <translation>v³
(m/s)³</translation>
    </message>
    <message>
        <source>v²(m²/s²)</source>
        <translation>v² (m²/s²)</translation>
    </message>
    <message>
        <source>v³(m³/s³)</source>
        <translation>v³ (m³/s³)</translation>
    </message>
    <message>
        <source>采集中...</source>
        <translation>Collecting...</translation>
    </message>
    <message>
        <source>请输入风速</source>
        <translation>Please enter the wind speed</translation>
    </message>
    <message>
        <source>√v(√(%1))</source>
        <translation>√v (√(%1))</translation>
    </message>
    <message>
        <source>√v
(√m/s)</source>
        <translation>√v
(√m/s)</translation>
    </message>
</context>
<context>
    <name>experiment5006</name>
    <message>
        <source>测量摩擦力</source>
        <translation>Measure friction</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>一次拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>实时车速</source>
        <translation>Cart speed</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>摩擦加速度af</source>
        <translation>Friction acceleration af</translation>
    </message>
    <message>
        <source>摩擦力f</source>
        <translation>Friction f</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>v风（m/s）</source>
        <translation>v wind (m/s)</translation>
    </message>
    <message>
        <source>V̅（m/s）</source>
        <translation>V̅ (m/s)</translation>
    </message>
    <message>
        <source>a（m/s2）</source>
        <translation>a (m/s²)</translation>
    </message>
    <message>
        <source>F合（N）</source>
        <translation>F net (N)</translation>
    </message>
    <message>
        <source>[F合−f](N)</source>
        <translation>[F net − f] (N)</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Trial</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>位移-x</source>
        <translation>Displacement-x</translation>
    </message>
    <message>
        <source>速度-v</source>
        <translation>Speed-v</translation>
    </message>
    <message>
        <source>退出测量</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>请输入小车质量</source>
        <translation>Please enter the cart mass</translation>
    </message>
    <message>
        <source>请正确选区</source>
        <translation>Please select a valid area</translation>
    </message>
    <message>
        <source>请计算摩擦加速af的值</source>
        <translation>Please measure the friction acceleration af first</translation>
    </message>
    <message>
        <source>请输入风速</source>
        <translation>Please enter the wind speed</translation>
    </message>
</context>
<context>
    <name>experimentCalibration</name>
    <message>
        <source>校准成功</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>标定成功</source>
        <translation>Two-point calibration done</translation>
    </message>
    <message>
        <source>标定被中断，请重新标定</source>
        <translation>Two-point calibration interrupted; please calibrate again</translation>
    </message>
    <message>
        <source>校准被中断，请重新校准</source>
        <translation>Calibration interrupted; please calibrate again</translation>
    </message>
</context>
<context>
    <name>experimentCatalogue</name>
    <message>
        <source>研究自由落体运动的规律</source>
        <translation>Laws of free fall</translation>
    </message>
    <message>
        <source>探究弹簧弹力与形变量的关系</source>
        <translation>Spring force and extension</translation>
    </message>
    <message>
        <source>摩擦力探究</source>
        <translation>Investigating friction</translation>
    </message>
    <message>
        <source>斜面上力的合成与分解</source>
        <translation>Resolving forces on an inclined plane</translation>
    </message>
    <message>
        <source>力的合成与分解</source>
        <translation>Composition and resolution of forces</translation>
    </message>
    <message>
        <source>探究加速度与力、质量的关系</source>
        <translation>Acceleration, force and mass</translation>
    </message>
    <message>
        <source>牛顿第三定律</source>
        <translation>Newton&apos;s third law</translation>
    </message>
    <message>
        <source>超重与失重</source>
        <translation>Apparent weight gain and loss</translation>
    </message>
    <message>
        <source>向心力研究</source>
        <translation>Centripetal force</translation>
    </message>
    <message>
        <source>观察电容器的充、放电现象</source>
        <translation>Charging and discharging a capacitor</translation>
    </message>
    <message>
        <source>测绘小灯泡的伏安特性曲线</source>
        <translation>Current–voltage characteristic of a small lamp</translation>
    </message>
    <message>
        <source>研究影响导体电阻的因素</source>
        <translation>What the resistance of a conductor depends on</translation>
    </message>
    <message>
        <source>测定电池的电动势和内阻</source>
        <translation>EMF and internal resistance of a cell</translation>
    </message>
    <message>
        <source>磁感应强度的测量</source>
        <translation>Measuring magnetic flux density</translation>
    </message>
    <message>
        <source>验证机械能守恒定律</source>
        <translation>Conservation of mechanical energy</translation>
    </message>
    <message>
        <source>安培力研究</source>
        <translation>The force on a current-carrying conductor</translation>
    </message>
    <message>
        <source>玻意耳定律</source>
        <translation>Boyle&apos;s law</translation>
    </message>
    <message>
        <source>查理定律</source>
        <translation>Charles&apos;s law (pressure law)</translation>
    </message>
    <message>
        <source>探究影响动生电动势的因素（动生）</source>
        <translation>What motional EMF depends on (motional)</translation>
    </message>
    <message>
        <source>法拉第电磁感应定律（感生）</source>
        <translation>Faraday&apos;s law of induction (induced)</translation>
    </message>
    <message>
        <source>动量定理</source>
        <translation>Impulse–momentum theorem</translation>
    </message>
    <message>
        <source>CCD光强分布</source>
        <translation>Light intensity distribution (CCD)</translation>
    </message>
    <message>
        <source>力的合成与分解（力传感器）</source>
        <translation>Composition and resolution of forces (force sensors)</translation>
    </message>
    <message>
        <source>探究功与速度变化关系</source>
        <translation>Work and change of speed</translation>
    </message>
    <message>
        <source>安培力实验</source>
        <translation>Force on a current-carrying conductor</translation>
    </message>
    <message>
        <source>光电效应</source>
        <translation>The photoelectric effect</translation>
    </message>
    <message>
        <source>三相发电</source>
        <translation>Three-phase generation</translation>
    </message>
    <message>
        <source>单缝衍射与双缝干涉</source>
        <translation>Single-slit diffraction and double-slit interference</translation>
    </message>
    <message>
        <source>斜拉桥模型探究</source>
        <translation>Cable-stayed bridge model</translation>
    </message>
    <message>
        <source>悬索桥模型探究</source>
        <translation>Suspension bridge model</translation>
    </message>
    <message>
        <source>人体吸入的空气与呼出的气体有什么不同</source>
        <translation>How inhaled and exhaled air differ</translation>
    </message>
    <message>
        <source>对蜡烛燃烧的探究</source>
        <translation>Investigating a burning candle</translation>
    </message>
    <message>
        <source>酒精灯火焰温度的探究</source>
        <translation>Temperature of a spirit-lamp flame</translation>
    </message>
    <message>
        <source>测定空气里氧气的含量</source>
        <translation>Oxygen content of air</translation>
    </message>
    <message>
        <source>分解过氧化氢制氧气的反应中二氧化锰的作用</source>
        <translation>The role of manganese dioxide in decomposing hydrogen peroxide</translation>
    </message>
    <message>
        <source>测量水样的电导率</source>
        <translation>Conductivity of water samples</translation>
    </message>
    <message>
        <source>硬水、软水的鉴别</source>
        <translation>Telling hard water from soft water</translation>
    </message>
    <message>
        <source>反应前后物质的质量关系</source>
        <translation>Mass before and after a reaction</translation>
    </message>
    <message>
        <source>二氧化碳的溶解性实验</source>
        <translation>Solubility of carbon dioxide</translation>
    </message>
    <message>
        <source>二氧化碳和氢氧化钠的反应</source>
        <translation>Carbon dioxide and sodium hydroxide</translation>
    </message>
    <message>
        <source>探究二氧化碳的性质</source>
        <translation>Properties of carbon dioxide</translation>
    </message>
    <message>
        <source>燃烧的条件</source>
        <translation>Conditions for combustion</translation>
    </message>
    <message>
        <source>金属与酸的反应</source>
        <translation>Metals and acids</translation>
    </message>
    <message>
        <source>二氧化碳的温室效应</source>
        <translation>The greenhouse effect of carbon dioxide</translation>
    </message>
    <message>
        <source>溶解时的吸热或放热现象</source>
        <translation>Heat taken in or given out on dissolving</translation>
    </message>
    <message>
        <source>酸碱中和反应</source>
        <translation>Neutralisation of acids and bases</translation>
    </message>
    <message>
        <source>测量溶液的pH</source>
        <translation>Measuring the pH of solutions</translation>
    </message>
    <message>
        <source>测量生活中一些物质的pH</source>
        <translation>pH of everyday substances</translation>
    </message>
    <message>
        <source>模拟酸雨实验</source>
        <translation>Simulated acid rain</translation>
    </message>
    <message>
        <source>不同盐溶液的酸碱性</source>
        <translation>Acidity of different salt solutions</translation>
    </message>
    <message>
        <source>非生物因素对鼠妇分布的影响</source>
        <translation>Abiotic factors and the distribution of woodlice</translation>
    </message>
    <message>
        <source>观察蚯蚓的运动</source>
        <translation>How earthworms move</translation>
    </message>
    <message>
        <source>植物的光合作用</source>
        <translation>Photosynthesis in plants</translation>
    </message>
    <message>
        <source>探究光质对光合作用的影响</source>
        <translation>Light colour and photosynthesis</translation>
    </message>
    <message>
        <source>探究光强对光合作用的影响</source>
        <translation>Light intensity and photosynthesis</translation>
    </message>
    <message>
        <source>探究温度对光合作用的影响</source>
        <translation>Temperature and photosynthesis</translation>
    </message>
    <message>
        <source>呼吸作用</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>探究温度对呼吸作用的影响</source>
        <translation>Temperature and respiration</translation>
    </message>
    <message>
        <source>种子萌发产生热量</source>
        <translation>Heat from germinating seeds</translation>
    </message>
    <message>
        <source>绿色植物的蒸腾作用</source>
        <translation>Transpiration in green plants</translation>
    </message>
    <message>
        <source>骨的脱钙</source>
        <translation>Decalcification of bone</translation>
    </message>
    <message>
        <source>运动对心率的影响</source>
        <translation>Exercise and heart rate</translation>
    </message>
    <message>
        <source>测量肺活量</source>
        <translation>Measuring vital capacity</translation>
    </message>
    <message>
        <source>测量体温</source>
        <translation>Measuring body temperature</translation>
    </message>
    <message>
        <source>检验教室内外二氧化碳含量</source>
        <translation>Carbon dioxide inside and outside the classroom</translation>
    </message>
    <message>
        <source>呼吸时气体含量的变化</source>
        <translation>Gas content during breathing</translation>
    </message>
    <message>
        <source>模拟肺部呼吸</source>
        <translation>A model of breathing</translation>
    </message>
    <message>
        <source>探究蚯蚓的体温与环境温度的关系</source>
        <translation>Earthworm body temperature and surrounding temperature</translation>
    </message>
    <message>
        <source>渗透作用</source>
        <translation>Osmosis</translation>
    </message>
    <message>
        <source>生态系统的稳定性（小型生态瓶）</source>
        <translation>Stability of an ecosystem (bottle ecosystem)</translation>
    </message>
    <message>
        <source>探究酵母菌细胞的呼吸方式</source>
        <translation>How yeast cells respire</translation>
    </message>
    <message>
        <source>固体的熔化特点</source>
        <translation>How solids melt</translation>
    </message>
    <message>
        <source>水凝固与冰熔化</source>
        <translation>Freezing water and melting ice</translation>
    </message>
    <message>
        <source>观察水的沸腾</source>
        <translation>Watching water boil</translation>
    </message>
    <message>
        <source>沸点与压强的关系</source>
        <translation>Boiling point and pressure</translation>
    </message>
    <message>
        <source>红光外侧热效应</source>
        <translation>Heating beyond the red end of the spectrum</translation>
    </message>
    <message>
        <source>比较物体运动的快慢</source>
        <translation>Comparing how fast objects move</translation>
    </message>
    <message>
        <source>比较不同物质的吸热情况</source>
        <translation>How different substances take in heat</translation>
    </message>
    <message>
        <source>探究弹簧的伸长特性</source>
        <translation>How a spring stretches</translation>
    </message>
    <message>
        <source>探究重力的大小跟质量的关系</source>
        <translation>Weight and mass</translation>
    </message>
    <message>
        <source>力的作用是相互的</source>
        <translation>Forces act in pairs</translation>
    </message>
    <message>
        <source>研究液体内部的压强</source>
        <translation>Pressure inside a liquid</translation>
    </message>
    <message>
        <source>研究影响摩擦力大小的因素</source>
        <translation>What friction depends on</translation>
    </message>
    <message>
        <source>测量大气压强</source>
        <translation>Measuring atmospheric pressure</translation>
    </message>
    <message>
        <source>流体压强与流速的关系</source>
        <translation>Fluid pressure and flow speed</translation>
    </message>
    <message>
        <source>阿基米德原理</source>
        <translation>Archimedes&apos; principle</translation>
    </message>
    <message>
        <source>影响浮力大小的因素</source>
        <translation>What buoyancy depends on</translation>
    </message>
    <message>
        <source>摩擦生热</source>
        <translation>Heating by friction</translation>
    </message>
    <message>
        <source>压缩气体做功</source>
        <translation>Work done by compressing a gas</translation>
    </message>
    <message>
        <source>电流与电路</source>
        <translation>Current and circuits</translation>
    </message>
    <message>
        <source>水果电池</source>
        <translation>Fruit battery</translation>
    </message>
    <message>
        <source>串并联电路中电流的规律</source>
        <translation>Current in series and parallel circuits</translation>
    </message>
    <message>
        <source>串并联电路中电压的规律</source>
        <translation>Voltage in series and parallel circuits</translation>
    </message>
    <message>
        <source>探究影响导体电阻大小的因素</source>
        <translation>What the resistance of a conductor depends on</translation>
    </message>
    <message>
        <source>电流与电压和电阻的关系</source>
        <translation>Current, voltage and resistance</translation>
    </message>
    <message>
        <source>测量定值电阻的阻值</source>
        <translation>Measuring a fixed resistor</translation>
    </message>
    <message>
        <source>探究感应电流的产生</source>
        <translation>How an induced current arises</translation>
    </message>
    <message>
        <source>地磁场发电机</source>
        <translation>A generator in the Earth&apos;s magnetic field</translation>
    </message>
    <message>
        <source>焦耳定律</source>
        <translation>Joule&apos;s law</translation>
    </message>
    <message>
        <source>测量小灯泡的电功率</source>
        <translation>Power of a small lamp</translation>
    </message>
    <message>
        <source>热水变凉实验</source>
        <translation>Hot water cooling down</translation>
    </message>
    <message>
        <source>不同液体吸热和散热性能研究</source>
        <translation>How different liquids take in and give out heat</translation>
    </message>
    <message>
        <source>不同颜色物体吸热和散热性能研究</source>
        <translation>How objects of different colours take in and give out heat</translation>
    </message>
    <message>
        <source>研究水沸腾前后温度的变化</source>
        <translation>Temperature of water before and after boiling</translation>
    </message>
    <message>
        <source>磁铁不同部位的磁性大小</source>
        <translation>Strength of a magnet at different places</translation>
    </message>
    <message>
        <source>玻璃导电</source>
        <translation>Does glass conduct?</translation>
    </message>
    <message>
        <source>太阳能电池</source>
        <translation>Solar cell</translation>
    </message>
    <message>
        <source>不同物质的酸碱性</source>
        <translation>Acidity of different substances</translation>
    </message>
    <message>
        <source>燃烧前后</source>
        <translation>Before and after burning</translation>
    </message>
    <message>
        <source>测一测自己的心跳</source>
        <translation>Measure your heartbeat</translation>
    </message>
    <message>
        <source>测一测自己的心电图</source>
        <translation>Record your own ECG</translation>
    </message>
    <message>
        <source>测肺活量</source>
        <translation>Vital capacity</translation>
    </message>
    <message>
        <source>证明空气中含有二氧化碳</source>
        <translation>Air contains carbon dioxide</translation>
    </message>
    <message>
        <source>证明空气中含有水蒸气</source>
        <translation>Air contains water vapour</translation>
    </message>
    <message>
        <source>光合作用</source>
        <translation>Photosynthesis</translation>
    </message>
    <message>
        <source>光强的测量</source>
        <translation>Measuring light intensity</translation>
    </message>
    <message>
        <source>探究拉力/质量大小与小车前进快慢的关系</source>
        <translation>Pulling force, mass and the speed of a cart</translation>
    </message>
    <message>
        <source>摆的快慢与什么因素有关</source>
        <translation>What the period of a pendulum depends on</translation>
    </message>
    <message>
        <source>探究影响摩擦力大小的因素</source>
        <translation>What friction depends on</translation>
    </message>
    <message>
        <source>用平衡尺研究杠杆的秘密</source>
        <translation>Levers on a balance beam</translation>
    </message>
    <message>
        <source>研究拉小车的力与斜面坡度大小的关系</source>
        <translation>Pulling force and the slope of a ramp</translation>
    </message>
    <message>
        <source>气温有多高</source>
        <translation>How warm is the air?</translation>
    </message>
    <message>
        <source>探究压缩空气的力量</source>
        <translation>The force of compressed air</translation>
    </message>
    <message>
        <source>测量环境湿度</source>
        <translation>Measuring humidity</translation>
    </message>
    <message>
        <source>水中氧含量的测定</source>
        <translation>Oxygen content of water</translation>
    </message>
    <message>
        <source>测量水体浊度</source>
        <translation>Measuring turbidity</translation>
    </message>
    <message>
        <source>四季温变实验</source>
        <translation>Temperature through the seasons</translation>
    </message>
    <message>
        <source>凝霜实验</source>
        <translation>Making frost</translation>
    </message>
    <message>
        <source>风速的测量</source>
        <translation>Measuring wind speed</translation>
    </message>
    <message>
        <source>探究平抛运动的特点（电磁定位）</source>
        <translation>Horizontal projectile motion (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>探究斜抛运动的特点（电磁定位）</source>
        <translation>Oblique projectile motion (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>研究自由落体运动的规律（电磁定位）</source>
        <translation>Laws of free fall (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>用单摆测量重力加速度（电磁定位）</source>
        <translation>g from a simple pendulum (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>离心运动（电磁定位）</source>
        <translation>Centrifugal motion (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>阻尼振动</source>
        <translation>Damped oscillation</translation>
    </message>
    <message>
        <source>受迫振动(电磁定位)</source>
        <translation>Forced oscillation (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>匀速圆周运动(电磁定位)</source>
        <translation>Uniform circular motion (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>运动的合成与分解(电磁定位)</source>
        <translation>Composition and resolution of motion (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>机械能守恒(电磁定位)</source>
        <translation>Conservation of mechanical energy (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>凹凸桥实验(电磁定位)</source>
        <translation>Concave and convex bridges (electromagnetic tracking)</translation>
    </message>
    <message>
        <source>相对旋转角度测量（转动实验器）</source>
        <translation>Measuring angle of rotation (rotation apparatus)</translation>
    </message>
    <message>
        <source>长度、距离测量（转动实验器）</source>
        <translation>Measuring length and distance (rotation apparatus)</translation>
    </message>
    <message>
        <source>转速的测量（转动实验器）</source>
        <translation>Measuring rotational speed (rotation apparatus)</translation>
    </message>
    <message>
        <source>角速度的测量（转动实验器）</source>
        <translation>Measuring angular velocity (rotation apparatus)</translation>
    </message>
    <message>
        <source>角加速度的测量（转动实验器）</source>
        <translation>Measuring angular acceleration (rotation apparatus)</translation>
    </message>
    <message>
        <source>线速度的测量（转动实验器）</source>
        <translation>Measuring linear speed (rotation apparatus)</translation>
    </message>
    <message>
        <source>验证机械能守恒（转动实验器）</source>
        <translation>Conservation of mechanical energy (rotation apparatus)</translation>
    </message>
    <message>
        <source>物理摆（转动实验器）</source>
        <translation>Physical pendulum (rotation apparatus)</translation>
    </message>
    <message>
        <source>阿特伍德机验证（转动实验器）</source>
        <translation>Atwood machine (rotation apparatus)</translation>
    </message>
    <message>
        <source>化学反应速率的影响因素</source>
        <translation>What the rate of a reaction depends on</translation>
    </message>
    <message>
        <source>化学能转化为电能</source>
        <translation>Chemical energy into electrical energy</translation>
    </message>
    <message>
        <source>测定雨水的pH</source>
        <translation>pH of rainwater</translation>
    </message>
    <message>
        <source>化学反应中的热量变化</source>
        <translation>Energy changes in reactions</translation>
    </message>
    <message>
        <source>酸碱中和滴定</source>
        <translation>Acid–base titration</translation>
    </message>
    <message>
        <source>钠与水的反应</source>
        <translation>Sodium and water</translation>
    </message>
    <message>
        <source>氨气的性质</source>
        <translation>Properties of ammonia</translation>
    </message>
    <message>
        <source>铁的吸氧腐蚀</source>
        <translation>Oxygen corrosion of iron</translation>
    </message>
    <message>
        <source>验证次氯酸光照分解产物</source>
        <translation>Products of the photolysis of hypochlorous acid</translation>
    </message>
    <message>
        <source>探究影响电离平衡的因素</source>
        <translation>What ionisation equilibrium depends on</translation>
    </message>
    <message>
        <source>简易电池</source>
        <translation>A simple cell</translation>
    </message>
    <message>
        <source>比较过氧化氢在不同条件下的分解</source>
        <translation>Decomposition of hydrogen peroxide under different conditions</translation>
    </message>
    <message>
        <source>模拟生物体维持pH的稳定</source>
        <translation>How living things keep their pH stable (model)</translation>
    </message>
    <message>
        <source>探究酶催化的专一性</source>
        <translation>Specificity of enzymes</translation>
    </message>
    <message>
        <source>探究pH对酶活性的影响</source>
        <translation>pH and enzyme activity</translation>
    </message>
    <message>
        <source>酵母菌细胞呼吸的方式</source>
        <translation>How yeast cells respire</translation>
    </message>
    <message>
        <source>探究光照强度对光合作用强度的影响</source>
        <translation>Light intensity and the rate of photosynthesis</translation>
    </message>
    <message>
        <source>探究温度对光合作用强度的影响</source>
        <translation>Temperature and the rate of photosynthesis</translation>
    </message>
    <message>
        <source>探究光质对光合作用强度的影响</source>
        <translation>Light colour and the rate of photosynthesis</translation>
    </message>
    <message>
        <source>血氧的测量</source>
        <translation>Measuring blood oxygen</translation>
    </message>
    <message>
        <source>位移与平均速度</source>
        <translation>Displacement and average velocity</translation>
    </message>
    <message>
        <source>平均速度与瞬时速度</source>
        <translation>Average and instantaneous velocity</translation>
    </message>
    <message>
        <source>直线运动的速度及加速度</source>
        <translation>Velocity and acceleration in a straight line</translation>
    </message>
    <message>
        <source>匀变速直线运动的研究</source>
        <translation>Uniformly accelerated motion</translation>
    </message>
    <message>
        <source>动能定理</source>
        <translation>Work–energy theorem</translation>
    </message>
    <message>
        <source>功与速度变化关系(一)</source>
        <translation>Work and change of speed (1)</translation>
    </message>
    <message>
        <source>功与速度变化关系(二)</source>
        <translation>Work and change of speed (2)</translation>
    </message>
    <message>
        <source>验证圆饼、圆筒的转动能量公式</source>
        <translation>Rotational energy of a disc and a cylinder</translation>
    </message>
    <message>
        <source>探究转动能量与质量、转速的关系</source>
        <translation>Rotational energy, mass and rotational speed</translation>
    </message>
    <message>
        <source>动量守恒定律</source>
        <translation>Conservation of momentum</translation>
    </message>
    <message>
        <source>车炮模型</source>
        <translation>Cart and cannon model</translation>
    </message>
    <message>
        <source>抛接模型</source>
        <translation>Throw-and-catch model</translation>
    </message>
    <message>
        <source>电磁阻尼</source>
        <translation>Electromagnetic damping</translation>
    </message>
    <message>
        <source>受迫振动与共振</source>
        <translation>Forced oscillation and resonance</translation>
    </message>
    <message>
        <source>探究推力和风速的关系</source>
        <translation>Thrust and wind speed</translation>
    </message>
    <message>
        <source>探究车速对风扇推力的影响</source>
        <translation>Cart speed and fan thrust</translation>
    </message>
    <message>
        <source>本实验主要探究加速度a与拉力f和质量m的关系，即牛二F=ma。采用的实验器材是气垫导轨和光电门传感器。分别通过改变拉力钩码的个数（f的大小）和小车配重块（m的大小），通过光电门传感器测量出小车的加速度a，然后分析判断其关系。</source>
        <translation>This experiment investigates how the acceleration a depends on the pulling force F and the mass m, that is Newton&apos;s second law, F = ma. It uses an air track and photogate sensors. The number of hanging masses (the size of F) and the load on the glider (the size of m) are changed in turn, the photogates measure the glider&apos;s acceleration a, and the relationship is then analysed.</translation>
    </message>
    <message>
        <source>研究通电螺线管内部磁场。</source>
        <translation>Investigate the magnetic field inside a current-carrying solenoid.</translation>
    </message>
    <message>
        <source>两个物体之间的作用力和反作用力总是大小相等，方向相反，作用在一条直线上。</source>
        <translation>The action and reaction forces between two bodies are always equal in size, opposite in direction and act along the same line.</translation>
    </message>
    <message>
        <source>在流体中流速越大的地方，压强越小。</source>
        <translation>In a fluid, the faster the flow, the lower the pressure.</translation>
    </message>
    <message>
        <source>左手定则</source>
        <translation>Fleming&apos;s left-hand rule</translation>
    </message>
    <message>
        <source>实验器测量原理</source>
        <translation>How the apparatus measures</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>c/min</source>
        <translation>c/min</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>L/s</source>
        <translation>L/s</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>lx</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation>mg/L</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>mv</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>nC</source>
        <translation>nC</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NTU</source>
        <translation>NTU</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>rad/s</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>uT</source>
        <translation>μT</translation>
    </message>
    <message>
        <source>ug/m3</source>
        <translation>μg/m³</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W/m2</source>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>μA</source>
        <translation>μA</translation>
    </message>
    <message>
        <source>μm</source>
        <translation>μm</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>μV</source>
        <translation>μV</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>实验结论</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>用温度传感器测量被摩擦物体的温度变化，认识做功可以改变物体的内能。</source>
        <translation>Measure with a temperature sensor how the temperature of an object changes while it is rubbed, and learn that doing work can change the internal energy of an object.</translation>
    </message>
    <message>
        <source>用心电传感器记录自己心脏跳动时产生的微弱电信号，观察心电图的波形，并从波形中数出一段时间内心脏跳动的次数。</source>
        <translation>Record with an ECG sensor the weak electrical signals your own heart makes as it beats, look at the shape of the electrocardiogram, and count from it how many times your heart beats in a given time.</translation>
    </message>
    <message>
        <source>摩擦时克服摩擦力做功，机械能转化为内能，物体的内能增加，温度升高。摩擦得越快、越用力，相同时间内做的功越多，温度升高得越快。停止摩擦后，物体向周围散热，温度又逐渐降低。</source>
        <translation>Rubbing does work against friction: mechanical energy is turned into internal energy, so the internal energy of the object increases and its temperature rises. The faster and harder you rub, the more work is done in the same time and the faster the temperature rises. When the rubbing stops, the object gives off heat to its surroundings and its temperature slowly falls again.</translation>
    </message>
    <message>
        <source>心脏每跳动一次，心电图上就出现一组形状相同的波形，其中最高的尖峰最容易辨认。这组波形有规律地重复出现，说明心脏在有节奏地跳动。数出一分钟内尖峰的个数，就是每分钟心跳的次数：安静时一般为每分钟70到110次，运动后会变快。</source>
        <translation>Each heartbeat draws the same group of waves on the electrocardiogram, and its tallest spike is the easiest to recognise. The group repeats at regular intervals, which shows that the heart beats in a steady rhythm. The number of spikes in one minute is the heart rate in beats per minute: at rest it is usually 70 to 110 beats per minute, and it rises after exercise.</translation>
    </message>
    <message>
        <source>让光栅从光电门上方由静止自由下落，用光电门测出光栅在相邻各段的速度及对应的时刻，作出v-t图像，判断自由落体运动是否为匀加速直线运动，并由图线的斜率求出重力加速度g。</source>
        <translation>Drop a picket fence from rest above a photogate. The photogate gives the fence&apos;s speed over each stretch between neighbouring bands and the time of each speed. Draw the v-t graph, decide whether free fall is uniformly accelerated motion, and find the gravitational acceleration g from the slope of the line.</translation>
    </message>
    <message>
        <source>光栅上等距地排列着不透光的条纹，相邻两条纹前沿的间距为d（1.6 cm或2.0 cm）。光栅下落时，每一条纹的前沿挡住光电门，数据采集器记下这一时刻。相邻两次挡光的时间间隔为Δt，v=d/Δt是光栅在这段时间内的平均速度；在匀变速直线运动中，它等于这段时间中间时刻的瞬时速度。把各段的速度描在v-t图上，各点几乎在同一条直线上，说明自由落体运动是匀加速直线运动，直线的斜率就是重力加速度g，约为9.8 m/s²。</source>
        <translation>The picket fence carries opaque bands at equal spacing: the front edges of neighbouring bands are d apart (1.6 cm or 2.0 cm). As the fence falls, the front edge of each band blocks the photogate, and the data logger records that moment. If two successive blockings are Δt apart, v = d/Δt is the fence&apos;s mean speed during that time; in uniformly accelerated motion it equals the instantaneous speed at the middle of that time. Plotted on a v-t graph, the speeds lie almost on one straight line: free fall is uniformly accelerated motion, and the slope of the line is the gravitational acceleration g, about 9.8 m/s².</translation>
    </message>
    <message>
        <source>小车质量一定时，加速度与拉力成正比，a-F图像是一条过原点的直线；拉力一定时，加速度与小车质量成反比，a-1/M图像是一条过原点的直线。即a=F/M，这就是牛顿第二定律。实验中用小桶的重力mg代替绳的拉力，只有小桶质量远小于小车质量时才近似成立；摩擦力没有平衡好时，图线不过原点。</source>
        <translation>With the cart&apos;s mass fixed, the acceleration is proportional to the pulling force: the a-F graph is a straight line through the origin. With the pulling force fixed, the acceleration is inversely proportional to the cart&apos;s mass: the a-1/M graph is a straight line through the origin. So a = F/M: this is Newton&apos;s second law. The experiment takes the bucket&apos;s weight mg for the pull of the string, which holds only approximately, when the bucket is much lighter than the cart; when friction is not balanced well, the lines miss the origin.</translation>
    </message>
    <message>
        <source>让空气流过粗细不同的管道，用压强传感器同时测量管中几处的压强，比较流速大的细处和流速小的粗处压强的大小，探究流体压强与流速的关系。</source>
        <translation>Let air flow through a tube that is wide in some places and narrow in others, measure the pressure at several points of the tube at once with pressure sensors, and compare the pressure where the tube is narrow and the flow fast with the pressure where it is wide and the flow slow, to find how the pressure of a fluid depends on its speed.</translation>
    </message>
    <message>
        <source>用一个力传感器测出物体浸入液体前后的示数，求出物体受到的浮力；用另一个力传感器测出溢出的液体所受的重力，比较二者的大小，验证阿基米德原理。</source>
        <translation>Measure an object with one force sensor before and while it is immersed in a liquid to find the buoyant force on it; measure the weight of the liquid that overflows with another force sensor; compare the two to verify the principle of Archimedes.</translation>
    </message>
    <message>
        <source>用温度传感器测量迅速压缩筒内空气时空气温度的变化，认识外界对气体做功可以使气体的内能增加。</source>
        <translation>Measure with a temperature sensor how the temperature of the air in a cylinder changes when it is compressed quickly, and learn that work done on a gas can increase its internal energy.</translation>
    </message>
    <message>
        <source>浸在液体中的物体受到竖直向上的浮力，浮力的大小等于它排开的液体所受的重力，即F浮＝G排。物体浸入液体的体积越大，排开的液体越多，受到的浮力也越大。</source>
        <translation>An object immersed in a liquid feels an upward buoyant force equal to the weight of the liquid it displaces: F buoy = G displ. The more of the object is immersed, the more liquid it displaces and the greater the buoyant force.</translation>
    </message>
    <message>
        <source>迅速压下活塞时，活塞对筒内空气做功，空气的内能增加，温度升高；压缩越快，温度升高得越明显。停止压缩后，空气向周围散热，温度又逐渐降低。这说明做功可以改变物体的内能。</source>
        <translation>When the piston is pushed down quickly it does work on the air in the cylinder: the internal energy of the air increases and its temperature rises, the more clearly the faster it is compressed. Once the compression stops, the air gives off heat to its surroundings and its temperature slowly falls again. Doing work can change the internal energy of a body.</translation>
    </message>
    <message>
        <source>用两根细绳把重物悬挂在一个结点上，两个力传感器测出两绳的拉力，两个角度传感器测出两绳与竖直方向的夹角，用平行四边形定则求出两个拉力的合力并与重力比较；再把重力沿两绳方向分解，把求出的分力与测得的拉力比较。</source>
        <translation>Hang a weight from a knot held by two strings. Two force sensors measure the tensions in the strings and two angle sensors measure the angles the strings make with the vertical. Use the parallelogram rule to find the resultant of the two tensions and compare it with the weight; then resolve the weight along the two strings and compare the calculated components with the measured tensions.</translation>
    </message>
    <message>
        <source>用两根细绳把重物悬挂在一个结点上，两个力传感器测出两绳的拉力，量出两绳与竖直方向的夹角并输入，用平行四边形定则求出两个拉力的合力并与重力比较；再把重力沿两绳方向分解，把求出的分力与测得的拉力比较。</source>
        <translation>Hang a weight from a knot held by two strings. Two force sensors measure the tensions in the strings; measure the angles the strings make with the vertical and type them in. Use the parallelogram rule to find the resultant of the two tensions and compare it with the weight; then resolve the weight along the two strings and compare the calculated components with the measured tensions.</translation>
    </message>
    <message>
        <source>结点静止时，两绳拉力F1、F2的合力与重物的重力G大小相等、方向相反。以F1、F2为邻边作平行四边形，其对角线就是合力F，F≈G，说明力的合成遵循平行四边形定则。反过来，把G沿两绳方向分解，由正弦定理得F1=G·sinβ/sin(α+β)、F2=G·sinα/sin(α+β)（α、β为两绳与竖直方向的夹角），与测得的拉力基本相等。两绳夹角越大，同样的重物需要的拉力越大。</source>
        <translation>When the knot is at rest, the resultant of the tensions F1 and F2 is equal in size and opposite in direction to the weight G. The diagonal of the parallelogram with sides F1 and F2 is the resultant F, and F ≈ G: forces combine by the parallelogram rule. Conversely, resolving G along the two strings gives, by the law of sines, F1 = G·sinβ/sin(α+β) and F2 = G·sinα/sin(α+β) (α and β being the angles of the strings from the vertical), which agree closely with the measured tensions. The wider the angle between the strings, the larger the tensions needed to hold the same weight.</translation>
    </message>
    <message>
        <source>结点静止时，两绳拉力F1、F2的合力与重物的重力G大小相等、方向相反。以F1、F2为邻边作平行四边形，其对角线就是合力F，F≈G，说明力的合成遵循平行四边形定则。反过来，把G沿两绳方向分解，由正弦定理得F1=G·sinβ/sin(α+β)、F2=G·sinα/sin(α+β)（α、β为两绳与竖直方向的夹角），与测得的拉力基本相等。角度量得越准，两者符合得越好。</source>
        <translation>When the knot is at rest, the resultant of the tensions F1 and F2 is equal in size and opposite in direction to the weight G. The diagonal of the parallelogram with sides F1 and F2 is the resultant F, and F ≈ G: forces combine by the parallelogram rule. Conversely, resolving G along the two strings gives, by the law of sines, F1 = G·sinβ/sin(α+β) and F2 = G·sinα/sin(α+β) (α and β being the angles of the strings from the vertical), which agree closely with the measured tensions. The more accurately the angles are measured, the better the two agree.</translation>
    </message>
    <message>
        <source>把小球放在倾角可调的斜面上，用角度传感器测出斜面的倾角，用两个力传感器分别测出沿斜面方向和垂直斜面方向作用在小球上的力，用平行四边形定则求出两力的合力并与小球的重力比较；再把重力沿斜面和垂直斜面两个方向分解，把求出的分力与测得的力比较。</source>
        <translation>Put a ball on a slope of adjustable inclination. An angle sensor measures the inclination and two force sensors measure the forces on the ball along the slope and normal to it. Use the parallelogram rule to find the resultant of the two forces and compare it with the weight of the ball; then resolve the weight along the slope and normal to it and compare the calculated components with the measured forces.</translation>
    </message>
    <message>
        <source>小球静止在斜面上时，沿斜面的拉力F1与垂直斜面的支持力F2互相垂直，它们的合力F与小球的重力G大小相等、方向相反，说明力的合成遵循平行四边形定则。把重力沿斜面和垂直斜面分解，得到F1=G·sinθ、F2=G·cosθ（θ为斜面倾角），与测得的力基本相等。倾角越大，沿斜面的分力越大，压向斜面的分力越小。</source>
        <translation>When the ball is at rest on the slope, the pull F1 along the slope and the support F2 normal to it are at right angles; their resultant F is equal in size and opposite in direction to the weight G: forces combine by the parallelogram rule. Resolving the weight along the slope and normal to it gives F1 = G·sinθ and F2 = G·cosθ (θ being the inclination), which agree closely with the measured forces. The steeper the slope, the larger the component along it and the smaller the component pressing on it.</translation>
    </message>
    <message>
        <source>用转动传感器测量转盘转过的角度，在刻度盘上观察转盘的位置，并数出转盘转过的整圈数。</source>
        <translation>Measure the angle the turntable turns with the rotation sensor, follow its position on the dial and count the whole turns it makes.</translation>
    </message>
    <message>
        <source>用转动传感器测量转盘转过的角度，由转动半径算出转盘上一点经过的弧长，学习用转动测量长度和距离的方法。</source>
        <translation>Measure the angle the turntable turns with the rotation sensor, work out from the rotation radius the arc a point on it travels, and learn how a rotation measures lengths and distances.</translation>
    </message>
    <message>
        <source>用转动传感器测量从动轮的转速，由转速比求出主动轮的转速，认识转速的意义和轮传动中两轮转速的关系。</source>
        <translation>Measure the rotational speed of the driven wheel with the rotation sensor, find the driving wheel&apos;s speed from the speed ratio, and understand rotational speed and how the speeds of two wheels in a drive are related.</translation>
    </message>
    <message>
        <source>用转动传感器测量转盘的角速度，观察角速度随时间的变化，认识匀速转动和变速转动。</source>
        <translation>Measure the angular velocity of the turntable with the rotation sensor, watch how it changes with time, and tell uniform from non-uniform rotation.</translation>
    </message>
    <message>
        <source>用转动传感器测量转盘的角速度，由相邻两次角速度之差求出角加速度，观察角加速度随时间的变化，认识匀速转动和匀加速转动。</source>
        <translation>Measure the angular velocity of the turntable with the rotation sensor, find the angular acceleration from the difference of two successive angular velocities, watch how it changes with time, and tell uniform from uniformly accelerated rotation.</translation>
    </message>
    <message>
        <source>用转动传感器测量转盘的角速度，由转动半径算出转盘上一点的线速度，认识线速度与角速度、半径的关系。</source>
        <translation>Measure the angular velocity of the turntable with the rotation sensor, work out from the rotation radius the linear velocity of a point on it, and understand how linear velocity depends on angular velocity and radius.</translation>
    </message>
    <message>
        <source>转动传感器每隔一个采样间隔报告转盘在这段时间内转过的角度，正、负表示两个相反的转动方向。把这些角度依次相加，就得到转盘相对开始位置转过的总角度θ。转过一圈是360°，θ除以360°的整数部分就是转过的整圈数，余下的角度由刻度盘上的指针指出。</source>
        <translation>Every sampling interval the rotation sensor reports the angle the turntable turned in that time; positive and negative values are the two opposite directions. Adding these angles up gives the total angle θ turned from the starting position. One turn is 360°: the whole part of θ divided by 360° is the number of whole turns, and the pointer on the dial shows the rest.</translation>
    </message>
    <message>
        <source>转盘转过的角度为θ（以弧度为单位，1°=π/180 rad）时，离转轴距离为r的点经过的弧长s=rθ。把每个采样间隔内的弧长相加，就是这一点经过的路程。转过相同的角度，转动半径越大，经过的弧长越长；转过一圈，点经过的路程等于圆周长2πr。</source>
        <translation>When the turntable turns through θ (in radians, 1° = π/180 rad), a point at distance r from the axis travels the arc s = rθ. Adding the arcs of every sampling interval gives the distance the point travels. For the same angle, the larger the radius, the longer the arc; in one turn the point travels the circumference 2πr.</translation>
    </message>
    <message>
        <source>转速n是单位时间内转过的圈数，常用单位是r/min。从动轮在采样间隔Δt内转过角度Δθ，它的转速n=Δθ/(360°·Δt)×60 s/min。轮传动时两轮边缘的线速度大小相等，转速与半径成反比，所以主动轮的转速等于从动轮的转速乘以两轮的转速比。</source>
        <translation>The rotational speed n is the number of turns per unit time, usually in r/min. When the driven wheel turns through Δθ in the sampling interval Δt, its speed is n = Δθ/(360°·Δt) × 60 s/min. In a wheel drive the rims of both wheels have the same linear speed, so the rotational speeds are inversely proportional to the radii, and the driving wheel&apos;s speed is the driven wheel&apos;s speed times the speed ratio of the two wheels.</translation>
    </message>
    <message>
        <source>角速度ω等于转过的角度Δθ与所用时间Δt之比，ω=Δθ/Δt，单位是rad/s。匀速转动时ω不随时间变化，ω-t图像是一条平行于时间轴的直线；转盘由静止开始匀加速转动时，ω随时间均匀增大，ω-t图像是一条过原点的倾斜直线，它的斜率就是角加速度。</source>
        <translation>The angular velocity ω is the angle turned Δθ divided by the time taken Δt, ω = Δθ/Δt, in rad/s. In uniform rotation ω does not change, and the ω-t graph is a line parallel to the time axis; when the turntable accelerates uniformly from rest, ω grows evenly with time, and the ω-t graph is a sloping line through the origin whose slope is the angular acceleration.</translation>
    </message>
    <message>
        <source>角加速度α等于角速度的变化量Δω与所用时间Δt之比，α=Δω/Δt，单位是rad/s²。匀速转动时角速度不变，角加速度为零；转盘在恒定的力矩作用下由静止开始转动时，角速度均匀增大，角加速度保持不变，α-t图像是一条平行于时间轴的直线。相邻两次采样算出的角加速度起伏较大，取最近十个值的平均值可以使图像更平稳。</source>
        <translation>The angular acceleration α is the change of angular velocity Δω divided by the time taken Δt, α = Δω/Δt, in rad/s². In uniform rotation the angular velocity does not change and the angular acceleration is zero; when a constant torque turns the turntable from rest, the angular velocity grows evenly and the angular acceleration stays constant: the α-t graph is a line parallel to the time axis. Accelerations from two successive samples scatter strongly; the mean of the last ten makes the graph smoother.</translation>
    </message>
    <message>
        <source>做圆周运动的物体，线速度的大小v等于它通过的弧长Δs与所用时间Δt之比。转盘转过角度Δθ（弧度）时，离转轴距离为r的点通过的弧长Δs=rΔθ，所以v=ωr，单位是m/s。同一转盘上各点的角速度相同，离转轴越远的点线速度越大；半径一定时，线速度与角速度成正比。</source>
        <translation>For a body moving in a circle, the linear speed v is the arc travelled Δs divided by the time taken Δt. When the turntable turns through Δθ (in radians), a point at distance r from the axis travels Δs = rΔθ, so v = ωr, in m/s. All points of one turntable have the same angular velocity, and the farther a point is from the axis, the greater its linear velocity; at a fixed radius the linear velocity is proportional to the angular velocity.</translation>
    </message>
    <message>
        <source>把摆挂在转动传感器上，测量摆动时摆球的动能、重力势能和机械能，验证只有重力做功时机械能守恒。</source>
        <translation>Hang a pendulum from the rotation sensor, measure the kinetic, gravitational potential and mechanical energy of the bob while it swings, and verify that mechanical energy is conserved when only gravity does work.</translation>
    </message>
    <message>
        <source>摆长为L的摆偏离竖直方向θ角时，摆球比最低点高h=L(1-cosθ)，重力势能Ep=mgh；摆球的速度v=ωL，动能Ek=mv²/2。摆动时动能和势能不断相互转化：在最低点动能最大、势能为零，在最高点速度为零、势能最大。若空气阻力和摩擦可以忽略，只有重力做功，动能与势能之和即机械能保持不变。</source>
        <translation>When a pendulum of length L is deflected by θ from the vertical, the bob is h = L(1 - cos θ) above its lowest point and its gravitational potential energy is Ep = mgh; the bob moves at v = ωL and its kinetic energy is Ek = mv²/2. While the pendulum swings, kinetic and potential energy keep turning into each other: at the lowest point the kinetic energy is greatest and the potential energy zero, at the highest point the speed is zero and the potential energy greatest. When air resistance and friction can be neglected, only gravity does work, and the sum of kinetic and potential energy, the mechanical energy, stays constant.</translation>
    </message>
    <message>
        <source>用转动传感器记录摆的摆角随时间的变化，从选定的一段曲线求出摆动周期，再由摆长算出重力加速度。</source>
        <translation>Record the angle of a pendulum over time with the rotation sensor, find its period from a selected stretch of the curve, and work out the gravitational acceleration from the pendulum length.</translation>
    </message>
    <message>
        <source>摆角较小时，摆的振动可以看作简谐运动，周期T=2π√(L/g)，与振幅和摆球质量无关，所以g=4π²L/T²。摆角-时间图像是一条正弦曲线，相邻两个波峰（或波谷）之间的时间就是一个周期。选取多个完整的周期求平均值，可以减小读取周期的误差；摆长L应量到摆的转轴与摆球重心之间。</source>
        <translation>At small angles the pendulum swings in simple harmonic motion with the period T = 2π√(L/g), which depends neither on the amplitude nor on the mass of the bob, so g = 4π²L/T². The angle-time graph is a sine curve, and the time between two neighbouring crests (or troughs) is one period. Averaging over several whole periods reduces the error of the period; the length L is measured from the pivot to the centre of mass of the bob.</translation>
    </message>
    <message>
        <source>用跨过转动实验器滑轮的细绳连接两个质量不同的砝码，由滑轮的转动测出砝码的加速度，与理论值比较，并由加速度求出重力加速度。</source>
        <translation>Hang two weights of different mass on a string over the pulley of the rotation apparatus, measure their acceleration from the turning of the pulley, compare it with the theory, and work out the gravitational acceleration from it.</translation>
    </message>
    <message>
        <source>绳与滑轮间不打滑时，绳的速度等于滑轮边缘的线速度v=ωr。忽略滑轮的质量和摩擦，两砝码的加速度大小相等，对整体由牛顿第二定律得(M-m)g=(M+m)a，所以a=(M-m)g/(M+m)，g=(M+m)a/(M-m)。v-t图像是一条倾斜直线，它的斜率就是加速度。实际测得的加速度略小于理论值，主要是因为滑轮有质量，且存在摩擦和空气阻力。</source>
        <translation>Measure the angle a turntable turns with a rotation sensor, follow its position on the dial and count the whole turns it makes.</translation>
    </message>
    <message>
        <source>用细绳通过滑轮拉动小车，使它从静止开始在平衡了摩擦力的导轨上运动，力传感器测出拉力F，位移和速度传感器测出小车的位移x和速度v。拉力做的功W=Fx，作出W与v、√v、v²、v³的关系图像，探究功与速度变化的关系：可以改变拉力，让小车运动到同一位置，也可以在一次运动中取不同的位置。</source>
        <translation>A string over a pulley pulls the cart from rest along a track whose friction is balanced; the force sensor measures the pull F, the displacement and speed sensors the cart&apos;s displacement x and speed v. The work of the pull is W = Fx. Plot W against v, √v, v² and v³ to explore how work relates to the change of speed: either change the pull and let the cart run to the same position, or take several positions of one run.</translation>
    </message>
    <message>
        <source>让小车从静止开始，依次获得1份、2份……5份相同的功，然后在平衡了摩擦力的导轨上运动，用小车的位移和速度传感器测出它运动到0.5 m处的速度v。作出W与v、√v、v²、v³的关系图像，找出其中过原点的直线，探究功与速度变化的关系。</source>
        <translation>The cart starts from rest and is given 1, 2, ... 5 equal units of work, then runs on a track whose friction is balanced; its displacement and speed sensors measure its speed v when it has travelled 0.5 m. Plot W against v, √v, v² and v³, find the one that is a straight line through the origin, and so explore how work relates to the change of speed.</translation>
    </message>
    <message>
        <source>拉力对小车做的功W与小车获得的速度的平方成正比，W-v²图像是一条直线，其斜率等于小车质量的一半，即W=½mv²，这就是动能定理。W-v、W-√v和W-v³图像都是曲线。小车开始运动的最初一小段位移没有被记录，拉力在这段位移上做的功没有计入，所以图线略微偏离原点。</source>
        <translation>The work W done on the cart by the pull is proportional to the square of the speed it gains: the W-v² graph is a straight line whose slope is half the cart&apos;s mass, W = ½mv², the work-energy theorem. The W-v, W-√v and W-v³ graphs are curves. The first short stretch of the cart&apos;s travel is not recorded, so the work of the pull along it is not counted and the line passes slightly off the origin.</translation>
    </message>
    <message>
        <source>W-v图像是一条向上弯曲的曲线，W-√v图像弯曲得更厉害，W-v³图像则向下弯曲；只有W-v²图像是一条过原点的直线，说明对小车做的功与小车获得的速度的平方成正比，即W∝v²。这正是动能定理W=½mv²：直线的斜率等于小车质量的一半除以每份功的大小。摩擦力没有平衡好时，一部分功用于克服摩擦，图线就不过原点。</source>
        <translation>The W-v graph curves upward, the W-√v graph curves even more and the W-v³ graph curves downward; only the W-v² graph is a straight line through the origin, so the work done on the cart is proportional to the square of the speed it gains, W ∝ v². This is the work-energy theorem W = ½mv²: the slope of the line is half the cart&apos;s mass divided by the size of one unit of work. When the friction is not balanced, part of the work goes into overcoming friction and the line misses the origin.</translation>
    </message>
    <message>
        <source>把蚯蚓放在粗糙和光滑等不同的表面上，用两个光电门测出蚯蚓爬过一段已知长度所用的时间，算出它爬行的速度，每种表面测三次求平均速度，观察蚯蚓的运动，比较它在不同表面上爬行的快慢。</source>
        <translation>Put an earthworm on different surfaces, rough and smooth, time with two photogates how long it takes to crawl a known length, and work out its speed. Measure three times on each surface and take the mean speed; watch how the earthworm moves and compare how fast it crawls on the different surfaces.</translation>
    </message>
    <message>
        <source>把大小相同的镁、锌、铁、铜分别放入等量、同浓度的稀酸中，用压强传感器测出密闭容器内气体压强随时间的变化，比较几种金属与酸反应的快慢，认识金属的活动性顺序。</source>
        <translation>Put equal-sized pieces of magnesium, zinc, iron and copper each into the same amount of a dilute acid of the same concentration, measure with the pressure sensor how the gas pressure in the closed vessel changes with time, compare how fast the metals react with the acid, and learn the reactivity series of the metals.</translation>
    </message>
    <message>
        <source>用力传感器水平匀速拉动木块，测出木块受到的滑动摩擦力；分别改变木块对接触面的压力和接触面的粗糙程度，每种条件测三次取平均值，探究滑动摩擦力的大小与哪些因素有关。</source>
        <translation>Pull a wooden block horizontally at a steady speed with the force sensor to measure the sliding friction force on it. Change the pressure of the block on the contact surface and the roughness of the surface in turn, measure three times under each condition and take the mean, and find out what the sliding friction force depends on.</translation>
    </message>
    <message>
        <source>用力传感器拉着小车在不同的表面上慢慢地、匀速地前进，测出小车受到的摩擦力；改变小车的重量和摩擦面，每种情况测三次，比较摩擦力的大小，探究摩擦力的大小与什么有关。</source>
        <translation>Pull the cart slowly and steadily over different surfaces with the force sensor to measure the friction force on it. Change the weight of the cart and the friction surface, measure three times in each case, compare the friction forces and find out what the friction force depends on.</translation>
    </message>
    <message>
        <source>蚯蚓没有骨骼，靠肌肉的收缩和舒张交替进行，配合体表的刚毛固定身体，一伸一缩地蠕动前进。在粗糙的表面上刚毛容易抓住表面，蚯蚓爬得较快；在光滑的表面上刚毛难以固定身体，蚯蚓爬得较慢。</source>
        <translation>An earthworm has no skeleton. It creeps forward by contracting and relaxing its muscles in turn, stretching and shortening its body, while the bristles on its skin hold it in place. On a rough surface the bristles grip easily and the earthworm crawls faster; on a smooth surface they can hardly hold the body and it crawls more slowly.</translation>
    </message>
    <message>
        <source>镁、锌、铁能与稀酸反应生成氢气，容器内的压强随之增大；铜不与稀酸反应，压强几乎不变。压强增大得越快，反应越剧烈，由此可知金属的活动性由强到弱依次为镁、锌、铁、铜。在金属活动性顺序中排在氢前面的金属能置换出酸中的氢，排在氢后面的金属不能。</source>
        <translation>Magnesium, zinc and iron react with the dilute acid and give off hydrogen, so the pressure in the vessel rises; copper does not react with the dilute acid and the pressure hardly changes. The faster the pressure rises, the more vigorous the reaction: the reactivity of the metals falls from magnesium through zinc and iron to copper. Metals above hydrogen in the reactivity series can displace the hydrogen of an acid; metals below it cannot.</translation>
    </message>
    <message>
        <source>木块被匀速拉动时，拉力与滑动摩擦力是一对平衡力，力传感器的示数就等于滑动摩擦力的大小。接触面的粗糙程度相同时，压力越大，滑动摩擦力越大；压力相同时，接触面越粗糙，滑动摩擦力越大。滑动摩擦力的大小与物体运动的快慢无关。</source>
        <translation>While the block is pulled at a steady speed, the pull and the sliding friction force balance each other, so the force sensor reads the sliding friction force. On equally rough surfaces, the greater the pressure, the greater the sliding friction force; under the same pressure, the rougher the contact surface, the greater the sliding friction force. The sliding friction force does not depend on how fast the object moves.</translation>
    </message>
    <message>
        <source>匀速拉动小车时，拉力的大小就等于小车受到的摩擦力。小车越重，压在表面上的力越大，摩擦力越大；表面越粗糙，摩擦力越大，表面越光滑，摩擦力越小。生活中常用增大压力、使表面变粗糙来增大摩擦，用加润滑油、使表面变光滑来减小摩擦。</source>
        <translation>When the cart is pulled at a steady speed, the pull equals the friction force on the cart. The heavier the cart, the harder it presses on the surface and the greater the friction force; the rougher the surface, the greater the friction force, and the smoother the surface, the smaller it is. In daily life we press harder or roughen a surface to increase friction, and oil a surface or make it smoother to reduce friction.</translation>
    </message>
    <message>
        <source>用电压传感器和电流传感器同时记录电容器充电时两端的电压和电路中的电流随时间的变化，由I-t图线下的面积求出电容器所带的电荷量Q，由C=Q/U求出电容，并作U-Q图像，研究电容器的电荷量与电压的关系。</source>
        <translation>A voltage sensor and a current sensor record together how the voltage across a capacitor and the current in the circuit change with time while it charges. The area under the I-t curve gives the charge Q on the capacitor, C = Q/U gives its capacitance, and the U-Q graph shows how the charge depends on the voltage.</translation>
    </message>
    <message>
        <source>用电压传感器和电流传感器测量导体两端的电压和通过导体的电流，由R=U/I求出电阻；分别改变导体的长度、横截面积和材料，研究导体的电阻与这些因素的关系，并测出材料的电阻率。</source>
        <translation>A voltage sensor and a current sensor measure the voltage across a conductor and the current through it, and R = U/I gives its resistance. Changing the length, the cross-section and the material of the conductor in turn shows how its resistance depends on each of them, and gives the resistivity of the material.</translation>
    </message>
    <message>
        <source>用磁传感器测量穿过线圈的磁感应强度B的变化，同时用电压传感器测量线圈中产生的感应电动势E，求出磁感应强度的变化率K=ΔB/Δt，研究感应电动势与磁通量变化率的关系。</source>
        <translation>A magnetic field sensor measures how the flux density B through a coil changes while a voltage sensor measures the EMF E induced in the coil. The rate of change K = ΔB/Δt of the flux density shows how the induced EMF depends on the rate of change of the magnetic flux.</translation>
    </message>
    <message>
        <source>充电时，电路中的电流从最大值逐渐减小到零，电容器两端的电压逐渐增大到电源电压；放电时电流方向相反，电压逐渐减小到零。I-t图线与时间轴围成的面积等于电容器充入或放出的电荷量。同一个电容器所带的电荷量Q与两端的电压U成正比，U-Q图像是一条过原点的直线，比值Q/U是一个定值，就是电容器的电容C。电容由电容器本身决定，与Q和U无关。</source>
        <translation>While the capacitor charges, the current in the circuit falls from its highest value to zero and the voltage across the capacitor rises to the supply voltage; while it discharges, the current flows the other way and the voltage falls to zero. The area between the I-t curve and the time axis is the charge that flows onto or off the capacitor. The charge Q on one capacitor is proportional to the voltage U across it: the U-Q graph is a straight line through the origin, and the ratio Q/U is a constant, the capacitance C. The capacitance is a property of the capacitor itself and does not depend on Q or U.</translation>
    </message>
    <message>
        <source>材料和横截面积相同时，导体的电阻与长度成正比，R-L图像是一条过原点的直线；材料和长度相同时，电阻与横截面积成反比，R-1/S图像是一条过原点的直线。即R=ρL/S，比例系数ρ叫做材料的电阻率，由材料本身决定，还随温度变化；不同材料的电阻率不同，镍铬丝的电阻率比铜丝大得多。</source>
        <translation>For one material and cross-section, the resistance of a conductor is proportional to its length: the R-L graph is a straight line through the origin. For one material and length, the resistance is inversely proportional to the cross-section: the R-1/S graph is a straight line through the origin. So R = ρL/S; the constant ρ is the resistivity of the material. It depends on the material and changes with temperature; different materials have different resistivities, nichrome a much larger one than copper.</translation>
    </message>
    <message>
        <source>通电螺线管内部中间一段的磁场近似为匀强磁场，磁感应强度大小相等，方向沿轴线；越靠近管口磁场越弱，管口处约为中间的一半。电流越大、单位长度上的匝数越多，内部的磁场越强。改变电流方向，磁场方向也随之反向。</source>
        <translation>In the middle part of a solenoid carrying a current the field is nearly uniform: the flux density has the same size everywhere and points along the axis. Towards the ends the field becomes weaker; at an end it is about half of the field in the middle. The larger the current and the more turns per unit length, the stronger the field inside. Reversing the current reverses the field.</translation>
    </message>
    <message>
        <source>穿过线圈的磁通量发生变化时，线圈中产生感应电动势。线圈的面积和匝数一定时，磁通量的变化率与磁感应强度的变化率成正比；感应电动势E与变化率K成正比，E-K图像是一条过原点的直线，这就是法拉第电磁感应定律E=nΔΦ/Δt。磁场增强和减弱时，感应电动势的方向相反。</source>
        <translation>When the magnetic flux through a coil changes, an EMF is induced in the coil. For a coil of fixed area and number of turns, the rate of change of the flux is proportional to the rate of change of the flux density; the induced EMF E is proportional to that rate K, and the E-K graph is a straight line through the origin. This is Faraday&apos;s law of induction, E = nΔΦ/Δt. A growing and a weakening field induce EMFs of opposite directions.</translation>
    </message>
    <message>
        <source>在水平导轨上让运动的小车1去碰静止的小车2，用两辆小车各自的位移和速度传感器测出碰撞前后两车的速度，由两车的质量算出碰撞前后的总动量，验证动量守恒定律，并比较碰撞前后的总动能。</source>
        <translation>On a level track, moving cart 1 collides with cart 2 at rest. The displacement and speed sensors of each cart measure both carts&apos; speeds before and after the collision; with the two masses the total momentum before and after the collision is calculated, to verify the law of conservation of momentum and to compare the total kinetic energy before and after the collision.</translation>
    </message>
    <message>
        <source>小车1上装有发射器和炮弹，发射器把炮弹从小车1抛向小车2，小车2把它接住。用两辆小车的速度传感器测出抛出前后两车的速度，由小车和炮弹的质量算出抛出前后系统的总动量和总动能，验证动量守恒定律。</source>
        <translation>Cart 1 carries a launcher with a shell; the launcher throws the shell from cart 1 to cart 2, which catches it. The speed sensors of the two carts measure both carts&apos; speeds before and after the throw; with the masses of the carts and the shell, the total momentum and the total kinetic energy of the system before and after are calculated, to verify the law of conservation of momentum.</translation>
    </message>
    <message>
        <source>小车上装有发射器和炮弹，像炮车一样。小车运动时发射器把炮弹向前射出，小车受到反冲，速度发生变化。用速度传感器测出发射前后小车的速度，由发射器的能量算出炮弹射出后的速度，比较发射前后小车和炮弹的总动量，验证动量守恒定律。</source>
        <translation>The cart carries a launcher with a shell, like a cannon on a carriage. While the cart rolls, the launcher fires the shell forward and the cart recoils, so its speed changes. The speed sensor measures the cart&apos;s speed before and after the launch; from the launcher&apos;s energy the shell&apos;s speed after the launch is calculated, and the total momentum of cart and shell before and after the launch is compared, to verify the law of conservation of momentum.</translation>
    </message>
    <message>
        <source>两车组成的系统在水平方向所受的合外力为零（摩擦可以忽略）时，碰撞前后的总动量保持不变，即m₁v₁+m₂v₂=m₁v₁′+m₂v₂′。速度有方向，计算前要先规定正方向，与正方向相反的速度取负值。碰撞后两车的总动能一般小于碰撞前，只有弹性碰撞中总动能才不变；两车碰后粘在一起运动时，损失的动能最多。</source>
        <translation>When the net external force on the system of the two carts along the track is zero (friction can be neglected), the total momentum is the same before and after the collision: m₁v₁+m₂v₂=m₁v₁′+m₂v₂′. Velocity has a direction: choose a positive direction first, and a velocity opposite to it is negative. The total kinetic energy after the collision is usually less than before; it stays the same only in an elastic collision, and most kinetic energy is lost when the carts stick together after the collision.</translation>
    </message>
    <message>
        <source>两车和炮弹组成的系统在水平方向所受的合外力为零（摩擦可以忽略），抛出和接住时的作用力都是系统的内力，所以抛出前后系统的总动量保持不变：抛出前炮弹随小车1运动，接住后随小车2运动。发射器把储存的能量转化为动能，接住炮弹时又有一部分动能转化为内能，所以系统的总动能前后一般不相等。</source>
        <translation>The net external force on the system of the two carts and the shell along the track is zero (friction can be neglected), and the forces of the throw and the catch are internal forces of the system, so its total momentum is the same before and after the throw: before it the shell moves with cart 1, after the catch with cart 2. The launcher turns its stored energy into kinetic energy, and catching the shell turns part of the kinetic energy into internal energy, so the total kinetic energy before and after is in general not the same.</translation>
    </message>
    <message>
        <source>发射时炮弹和小车之间的作用力是系统的内力，水平方向的合外力为零（摩擦已平衡），所以发射前后小车和炮弹的总动量保持不变：炮弹获得向前的动量，小车的动量就减少同样多，这就是反冲。发射器储存的能量转化为炮弹和小车的动能，所以发射后的总动能比发射前大。</source>
        <translation>The forces between shell and cart during the launch are internal forces of the system and the net external force along the track is zero (friction is balanced), so the total momentum of cart and shell is the same before and after the launch: the momentum the shell gains forward is the momentum the cart loses, which is recoil. The energy stored in the launcher becomes kinetic energy of shell and cart, so the total kinetic energy after the launch is greater than before.</translation>
    </message>
    <message>
        <source>把两个力传感器的挂钩互相钩住，用手拉住它们向相反方向拉动，两个传感器同时测出相互作用的两个力。在F-t图像上比较这两个力在同一时刻的大小和方向，探究作用力与反作用力的关系。</source>
        <translation>Hook two force sensors into each other and pull them apart by hand; both sensors measure the two forces of the interaction at the same time. Compare the size and direction of the two forces at each moment on the F-t plot to find how action and reaction are related.</translation>
    </message>
    <message>
        <source>把重物挂在力传感器下，和加速度传感器一起放在升降的电梯里或用手托着上下运动，同时记录拉力和加速度随时间的变化。以静止时的拉力（物体的重力）为基准线，观察物体加速上升、减速上升、加速下降和减速下降时拉力比重力大还是小，认识超重和失重现象。</source>
        <translation>Hang a weight on the force sensor and move it up and down together with the acceleration sensor, in a lift or by hand, recording the pull and the acceleration against time. Taking the pull at rest (the weight of the body) as the baseline, see whether the pull is larger or smaller than the weight while the body speeds up or slows down going up and going down, and learn what an apparent weight gain and an apparent weight loss are.</translation>
    </message>
    <message>
        <source>让重物随转臂在水平面内做匀速圆周运动，用力传感器测出它所需的向心力F，用角速度传感器测出转动的角速度ω。保持质量m和半径r不变，改变ω，作出F-ω和F-ω²图像；再分别改变r和m，在同一角速度下读出F，作出F-r和F-M图像，探究向心力的大小与质量、半径和角速度的关系。</source>
        <translation>A weight on a rotating arm moves in a horizontal circle; a force sensor measures the centripetal force F it needs and an angular velocity sensor the angular velocity ω. Keeping the mass m and the radius r fixed, vary ω and draw the F-ω and F-ω² plots; then vary r and m in turn, read F at one angular velocity and draw the F-r and F-M plots, to find how the centripetal force depends on mass, radius and angular velocity.</translation>
    </message>
    <message>
        <source>物体的加速度向上时（加速上升或减速下降），拉力大于重力，F=m(g+a)，这是超重；加速度向下时（减速上升或加速下降），拉力小于重力，F=m(g-a)，这是失重；加速度等于g时拉力为零，物体完全失重。超重和失重时物体受到的重力并没有变化，变化的只是它对悬挂物的拉力或对支持物的压力。</source>
        <translation>When the acceleration of the body points up (speeding up upwards or slowing down downwards), the pull is larger than the weight, F=m(g+a): this is an apparent weight gain. When it points down (slowing down upwards or speeding up downwards), the pull is smaller than the weight, F=m(g-a): this is an apparent weight loss; at a downward acceleration of g the pull is zero and the body is completely weightless. The weight of the body does not change in either case; only its pull on what it hangs from, or its push on what supports it, changes.</translation>
    </message>
    <message>
        <source>质量和半径一定时，F-ω图像是一条过原点的抛物线，F-ω²图像是一条过原点的直线，向心力与角速度的平方成正比；角速度和质量一定时，向心力与半径成正比；角速度和半径一定时，向心力与质量成正比。即F=mω²r，F-ω²直线的斜率等于mr。</source>
        <translation>For a fixed mass and radius the F-ω plot is a parabola through the origin and the F-ω² plot a straight line through the origin: the centripetal force is proportional to the square of the angular velocity. For a fixed angular velocity and mass it is proportional to the radius, and for a fixed angular velocity and radius to the mass. So F=mω²r, and the slope of the F-ω² line is mr.</translation>
    </message>
    <message>
        <source>用位移传感器记录小车沿轨道运动时位置随时间的变化，作出x-t图像。在图线上选取一段，读出这段时间内的位移Δx和所用时间Δt，由v=Δx/Δt求出平均速度；再把这段时间分成若干相等的小段，比较各小段的平均速度，理解平均速度的意义。</source>
        <translation>Record with the displacement sensor how the position of the cart changes with time as it runs along the track, and draw the x-t graph. Select a stretch of the curve, read the displacement Δx in it and the time Δt it took, and find the average speed from v=Δx/Δt; then divide the time into several equal sections and compare their average speeds, to understand what an average speed means.</translation>
    </message>
    <message>
        <source>用位移传感器记录小车运动的x-t图像，在图线上选取一点，由它前后相邻两个采样点求出该点的瞬时速度；再以该点附近逐渐缩短的时间段求平均速度，比较这些平均速度与瞬时速度，认识瞬时速度是时间间隔趋近于零时平均速度的极限。</source>
        <translation>Record the cart&apos;s x-t graph with the displacement sensor and choose a point on the curve; the two samples beside it give the instantaneous speed at that point. Then take the average speeds over shorter and shorter intervals at the point and compare them with the instantaneous speed, to see that the instantaneous speed is the limit of the average speed as the interval shrinks to zero.</translation>
    </message>
    <message>
        <source>平均速度等于物体的位移与发生这段位移所用时间的比值，即v=Δx/Δt，它粗略地描述物体在这段时间内运动的快慢和方向，等于x-t图像上两点连线的斜率。拖车拉着小车匀速运动时，x-t图像是一条倾斜的直线，各小段的平均速度都相等，也等于整段的平均速度；小车做变速运动时，各小段的平均速度各不相同，所取的时间越短，平均速度越能细致地反映小车在各时刻运动的快慢。</source>
        <translation>The average speed is the displacement of a body divided by the time the displacement took, v=Δx/Δt; it describes roughly how fast and in which direction the body moved during that time, and equals the slope of the line through two points of the x-t graph. When the trailer pulls the cart at a constant speed, the x-t graph is a sloping straight line: every section has the same average speed, equal to that of the whole stretch. When the cart&apos;s speed changes, the sections&apos; average speeds differ, and the shorter the sections, the more closely their average speeds show how fast the cart moved at each moment.</translation>
    </message>
    <message>
        <source>时间间隔Δt取得越短，这段时间内的平均速度v=Δx/Δt就越接近Δt内某一时刻的瞬时速度；Δt趋近于零时，平均速度的极限就是该时刻的瞬时速度，它等于x-t图像在该点切线的斜率。小车匀速运动时，各段的平均速度与瞬时速度都相等；小车加速运动时，点数越少，平均速度越接近所取点的瞬时速度。</source>
        <translation>The shorter the interval Δt, the closer the average speed v=Δx/Δt over it comes to the instantaneous speed at a moment within Δt; as Δt approaches zero, the average speed tends to the instantaneous speed at that moment, which equals the slope of the tangent to the x-t graph at that point. When the cart moves at a constant speed, every average speed equals the instantaneous speed; when it speeds up, the fewer the points, the closer the average speed comes to the instantaneous speed at the chosen point.</translation>
    </message>
    <message>
        <source>用滴定管向稀盐酸中逐滴加入氢氧化钠溶液，用滴数传感器数出滴入的滴数，同时用pH传感器测量溶液的pH，画出pH随加入碱溶液体积变化的曲线，认识酸和碱的中和反应。</source>
        <translation>Add sodium hydroxide solution drop by drop from a burette to dilute hydrochloric acid; the drop counter counts the drops while the pH sensor measures the pH of the solution. Plot the pH against the volume of alkali added and learn about the neutralisation of acids by bases.</translation>
    </message>
    <message>
        <source>开始时溶液呈酸性，pH小于7；随着碱溶液的滴入，酸被逐渐中和，pH慢慢增大。接近恰好完全反应时，一两滴碱溶液就使pH急剧上升，越过7（中性）；碱溶液过量后，溶液呈碱性，pH大于7并趋于平稳。酸与碱作用生成盐和水的反应叫做中和反应，pH突变处对应的体积就是恰好中和时所用碱溶液的体积。</source>
        <translation>At first the solution is acidic and its pH is below 7; as the alkali is added the acid is gradually neutralised and the pH rises slowly. Near the point of complete reaction one or two drops of alkali make the pH rise steeply past 7 (neutral); once the alkali is in excess the solution is alkaline, its pH above 7 and levelling off. The reaction of an acid with a base that gives a salt and water is called neutralisation; the volume at the sudden rise of the pH is the volume of alkali that exactly neutralises the acid.</translation>
    </message>
    <message>
        <source>让已知质量和直径的小球穿过光电门撞向力传感器后弹回，再次穿过光电门。由小球两次挡光的时间求出碰撞前后的速度v₁、v₂，算出动量的变化Δp=mv₂-mv₁；力传感器记录碰撞过程中力随时间的变化，F-t图线与时间轴围成的面积就是小球受到的冲量I。比较I与Δp，验证动量定理。</source>
        <translation>A ball of known mass and diameter runs through a photogate, strikes a force sensor, bounces back and runs through the photogate again. The two times for which the ball blocks the gate give its speeds v₁ and v₂ before and after the collision, and so the change of momentum Δp=mv₂-mv₁; the force sensor records how the force changes during the collision, and the area between the F-t curve and the time axis is the impulse I the ball received. Comparing I with Δp verifies the momentum theorem.</translation>
    </message>
    <message>
        <source>用不同颜色、不同强弱的光照射光电管，改变加在光电管两端的电压，用电压传感器和微电流传感器同时测出电压和光电流，作出各种光照条件下的伏安特性曲线，比较饱和光电流和遏止电压，研究光电效应的规律。</source>
        <translation>Light of different colours and intensities shines on a photocell while the voltage across it is varied; a voltage sensor and a microcurrent sensor measure the voltage and the photocurrent together. The current-voltage curves of the light conditions are drawn, their saturation currents and stopping voltages compared, and the laws of the photoelectric effect studied.</translation>
    </message>
    <message>
        <source>取碰撞前小球运动的方向为负方向，碰撞后小球的速度方向与碰撞前相反，动量的变化量Δp=mv₂-mv₁的大小等于m(|v₁|+|v₂|)。F-t图线下的面积，即碰撞过程中小球所受的冲量I，在误差允许的范围内与Δp相等：物体所受合力的冲量等于它动量的变化量，这就是动量定理。碰撞时间越短，同样的动量变化对应的冲击力越大。</source>
        <translation>Taking the ball&apos;s direction before the collision as negative, its velocity after the collision points the other way, so the change of momentum Δp=mv₂-mv₁ has the size m(|v₁|+|v₂|). The area under the F-t curve, the impulse I the ball received during the collision, equals Δp within the errors of measurement: the impulse of the net force on a body equals the change of its momentum, which is the momentum theorem. The shorter the collision, the larger the force for the same change of momentum.</translation>
    </message>
    <message>
        <source>光照射光电管时产生光电流。正向电压增大时，光电流增大并趋于饱和；同种颜色的光越强，饱和光电流越大，单位时间内逸出的光电子越多。加反向电压时光电流减小，电压达到遏止电压Uc时光电流为零；对同一光电管，遏止电压只与光的频率有关，与光的强弱无关，频率越高（如蓝光比红光），遏止电压越大，光电子的最大初动能eUc=hν-W₀越大。</source>
        <translation>Light falling on the photocell produces a photocurrent. As the forward voltage rises the current grows and levels off at saturation; the stronger the light of one colour, the larger the saturation current, since more photoelectrons are emitted each second. A reverse voltage lowers the current, which becomes zero at the stopping voltage Uc. For one photocell the stopping voltage depends only on the frequency of the light, not on its intensity: the higher the frequency (blue rather than red), the larger the stopping voltage and the maximum kinetic energy of the photoelectrons, eUc=hν-W₀.</translation>
    </message>
    <message>
        <source>用三个电压传感器同时测量三相发电机三个线圈的输出电压，以毫秒级的采集间隔记录三相电压随时间变化的图像，观察三相交流电的特点，并在图像上选取整数个周期，求出每一相电压的有效值。</source>
        <translation>Measure the output voltages of the three coils of a three-phase generator at the same time with three voltage sensors, record the three voltages against time at intervals of milliseconds, observe the features of three-phase alternating current, and select a whole number of periods on the graph to find the effective value of each phase.</translation>
    </message>
    <message>
        <source>在光具座上用激光照射单缝或双缝，光强传感器沿光屏移动，同时用位移传感器测出它的位置，记录光强随位置变化的图像，观察单缝衍射和双缝干涉条纹的特点；在图像上选取n个条纹间的距离a，由条纹间距Δx=a/(n-1)和λ=dΔx/L求出光的波长。</source>
        <translation>On the optical bench a laser lights a single slit or a double slit; a light sensor moves along the screen while a displacement sensor measures its position, and the intensity is recorded against the position to observe the fringes of single-slit diffraction and double-slit interference. Selecting the distance a across n fringes on the graph gives the fringe spacing Δx = a/(n-1) and the wavelength λ = dΔx/L.</translation>
    </message>
    <message>
        <source>三相发电机的三个线圈在磁场中匀速转动，产生三个频率相同、最大值相等的正弦式交变电压，它们的相位依次相差120°，即依次落后三分之一个周期；任一时刻三相电压之和近似为零。每一相电压的有效值等于最大值的1/√2，即U=Um/√2，取整数个周期求出的有效值与由最大值算出的数值基本相等。</source>
        <translation>The three coils of a three-phase generator turn steadily in a magnetic field and produce three sinusoidal alternating voltages of the same frequency and the same peak value, each 120° behind the one before, that is a third of a period; at any moment the three voltages add up to about zero. The effective value of each phase is its peak value over √2, U = Um/√2, and the effective value found over a whole number of periods agrees closely with the one calculated from the peak.</translation>
    </message>
    <message>
        <source>双缝干涉条纹是等间距、明暗相间的条纹，相邻亮条纹的间距Δx=Lλ/d，与缝到光屏的距离L成正比，与双缝的间距d成反比。单缝衍射的中央亮条纹最宽、最亮，约为两侧亮条纹宽度的两倍，两侧条纹的亮度很快减弱；缝越窄、L越大，条纹越宽，两侧条纹的间距约为Lλ/d（d为缝宽）。由条纹间距求出的激光波长与它的标称值基本相符，红光的波长约为600～700 nm。</source>
        <translation>Double-slit interference gives evenly spaced bright and dark fringes; the spacing of neighbouring bright fringes is Δx = Lλ/d, proportional to the slit-to-screen distance L and inversely proportional to the slit spacing d. In single-slit diffraction the central bright fringe is the widest and brightest, about twice as wide as the side fringes, whose brightness falls off quickly; the narrower the slit and the larger L, the wider the fringes, the side fringes being about Lλ/d apart (d the slit width). The wavelength found from the fringe spacing agrees closely with the laser&apos;s nominal value; red light is about 600 to 700 nm.</translation>
    </message>
    <message>
        <source>用力传感器沿水平方向拉放在木板上的小车，记录拉力随时间的变化：小车刚要滑动前拉力的最大值就是最大静摩擦力，小车匀速滑动时拉力的平均值就是滑动摩擦力。再分别改变小车的质量、摩擦面和接触面积，测出各种情况下的滑动摩擦力，探究滑动摩擦力与压力、接触面和接触面积的关系，并求出动摩擦因数。</source>
        <translation>Pull a cart lying on a board horizontally with the force sensor and record the pull against time: the largest pull just before the cart starts to slide is the maximum static friction, and the mean pull while the cart slides steadily is the sliding friction. Then change the cart&apos;s mass, the friction surface and the contact area in turn, measure the sliding friction in each case, find how it depends on the normal force, the surfaces and the contact area, and work out the coefficient of sliding friction.</translation>
    </message>
    <message>
        <source>开始拉动时拉力逐渐增大，小车仍然静止，静摩擦力随拉力一起增大；拉力达到最大静摩擦力Fmax时小车开始滑动，随后拉力略有下降，稳定在滑动摩擦力F附近，最大静摩擦力略大于滑动摩擦力。小车在水平面上时，压力Fn等于它的重力mg。F-Fn图像是一条过原点的直线，说明滑动摩擦力与压力成正比，F=μFn，直线的斜率就是动摩擦因数μ。μ与接触面的材料和粗糙程度有关，接触面越粗糙，μ越大；压力和接触面相同时，滑动摩擦力与接触面积的大小无关。</source>
        <translation>As the pull begins the force grows while the cart stays at rest: the static friction grows with the pull. When the pull reaches the maximum static friction Fmax the cart starts to slide; the pull then drops a little and settles near the sliding friction F, so the maximum static friction is a little larger than the sliding friction. On a level surface the normal force Fn equals the cart&apos;s weight mg. The F-Fn graph is a straight line through the origin: the sliding friction is proportional to the normal force, F=μFn, and the slope of the line is the coefficient of sliding friction μ. μ depends on the materials and the roughness of the surfaces in contact, the rougher the larger; with the same normal force and surfaces, the sliding friction does not depend on the size of the contact area.</translation>
    </message>
    <message>
        <source>用磁传感器测出磁场中与导线垂直的磁感应强度分量B⊥，用电流传感器测出通过线圈的电流I，用力传感器测出线圈受到的安培力F。分别改变电流I、导线的有效长度L和导线与磁场的夹角θ，研究安培力与它们的关系，再用F=nBILsinθ算出安培力，与测得的力比较。</source>
        <translation>A magnetic field sensor measures the component B⊥ of the magnetic field perpendicular to the conductor, a current sensor the current I through the coil and a force sensor the Ampère force F on the coil. Change the current I, the effective length L of the conductor and the angle θ between conductor and field in turn to study how the Ampère force depends on them; then compute the force from F=nBILsinθ and compare it with the measured force.</translation>
    </message>
    <message>
        <source>悬索桥的桥面通过吊索挂在主缆上，主缆跨过索塔，把桥面的重力传给桥墩。用四个力传感器分别测出四个桥墩受到的力，改变索塔的高度，研究桥墩受力与索塔高度的关系；再把力传感器装在桥面的四个位置，移动桥面上的负载，研究桥面各处受力与负载位置的关系。</source>
        <translation>The deck of a suspension bridge hangs from the main cables by suspenders; the cables run over the towers and pass the weight of the deck on to the piers. Four force sensors measure the forces on the four piers while the tower height is changed, to study how the pier forces depend on the tower height; then the sensors are placed at four points of the deck and a load is moved along it, to study how the forces along the deck depend on the position of the load.</translation>
    </message>
    <message>
        <source>斜拉桥的桥面可以绕桥墩处的支点转动，由斜拉索拉住。用力传感器测出斜拉索的拉力F，分别改变负载在桥面上的位置和斜拉索在桥面上的固定位置，研究拉力与它们的关系；再量出各力的力臂，比较桥面自重和负载对支点的力矩之和与斜拉索拉力的力矩，探究力矩平衡的条件。</source>
        <translation>The deck of the cable-stayed bridge model can turn about a pivot at the pier and is held by a stay cable. A force sensor measures the pull F in the cable. Change the position of the load on the deck and the point where the cable is fixed to the deck in turn to study how the pull depends on them; then measure the lever arm of each force and compare the torques of the deck weight and the load about the pivot with the torque of the cable pull, to find the condition for the balance of torques.</translation>
    </message>
    <message>
        <source>通电导线在磁场中受到安培力。导线与磁场垂直时，安培力F=nBIL，与电流I、导线的有效长度L和线圈匝数n成正比，F-I、F-L图像都是过原点的直线；导线与磁场成θ角时，F=nBILsinθ，导线与磁场平行时不受安培力。安培力的方向用左手定则判断：伸开左手，让磁感线垂直穿入掌心，四指指向电流方向，拇指所指的方向就是安培力的方向。</source>
        <translation>A current-carrying conductor in a magnetic field feels the Ampère force. With the conductor perpendicular to the field the force is F=nBIL, proportional to the current I, the effective length L of the conductor and the number of turns n: the F-I and F-L graphs are straight lines through the origin. At an angle θ between conductor and field F=nBILsinθ; a conductor parallel to the field feels no force. The direction of the force follows the left-hand rule: hold the left hand flat so that the field lines enter the palm and the fingers point along the current; the thumb then points along the force.</translation>
    </message>
    <message>
        <source>主缆对索塔顶的拉力沿主缆方向，可以分解为竖直向下的分力和水平分力。负载一定时，索塔越高，主缆越陡，水平拉力越小，同样的竖直分力所需的主缆拉力越小。负载移向某个位置时，离它越近的吊索和桥墩分担的力越大，离它越远的越小，各处受力之和始终等于桥面和负载的总重力。</source>
        <translation>The pull of a main cable on the top of a tower acts along the cable and can be resolved into a downward vertical component and a horizontal one. For a given load, the higher the tower, the steeper the cable and the smaller its horizontal pull: the same vertical component needs less cable tension. As the load moves, the suspenders and piers nearer to it carry more and those farther away less, while the forces together always equal the total weight of deck and load.</translation>
    </message>
    <message>
        <source>桥面静止时，对支点的顺时针力矩之和等于逆时针力矩之和：桥面自重和负载的力矩之和等于斜拉索拉力的力矩，即Gl₁+mgl₂=Fl₃，力矩等于力与力臂的乘积。负载离支点越远，它的力矩越大，斜拉索的拉力越大，拉力随负载位置近似线性增大；斜拉索固定点离支点越远，拉力的力臂越大，所需的拉力越小。</source>
        <translation>When the deck is at rest, the clockwise torques about the pivot add up to the anticlockwise ones: the torques of the deck weight and the load together equal the torque of the cable pull, Gl₁+mgl₂=Fl₃, a torque being a force times its lever arm. The farther the load from the pivot, the larger its torque and the larger the pull in the cable, which grows about linearly with the load position; the farther the cable is fixed from the pivot, the longer the lever arm of the pull and the smaller the pull needed.</translation>
    </message>
    <message>
        <source>在密闭容器中进行产生气体的反应，用压强传感器记录容器内气体压强随时间的变化：分别改变反应物的浓度、反应的温度和是否加入催化剂，比较各条曲线上升的快慢，探究浓度、温度和催化剂对化学反应速率的影响。</source>
        <translation>Run a gas-producing reaction in a closed vessel and record the gas pressure in it over time with a pressure sensor: change the concentration of a reactant, the temperature of the reaction and whether a catalyst is added, compare how fast the curves rise, and find out how concentration, temperature and a catalyst affect the rate of a chemical reaction.</translation>
    </message>
    <message>
        <source>用pH传感器测量溶液的pH随时间的变化：比较同浓度醋酸和盐酸的pH，加热醋酸溶液，再向醋酸溶液中加入醋酸铵固体，观察pH的变化，探究浓度、温度和同离子效应对弱电解质电离平衡的影响。</source>
        <translation>Measure the pH of a solution over time with a pH sensor: compare acetic acid and hydrochloric acid of the same concentration, heat the acetic acid solution, then add solid ammonium acetate to it and watch the pH change, to find out how concentration, temperature and the common-ion effect affect the ionisation equilibrium of a weak electrolyte.</translation>
    </message>
    <message>
        <source>反应生成的气体使容器内的压强增大，压强上升得越快，反应速率越大。其他条件相同时，反应物的浓度越大，单位体积内的活化分子越多，反应越快；温度越高，活化分子的百分数越大，有效碰撞越频繁，反应越快；催化剂能降低反应的活化能，使反应明显加快，而反应前后它本身的质量和化学性质不变。</source>
        <translation>The gas formed by the reaction raises the pressure in the vessel; the faster the pressure rises, the faster the reaction. Other conditions being equal, a higher concentration of a reactant means more activated molecules per unit volume and a faster reaction; a higher temperature raises the fraction of activated molecules, so effective collisions are more frequent and the reaction is faster; a catalyst lowers the activation energy and speeds the reaction up markedly, while its own mass and chemical properties are the same before and after the reaction.</translation>
    </message>
    <message>
        <source>同浓度的盐酸比醋酸的pH小，说明盐酸中的氯化氢完全电离，而醋酸只有一部分电离，是弱电解质。醋酸的电离是吸热过程，加热后电离平衡向电离的方向移动，溶液中的氢离子浓度增大，pH减小；加入醋酸铵后醋酸根离子浓度增大，电离平衡向生成醋酸分子的方向移动，氢离子浓度减小，pH增大，这就是同离子效应。</source>
        <translation>Hydrochloric acid has a lower pH than acetic acid of the same concentration: hydrogen chloride ionises completely, while acetic acid ionises only in part and is a weak electrolyte. The ionisation of acetic acid absorbs heat, so heating shifts its equilibrium towards ionisation, the hydrogen-ion concentration rises and the pH falls. Adding ammonium acetate raises the acetate-ion concentration and shifts the equilibrium towards acetic acid molecules, so the hydrogen-ion concentration falls and the pH rises: this is the common-ion effect.</translation>
    </message>
    <message>
        <source>小车上装有风扇，把小车挡在力传感器上不让它运动，风扇吹风时力传感器测出风扇对小车的推力F。改变风扇的功率，记下每次的风速v，测出几组推力F和风速v，算出√v、v²和v³，分别作出F-√v、F-v、F-v²和F-v³图像，看哪一个图像是过原点的直线，探究推力与风速的关系。</source>
        <translation>A fan is mounted on the cart, and the cart is held against the force sensor so that it cannot move; while the fan blows, the force sensor measures the thrust F of the fan on the cart. Change the power of the fan and note the wind speed v each time, measure several pairs of thrust F and wind speed v, calculate √v, v² and v³, and draw the F-√v, F-v, F-v² and F-v³ graphs. Find which graph is a straight line through the origin to explore how the thrust depends on the wind speed.</translation>
    </message>
    <message>
        <source>小车上装有风扇，风扇推动小车在轨道上加速运动。先关闭风扇，推一下小车让它滑行，由v-t图像求出摩擦加速度af和摩擦力f；再用不同的风速推动小车，在速度曲线上选取一段，测出小车的平均速度V̅和加速度a，算出风扇的推力F合+f，作出推力与风相对小车的速度的平方(v风−V̅)²的关系图像，探究车速对风扇推力的影响。</source>
        <translation>A fan is mounted on the cart and pushes it along the track. First switch the fan off and give the cart a push so that it coasts; from the v-t graph find the friction acceleration af and the friction force f. Then let the fan push the cart at different wind speeds, select a stretch of the speed curve, measure the mean speed V̅ and the acceleration a of the cart, calculate the thrust of the fan F net+f, and plot the thrust against the square of the speed of the wind relative to the cart, (v wind−V̅)², to explore how the speed of the cart affects the thrust of the fan.</translation>
    </message>
    <message>
        <source>风扇把空气向后推出，空气对风扇的反作用力就是推力。单位时间内推出的空气的质量与风速v成正比，这些空气获得的速度也是v，所以单位时间内空气获得的动量与v²成正比，推力F也与风速的平方成正比。实验中F-v²图像近似是一条过原点的直线，而F-√v、F-v和F-v³图像都不是，说明风扇的推力与风速的平方成正比。</source>
        <translation>The fan pushes air backward, and the reaction force of the air on the fan is the thrust. The mass of air pushed out per unit time is proportional to the wind speed v, and this air is given the speed v, so the momentum the air gains per unit time is proportional to v², and so is the thrust F. In the experiment the F-v² graph is nearly a straight line through the origin, while the F-√v, F-v and F-v³ graphs are not: the thrust of the fan is proportional to the square of the wind speed.</translation>
    </message>
    <message>
        <source>风扇推出的是相对于小车流过的空气，决定推力大小的是风相对小车的速度v风−V̅。小车跑得越快，风相对小车的速度越小，推力也越小。推力F合+f与(v风−V̅)²的图像近似是一条过原点的直线，说明风扇的推力与风相对小车的速度的平方成正比；小车的速度接近风速时，推力趋近于零。</source>
        <translation>The fan pushes the air that flows past the cart, and what decides the thrust is the speed of the wind relative to the cart, v wind−V̅. The faster the cart moves, the smaller the relative speed of the wind and the smaller the thrust. The graph of the thrust F net+f against (v wind−V̅)² is nearly a straight line through the origin: the thrust of the fan is proportional to the square of the speed of the wind relative to the cart, and it approaches zero as the speed of the cart approaches the wind speed.</translation>
    </message>
    <message>
        <source>用滴定管向一定体积的盐酸中逐滴加入已知浓度的氢氧化钠溶液，用滴数传感器数出滴入的滴数并换算成加入碱液的体积，同时用pH传感器和温度传感器测量溶液的pH和温度，画出pH随加入碱液体积变化的滴定曲线，找出滴定终点，认识酸碱中和滴定的原理。</source>
        <translation>Add sodium hydroxide solution of known concentration drop by drop from a burette to a measured volume of hydrochloric acid. The drop counter counts the drops, which are converted into the volume of alkali added, while a pH sensor and a temperature sensor measure the pH and temperature of the solution. Draw the titration curve of pH against the volume of alkali added, find the end point, and understand the principle of acid-base neutralisation titration.</translation>
    </message>
    <message>
        <source>开始时溶液呈酸性，pH变化缓慢；接近等当点时，一滴碱液就能使pH发生突跃，曲线几乎竖直地越过pH=7，强酸与强碱恰好完全中和时溶液呈中性，此时加入碱液的体积即为终点体积，由c(酸)V(酸)=c(碱)V(碱)可求出酸的浓度；过了终点，pH又缓慢上升。中和反应放出热量，溶液的温度在终点前逐渐升高，在终点附近达到最高。</source>
        <translation>At first the solution is acidic and its pH changes slowly; near the equivalence point a single drop of alkali makes the pH jump, and the curve crosses pH = 7 almost vertically. When the strong acid and the strong base have exactly neutralised each other the solution is neutral, and the volume of alkali added is the end-point volume, from which c(acid)V(acid) = c(alkali)V(alkali) gives the concentration of the acid; past the end point the pH rises slowly again. Neutralisation releases heat: the temperature of the solution rises until the end point and is highest near it.</translation>
    </message>
    <message>
        <source>过氧化氢酶能催化过氧化氢分解产生氧气。在密闭的锥形瓶中加入过氧化氢溶液和用不同pH缓冲液处理过的肝脏研磨液，用压强传感器记录瓶内气体压强随时间的变化，每个pH条件记录一条曲线；比较各条曲线上升的快慢和一段时间内压强的增加量，探究pH对酶活性的影响。</source>
        <translation>Catalase speeds up the decomposition of hydrogen peroxide into water and oxygen. Hydrogen peroxide solution and liver extract treated with buffers of different pH are put into a sealed conical flask, and a pressure sensor records the gas pressure in the flask over time, one curve for each pH condition. Comparing how fast the curves rise and how much the pressure grows over a time span shows how pH affects the activity of the enzyme.</translation>
    </message>
    <message>
        <source>过氧化氢分解产生的氧气使瓶内压强增大，相同时间内压强增加得越多、曲线上升得越快，说明酶的活性越高。在接近中性的最适pH下过氧化氢酶的活性最高；pH偏离最适值，无论偏酸还是偏碱，酶的活性都会降低；过酸或过碱会使酶的空间结构遭到破坏而失去活性，压强几乎不再增加。</source>
        <translation>The oxygen released by the decomposition raises the pressure in the flask: the more the pressure grows in the same time and the faster the curve rises, the more active the enzyme. Catalase is most active near its optimum pH, close to neutral; away from the optimum, whether more acidic or more alkaline, its activity falls, and strong acid or alkali destroys the spatial structure of the enzyme so that it loses its activity and the pressure hardly rises any more.</translation>
    </message>
</context>
<context>
    <name>experimentScreenshot</name>
    <message>
        <source>截图保存成功</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>截图保存失败</source>
        <translation>The screenshot could not be saved</translation>
    </message>
</context>
<context>
    <name>experimentTitleBar</name>
    <message>
        <source>返回实验列表</source>
        <translation>Back to the experiment list</translation>
    </message>
    <message>
        <source>实验介绍</source>
        <translation>About the experiment</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save a screenshot</translation>
    </message>
    <message>
        <source>数据采集器未连接</source>
        <translation>No data logger connected</translation>
    </message>
    <message>
        <source>数据采集器已连接</source>
        <translation>Data logger connected</translation>
    </message>
    <message>
        <source>进入实验</source>
        <translation>Enter the experiment</translation>
    </message>
</context>
<context>
    <name>experimentWidget</name>
    <message>
        <source>动力学实验系统</source>
        <translation>Dynamics Experiment System</translation>
    </message>
    <message>
        <source>校准中...</source>
        <translation>Calibrating...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>是否清除所有数据</source>
        <translation>Clear all data?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>截图成功</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>截图保存失败</source>
        <translation>The screenshot could not be saved</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Please connect a device first</translation>
    </message>
</context>
<context>
    <name>experimentWindows</name>
    <message>
        <source>%1[%2]</source>
        <comment>a quantity and its unit</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>[%1]</source>
        <comment>a unit</comment>
        <translation>(%1)</translation>
    </message>
</context>
<context>
    <name>fastDrawSelectionBox</name>
    <message>
        <source>快速添加线</source>
        <translation>Quick add curve</translation>
    </message>
    <message>
        <source>描点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>描线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>fileBroswerWidget</name>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存本地</source>
        <translation>Save locally</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>接收记录</source>
        <translation>Received files</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>返回上级</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定彻底删除选中的%1项吗？删除后无法恢复。</source>
        <translation>Delete the %1 selected item(s) permanently? They cannot be restored.</translation>
    </message>
    <message>
        <source>选择保存文件夹</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>离线实验导入</source>
        <translation>Import offline experiment</translation>
    </message>
    <message>
        <source>离线数据(*orv)</source>
        <translation>Offline data (*orv)</translation>
    </message>
    <message>
        <source>%1 已存在，导入已停止</source>
        <translation>%1 already exists; the import was stopped</translation>
    </message>
    <message>
        <source>只能发送一个文件</source>
        <translation>Only one file can be sent</translation>
    </message>
    <message>
        <source>请选择文件发送</source>
        <translation>Please choose a file to send</translation>
    </message>
    <message>
        <source>文件过大,无法发送,最大支持100MB</source>
        <translation>The file is too large to send (100 MB at most)</translation>
    </message>
    <message>
        <source>视频文件无法发送</source>
        <translation>Video files cannot be sent</translation>
    </message>
    <message>
        <source>本机名</source>
        <translation>Computer name</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>以详细信息显示</source>
        <translation>Show with details</translation>
    </message>
    <message>
        <source>以图标显示</source>
        <translation>Show as icons</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>%1 已不存在</source>
        <translation>%1 no longer exists</translation>
    </message>
    <message>
        <source>不能把文件夹放进它自己里面</source>
        <translation>A folder cannot go into itself</translation>
    </message>
    <message>
        <source>%1 保存失败：%2</source>
        <translation>Saving %1 failed: %2</translation>
    </message>
    <message>
        <source>%1 移动失败：%2</source>
        <translation>Moving %1 failed: %2</translation>
    </message>
    <message>
        <source>%1 导入失败：%2</source>
        <translation>Importing %1 failed: %2</translation>
    </message>
    <message>
        <source>%1 还原失败：%2</source>
        <translation>Restoring %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>fileSelectDialog</name>
    <message>
        <source>选择保存路径</source>
        <translation>Choose where to save</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
</context>
<context>
    <name>forceCompositionExp</name>
    <message>
        <source>力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>取值</source>
        <translation>Take value</translation>
    </message>
    <message>
        <source>合成</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>分解</source>
        <translation>Decomposition</translation>
    </message>
    <message>
        <source>分解力</source>
        <translation>Component forces</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>理论值</source>
        <translation>Theoretical</translation>
    </message>
    <message>
        <source>力校准</source>
        <translation>Force calibration</translation>
    </message>
    <message>
        <source>角校准</source>
        <translation>Angle calibration</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrate sensor</translation>
    </message>
</context>
<context>
    <name>frequencyTable</name>
    <message>
        <source>不限</source>
        <translation>Unlimited</translation>
    </message>
</context>
<context>
    <name>frictionConditionsDialog</name>
    <message>
        <source>摩擦力的条件</source>
        <translation>Friction conditions</translation>
    </message>
    <message>
        <source>当前摩擦力的条件</source>
        <translation>Current friction conditions</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>改变条件将清除所有数据,是否确定?</source>
        <translation>Changing the conditions clears all data. Continue?</translation>
    </message>
    <message>
        <source>新条件的名称</source>
        <translation>Name of the new condition</translation>
    </message>
</context>
<context>
    <name>frictionTrials</name>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>第一次</source>
        <translation>Trial 1</translation>
    </message>
    <message>
        <source>第二次</source>
        <translation>Trial 2</translation>
    </message>
    <message>
        <source>第三次</source>
        <translation>Trial 3</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>摩擦力</source>
        <translation>Friction force</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>校准传感器</source>
        <translation>Calibrating the sensor</translation>
    </message>
    <message>
        <source>光电门之后没有力的读数，本次未记录</source>
        <translation>No force reading after the photogate; nothing recorded</translation>
    </message>
    <message>
        <source>未经过光电门，本次未记录</source>
        <translation>The photogate was not passed; nothing recorded</translation>
    </message>
</context>
<context>
    <name>globalControl</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>graphEditBox</name>
    <message>
        <source>图线编辑</source>
        <translation>Edit curves</translation>
    </message>
    <message>
        <source>显示/隐藏</source>
        <translation>Show/hide</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>x轴</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y轴</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>显示形式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>显示点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>显示线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>highSpeedCollectionChannelSelect</name>
    <message>
        <source>高速采集通道选择</source>
        <translation>High-speed channel</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>通道%1:%2</source>
        <translation>Channel %1: %2</translation>
    </message>
</context>
<context>
    <name>infoDialogWidget</name>
    <message>
        <source>实验信息</source>
        <translation>Experiment information</translation>
    </message>
</context>
<context>
    <name>juniorMiddleExpManagement</name>
    <message>
        <source>实验目的</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>实验结论</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>实验装置图</source>
        <translation>Apparatus</translation>
    </message>
</context>
<context>
    <name>lT_chartSetWidget</name>
    <message>
        <source>曲线操作</source>
        <translation>Curve tools</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>抛物线拟合</source>
        <translation>Quadratic fit</translation>
    </message>
    <message>
        <source>倒数拟合</source>
        <translation>Inverse fit</translation>
    </message>
    <message>
        <source>积分</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>取消积分</source>
        <translation>Remove integral</translation>
    </message>
    <message>
        <source>导数</source>
        <translation>Derivative</translation>
    </message>
    <message>
        <source>重叠显示</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>是否确定删除曲线:</source>
        <translation>Delete the curve:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lT_curveSetWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>平滑</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>圆点</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>星形</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>增大</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>减小</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>更平滑</source>
        <translation>Smoother</translation>
    </message>
    <message>
        <source>减少平滑</source>
        <translation>Less smooth</translation>
    </message>
</context>
<context>
    <name>lT_legendWidget</name>
    <message>
        <source>数据曲线</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>展开曲线列表</source>
        <translation>Show the curve list</translation>
    </message>
    <message>
        <source>添加曲线</source>
        <translation>Add a curve</translation>
    </message>
    <message>
        <source>收起曲线列表</source>
        <translation>Hide the curve list</translation>
    </message>
</context>
<context>
    <name>lineTypeChartWidget</name>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>差值</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>(收缩压)</source>
        <translation> (systolic)</translation>
    </message>
    <message>
        <source>(舒张压)</source>
        <translation> (diastolic)</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>频率:%1</source>
        <translation>Frequency: %1</translation>
    </message>
    <message>
        <source>周期:%1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>振幅:%1</source>
        <translation>Amplitude: %1</translation>
    </message>
    <message>
        <source>直线拟合</source>
        <translation>Linear fit</translation>
    </message>
    <message>
        <source>抛物线拟合</source>
        <translation>Quadratic fit</translation>
    </message>
    <message>
        <source>多项式拟合</source>
        <translation>Polynomial fit</translation>
    </message>
    <message>
        <source>对数拟合</source>
        <translation>Logarithmic fit</translation>
    </message>
    <message>
        <source>倒数拟合</source>
        <translation>Inverse fit</translation>
    </message>
    <message>
        <source>双曲线拟合</source>
        <translation>Hyperbolic fit</translation>
    </message>
    <message>
        <source>正弦拟合</source>
        <translation>Sine fit</translation>
    </message>
    <message>
        <source>余弦拟合</source>
        <translation>Cosine fit</translation>
    </message>
    <message>
        <source>微分曲线</source>
        <translation>Derivative curve</translation>
    </message>
    <message>
        <source>导数</source>
        <translation>Derivative</translation>
    </message>
    <message>
        <source>拟合失败,请正确取值</source>
        <translation>The fit failed. Please choose valid values.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>积分</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a derived curve&apos;s kind and number</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>lineTypeUnitWidget</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>曲线操作</source>
        <translation>Curve tools</translation>
    </message>
    <message>
        <source>触发采集</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>分表</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>回放</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>曲线:</source>
        <translation>Curves:</translation>
    </message>
    <message>
        <source>设置显示范围</source>
        <translation>Display range</translation>
    </message>
    <message>
        <source>显示所有线</source>
        <translation>Show all curves</translation>
    </message>
    <message>
        <source>坐标线</source>
        <translation>Crosshair</translation>
    </message>
    <message>
        <source>删除点</source>
        <translation>Delete points</translation>
    </message>
    <message>
        <source>手绘线</source>
        <translation>Freehand line</translation>
    </message>
    <message>
        <source>数据导出</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>左侧曲线:</source>
        <translation>Left curves:</translation>
    </message>
    <message>
        <source>上层曲线:</source>
        <translation>Top curves:</translation>
    </message>
    <message>
        <source>右侧曲线:</source>
        <translation>Right curves:</translation>
    </message>
    <message>
        <source>下层曲线:</source>
        <translation>Bottom curves:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>无有效回放数据</source>
        <translation>No data to play back</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请先选择删除区域</source>
        <translation>Please select the area to delete first</translation>
    </message>
    <message>
        <source>区域缩放</source>
        <translation>Area zoom</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>lineTypeWidget</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>活页夹标题</source>
        <translation>Binder title</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>活页夹</source>
        <translation>Binder</translation>
    </message>
    <message>
        <source>关闭活页夹</source>
        <translation>Close binder</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定关闭?</source>
        <translation>Close it?</translation>
    </message>
    <message>
        <source>采集完毕</source>
        <translation>Collection finished</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>关闭触发采集前请先停止采集</source>
        <translation>Stop the collection before you switch triggered collection off</translation>
    </message>
    <message>
        <source>开启触发采集前请先停止采集</source>
        <translation>Stop the collection before you switch triggered collection on</translation>
    </message>
    <message>
        <source>当前为触发采集模式</source>
        <translation>Triggered collection is on</translation>
    </message>
    <message>
        <source>采集间隔不支持</source>
        <translation>Interval not supported</translation>
    </message>
    <message>
        <source>采集器:%1,不支持 %2 采集间隔</source>
        <translation>Logger %1 does not support the interval %2</translation>
    </message>
    <message>
        <source>支持间隔:</source>
        <translation>Supported intervals:</translation>
    </message>
    <message>
        <source>您还未添加任何线</source>
        <translation>You have not added any curves yet</translation>
    </message>
    <message>
        <source>切换采集模式会清除数据</source>
        <translation>Changing the collection mode clears the data</translation>
    </message>
    <message>
        <source>触发采集模式下无法单次采集</source>
        <translation>Single readings are not possible in triggered mode</translation>
    </message>
    <message>
        <source>新建活页夹</source>
        <translation>New binder</translation>
    </message>
</context>
<context>
    <name>loggerLossWatch</name>
    <message>
        <source>采集器已断开</source>
        <translation>Logger disconnected</translation>
    </message>
    <message>
        <source>采集器“%1”已断开连接，采集已停止。已采集的数据已保留，可以保存；采集器重新连接后可以开始新的采集。</source>
        <translation>The logger “%1” was disconnected and the collection stopped. The data collected so far is kept and can be saved; once the logger is connected again, a new collection can start.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>一键蓝牙连接开启实验之旅，你值得拥有哦！</source>
        <translation>Connect over Bluetooth with one click and start experimenting!</translation>
    </message>
    <message>
        <source>全系列设备全支持，不用更新设备呢！</source>
        <translation>Every logger of the range works, no firmware update needed!</translation>
    </message>
    <message>
        <source>软件支持多语言和全平台，适用任意场景哈！</source>
        <translation>Many languages, every platform: use it anywhere!</translation>
    </message>
    <message>
        <source>开始体验吧！</source>
        <translation>Let&apos;s get started!</translation>
    </message>
</context>
<context>
    <name>mixedWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>切换采集模式会清除数据</source>
        <translation>Changing the collection mode clears the data</translation>
    </message>
    <message>
        <source>选择变量</source>
        <translation>Choose variables</translation>
    </message>
    <message>
        <source>请至少选择一个变量</source>
        <translation>Please choose at least one variable</translation>
    </message>
</context>
<context>
    <name>mySaveWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定删除选中的图片吗？</source>
        <translation>Delete the selected pictures?</translation>
    </message>
    <message>
        <source>请选择图片</source>
        <translation>Please choose a picture</translation>
    </message>
    <message>
        <source>选择保存文件夹</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 导出失败：%2</source>
        <translation>Exporting %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>outLineWidget</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>离线实验</source>
        <translation>Offline experiments</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>本地实验</source>
        <translation>Local experiments</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定删除设备中的离线实验“%1”吗？</source>
        <translation>Delete the offline experiment “%1” from the logger?</translation>
    </message>
    <message>
        <source>离线实验数据读取超时，请重试</source>
        <translation>Reading the offline experiment timed out. Please try again.</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>离线实验保存失败：%1</source>
        <translation>The offline experiment could not be saved: %1</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>phCalibrationDialog</name>
    <message>
        <source>标定</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>低端值</source>
        <translation>Low point</translation>
    </message>
    <message>
        <source>高端值</source>
        <translation>High point</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>标定pH</source>
        <translation>Calibrate pH</translation>
    </message>
</context>
<context>
    <name>playbackWidget</name>
    <message>
        <source>回放</source>
        <translation>Playback</translation>
    </message>
</context>
<context>
    <name>plotRangSetBox</name>
    <message>
        <source>x轴</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y轴</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置显示范围</source>
        <translation>Display range</translation>
    </message>
    <message>
        <source>请正确输入范围</source>
        <translation>Please enter a valid range</translation>
    </message>
    <message>
        <source>坐标轴只能显示%1到%2之间、宽度大于%3的范围</source>
        <translation>The axes can only show ranges between %1 and %2 that are wider than %3</translation>
    </message>
</context>
<context>
    <name>plotTableWidget</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>总和</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>表格列</source>
        <translation>Table columns</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>采集完毕</source>
        <translation>Collection finished</translation>
    </message>
    <message>
        <source>是否确定清除数据表</source>
        <translation>Clear the data table?</translation>
    </message>
    <message>
        <source>采集间隔不支持</source>
        <translation>Interval not supported</translation>
    </message>
    <message>
        <source>采集器:%1,不支持 %2 采集间隔</source>
        <translation>Logger %1 does not support the interval %2</translation>
    </message>
    <message>
        <source>支持间隔:</source>
        <translation>Supported intervals:</translation>
    </message>
    <message>
        <source>选择变量</source>
        <translation>Choose variables</translation>
    </message>
    <message>
        <source>请至少选择一个变量</source>
        <translation>Please choose at least one variable</translation>
    </message>
    <message>
        <source>切换采集模式会清除数据</source>
        <translation>Changing the collection mode clears the data</translation>
    </message>
    <message>
        <source>请选择采集间隔</source>
        <translation>Please choose a sampling interval</translation>
    </message>
    <message>
        <source>当前为触发采集模式</source>
        <translation>Triggered collection is on</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>触发采集模式下无法单次采集</source>
        <translation>Single readings are not possible in triggered mode</translation>
    </message>
    <message>
        <source>关闭触发采集前请先停止采集</source>
        <translation>Stop the collection before you switch triggered collection off</translation>
    </message>
    <message>
        <source>开启触发采集前请先停止采集</source>
        <translation>Stop the collection before you switch triggered collection on</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出成功！</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>EXCEL files (*.csv);</source>
        <translation>CSV files (*.csv);</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <comment>a column&apos;s quantity and unit</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>显示或隐藏表格列</source>
        <translation>Show or hide the table&apos;s columns</translation>
    </message>
    <message>
        <source>编辑数据</source>
        <translation>Edit the data</translation>
    </message>
    <message>
        <source>显示或隐藏统计值</source>
        <translation>Show or hide the statistics</translation>
    </message>
    <message>
        <source>绘制曲线</source>
        <translation>Draw a curve</translation>
    </message>
    <message>
        <source>清除数据表</source>
        <translation>Clear the table</translation>
    </message>
    <message>
        <source>导出为CSV文件</source>
        <translation>Export as a CSV file</translation>
    </message>
    <message>
        <source>触发采集</source>
        <translation>Triggered collection</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
</context>
<context>
    <name>plotWidget</name>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>绘图</source>
        <translation>Plot</translation>
    </message>
</context>
<context>
    <name>pressureCalibrationDialog</name>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>校准值</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>校准压强</source>
        <translation>Calibrate pressure</translation>
    </message>
</context>
<context>
    <name>railLauncher</name>
    <message>
        <source>发射</source>
        <translation>Fire</translation>
    </message>
</context>
<context>
    <name>resistanceSetWidget</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入大于0的数值!</source>
        <translation>Please enter a value above 0!</translation>
    </message>
</context>
<context>
    <name>rotationExperiment</name>
    <message>
        <source>归零</source>
        <translation>Zero</translation>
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
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>转动半径</source>
        <translation>Rotation radius</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1min</translation>
    </message>
    <message>
        <source>2min</source>
        <translation>2min</translation>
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
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请正确选区</source>
        <translation>Please select a proper stretch of the curve</translation>
    </message>
</context>
<context>
    <name>sOrvView</name>
    <message>
        <source>无法打开实验文件：%1</source>
        <translation>The experiment file could not be opened: %1</translation>
    </message>
    <message>
        <source>图线表左</source>
        <translation>Left chart</translation>
    </message>
    <message>
        <source>图线表右</source>
        <translation>Right chart</translation>
    </message>
    <message>
        <source>图线表上</source>
        <translation>Top chart</translation>
    </message>
    <message>
        <source>图线表下</source>
        <translation>Bottom chart</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>实验名称</source>
        <translation>Experiment name</translation>
    </message>
    <message>
        <source>备注说明</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>数据表格</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>图表数据</source>
        <translation>Chart data</translation>
    </message>
    <message>
        <source>回放</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>无有效回放数据</source>
        <translation>No data to play back</translation>
    </message>
    <message>
        <source>实验文件%1中有损坏的内容：</source>
        <translation>The experiment file %1 has damaged content:</translation>
    </message>
    <message>
        <source>实验文件%1中有 %2 处损坏的内容，第一处：</source>
        <translation>The experiment file %1 has %2 damaged parts; the first:</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>本次采集于 %1 中断：采集器已断开连接，此后没有采集到数据。</source>
        <translation>This run was cut short at %1: a logger was disconnected, and nothing was collected after that.</translation>
    </message>
    <message>
        <source>本次采集于 %1 中断：采集器“%2”已断开连接，此后没有采集到数据。</source>
        <translation>This run was cut short at %1: logger “%2” was disconnected, and nothing was collected after that.</translation>
    </message>
</context>
<context>
    <name>saveDataInfoMessageBox</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>实验名</source>
        <translation>Experiment name</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>备注说明</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入实验名</source>
        <translation>Please enter the experiment name</translation>
    </message>
    <message>
        <source>%1最多 %2 个字，现有 %3 个字</source>
        <translation>%1: at most %2 characters, this one has %3</translation>
    </message>
    <message>
        <source>保存中…</source>
        <translation>Saving…</translation>
    </message>
</context>
<context>
    <name>selectThemeBox</name>
    <message>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>主题%1</source>
        <translation>Theme %1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>seniorDisplayBox</name>
    <message>
        <source>请输入</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>seniorSchoolBiology</name>
    <message>
        <source>(kPa)</source>
        <translation> (kPa)</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>差值</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>seniorSchoolChemistry</name>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>seniorSecondaryExpManagement</name>
    <message>
        <source>实验目的</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>实验装置图</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>实验原理图</source>
        <translation>Principle</translation>
    </message>
    <message>
        <source>实验结论</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>该实验的页面未安装</source>
        <translation>This experiment&apos;s page is not installed</translation>
    </message>
</context>
<context>
    <name>seniorSecondaryFriction::CustomPlotEx1</name>
    <message>
        <source>最大静摩擦</source>
        <translation>Maximum static friction</translation>
    </message>
</context>
<context>
    <name>seniorSecondaryFriction::seniorSecondaryFrictionExp</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>摩擦力</source>
        <translation>Friction</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>最大静摩擦</source>
        <translation>Maximum static friction</translation>
    </message>
    <message>
        <source>小车质量</source>
        <translation>Cart mass</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>描绘“滑动摩擦力-压力”关系曲线</source>
        <translation>Plot sliding friction against normal force</translation>
    </message>
    <message>
        <source>滑动摩擦力</source>
        <translation>Sliding friction</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Normal force</translation>
    </message>
    <message>
        <source>界面选择</source>
        <translation>Choose a run</translation>
    </message>
    <message>
        <source>静摩擦与动摩擦</source>
        <translation>Static and sliding friction</translation>
    </message>
    <message>
        <source>压力不同</source>
        <translation>Different normal forces</translation>
    </message>
    <message>
        <source>摩擦面不同</source>
        <translation>Different surfaces</translation>
    </message>
    <message>
        <source>接触面积不同</source>
        <translation>Different contact areas</translation>
    </message>
    <message>
        <source>Fmax</source>
        <translation>Fmax</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>动摩擦因数</source>
        <translation>Coefficient of sliding friction</translation>
    </message>
    <message>
        <source>μ</source>
        <translation>μ</translation>
    </message>
    <message>
        <source>接触面积</source>
        <translation>Contact area</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入正确的数值</source>
        <translation>Please enter a valid value</translation>
    </message>
    <message>
        <source>请正确选区</source>
        <translation>Please select a proper stretch</translation>
    </message>
    <message>
        <source>Fn/N</source>
        <translation>Fn/N</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>sensorCalibration</name>
    <message>
        <source>已发送，未收到传感器的确认</source>
        <translation>Sent; the sensor has not confirmed</translation>
    </message>
    <message>
        <source>请等待当前操作完成</source>
        <translation>Please wait until the current step is finished</translation>
    </message>
    <message>
        <source>请输入正确的校准值</source>
        <translation>Please enter a valid calibration value</translation>
    </message>
    <message>
        <source>尚未收到传感器的读数</source>
        <translation>No reading from the sensor yet</translation>
    </message>
    <message>
        <source>未发送校准</source>
        <translation>Calibration not sent</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>请输入低端值</source>
        <translation>Please enter the low value</translation>
    </message>
    <message>
        <source>请输入高端值</source>
        <translation>Please enter the high value</translation>
    </message>
    <message>
        <source>20秒内未收到足够的读数，未取点</source>
        <translation>Not enough readings within 20 s; no point taken</translation>
    </message>
    <message>
        <source>低端标定完成</source>
        <translation>Low point taken</translation>
    </message>
    <message>
        <source>高端标定完成</source>
        <translation>High point taken</translation>
    </message>
    <message>
        <source>请先取低端和高端两点</source>
        <translation>Please take the low and the high point first</translation>
    </message>
    <message>
        <source>标定成功</source>
        <translation>Two-point calibration done</translation>
    </message>
    <message>
        <source>此离子没有标定数据</source>
        <translation>No calibration data for this ion</translation>
    </message>
    <message>
        <source>传感器没有量程，无法标定</source>
        <translation>The sensor has no range; it cannot be calibrated</translation>
    </message>
    <message>
        <source>切换成功</source>
        <translation>Switched</translation>
    </message>
    <message>
        <source>采集器无法接收这个校准值，未发送校准</source>
        <translation>The logger cannot take this calibration value; no calibration was sent</translation>
    </message>
    <message>
        <source>采集器无法接收这个切换命令，命令未发送</source>
        <translation>The logger cannot take this switch; the command was not sent</translation>
    </message>
</context>
<context>
    <name>sensorInfoListWidget</name>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Tiếng Việt</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>български</source>
        <translation>български</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>功能介绍</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>选定语言,下次重启后生效</source>
        <translation>The language takes effect after the next restart</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>sensorInfoWidget</name>
    <message>
        <source>软件信息</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version history</translation>
    </message>
</context>
<context>
    <name>sensorPanelList</name>
    <message>
        <source>进行测试前请先标定当下环境温度</source>
        <translation>Calibrate the ambient temperature before you measure</translation>
    </message>
</context>
<context>
    <name>sensorPanelView</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>数字显示</source>
        <translation>Show as a number</translation>
    </message>
    <message>
        <source>仪表盘显示</source>
        <translation>Show as a dial</translation>
    </message>
    <message>
        <source>地图显示</source>
        <translation>Show on a map</translation>
    </message>
    <message>
        <source>曲线显示</source>
        <translation>Show as a curve</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>解锁面板</source>
        <translation>Unlock the panel</translation>
    </message>
    <message>
        <source>锁定面板</source>
        <translation>Lock the panel</translation>
    </message>
    <message>
        <source>通道 %1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>sensorSetBox</name>
    <message>
        <source>一般设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Two-point</translation>
    </message>
    <message>
        <source>采集设置</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>离线设置</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>亚硝酸根离子</source>
        <translation>Nitrite ion</translation>
    </message>
    <message>
        <source>氯离子</source>
        <translation>Chloride ion</translation>
    </message>
    <message>
        <source>钠离子</source>
        <translation>Sodium ion</translation>
    </message>
    <message>
        <source>铵根离子</source>
        <translation>Ammonium ion</translation>
    </message>
    <message>
        <source>硝酸根离子</source>
        <translation>Nitrate ion</translation>
    </message>
    <message>
        <source>钙离子</source>
        <translation>Calcium ion</translation>
    </message>
    <message>
        <source>铜离子</source>
        <translation>Copper ion</translation>
    </message>
    <message>
        <source>钾离子</source>
        <translation>Potassium ion</translation>
    </message>
    <message>
        <source>溶解二氧化碳</source>
        <translation>Dissolved CO₂</translation>
    </message>
    <message>
        <source>切换至色度</source>
        <translation>Switch to colour</translation>
    </message>
    <message>
        <source>切换至浊度</source>
        <translation>Switch to turbidity</translation>
    </message>
    <message>
        <source>切换至吸光度</source>
        <translation>Switch to absorbance</translation>
    </message>
    <message>
        <source>切换至透光率</source>
        <translation>Switch to transmittance</translation>
    </message>
    <message>
        <source>传感器设置</source>
        <translation>Sensor settings</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>量程选择</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>灵敏采集:</source>
        <translation>Sensitive mode:</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>小数位数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>（输入传感器当前读数对应的真实值）</source>
        <translation>(enter the true value of the current reading)</translation>
    </message>
    <message>
        <source>校准值</source>
        <translation>True value</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>AD值</source>
        <translation>ADC value</translation>
    </message>
    <message>
        <source>低端值</source>
        <translation>Low value</translation>
    </message>
    <message>
        <source>高端值</source>
        <translation>High value</translation>
    </message>
    <message>
        <source>传感器切换</source>
        <translation>Sensor mode</translation>
    </message>
    <message>
        <source>独占模式:</source>
        <translation>Exclusive mode:</translation>
    </message>
    <message>
        <source>未标定时，环境温度默认为25℃</source>
        <translation>Until calibrated, the ambient temperature is taken as 25 °C</translation>
    </message>
    <message>
        <source>环境温度标定</source>
        <translation>Calibrate ambient temperature</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>校准值与当前值差距过大可能导致校准出错,是否继续标定？？</source>
        <translation>The true value is far from the reading, which may spoil the calibration. Calibrate anyway?</translation>
    </message>
    <message>
        <source>切换至</source>
        <translation>Switch to </translation>
    </message>
    <message>
        <source>量程切换</source>
        <translation>Change range</translation>
    </message>
    <message>
        <source>传感器未报告此离子</source>
        <translation>The sensor did not report this ion</translation>
    </message>
    <message>
        <source>热辐射标定</source>
        <translation>Calibrate thermal radiation</translation>
    </message>
    <message>
        <source>环境温度标定成功，当前温度:%1</source>
        <translation>Ambient temperature calibrated; temperature now: %1</translation>
    </message>
    <message>
        <source>环境温度标定失败</source>
        <translation>Ambient temperature calibration failed</translation>
    </message>
    <message>
        <source>拖车设置面板</source>
        <translation>Cart settings</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>1档</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>2档</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>发射</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>切换命令已发送</source>
        <translation>Switch command sent</translation>
    </message>
    <message>
        <source>即时离线实验</source>
        <translation>Start now</translation>
    </message>
    <message>
        <source>定时离线实验</source>
        <translation>Start later</translation>
    </message>
    <message>
        <source>持续时间:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>采集间隔:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>开始时间要至少大于当前时间5s</source>
        <translation>The start time must be at least 5 s from now</translation>
    </message>
    <message>
        <source>创建离线实验成功</source>
        <translation>Offline experiment created</translation>
    </message>
    <message>
        <source>创建离线实验失败</source>
        <translation>The offline experiment could not be created</translation>
    </message>
    <message>
        <source>传感器设置(%1)</source>
        <translation>Sensor settings: %1</translation>
    </message>
    <message>
        <source>标定</source>
        <comment>the button that takes a point</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>匀速</source>
        <translation>Constant speed</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>滴定</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>离子标定</source>
        <translation>Ion calibration</translation>
    </message>
    <message>
        <source>测量的离子</source>
        <translation>Ion measured</translation>
    </message>
</context>
<context>
    <name>sensorUpdateWidget</name>
    <message>
        <source>当前软件版本</source>
        <translation>Installed version</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>当前是最新版本！</source>
        <translation>This is the latest version.</translation>
    </message>
    <message>
        <source>未设置软件更新服务地址，无法检查更新！</source>
        <translation>No software update service address is set, so updates cannot be checked!</translation>
    </message>
</context>
<context>
    <name>setWidget</name>
    <message>
        <source>字体设置</source>
        <translation>Font settings</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>已连接设备信息</source>
        <translation>Connected loggers</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>This computer</translation>
    </message>
</context>
<context>
    <name>softwareUpdate</name>
    <message>
        <source>升级提示</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>是否下载新版本？</source>
        <translation> download it now?</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don&apos;t remind me again</translation>
    </message>
    <message>
        <source>现在升级</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>下次再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>更新完成,即将重启软件!</source>
        <translation>Update finished. The program will now restart.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级程序无法启动,请手动安装!</source>
        <translation>The installer could not be started. Please install the update by hand.</translation>
    </message>
</context>
<context>
    <name>specialExpUpdate</name>
    <message>
        <source>专用实验更新提示</source>
        <translation>Special experiments update</translation>
    </message>
    <message>
        <source>专用实验存在更新</source>
        <translation>Special experiments have an update</translation>
    </message>
    <message>
        <source>是否更新？</source>
        <translation> update them now?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>specialExperimentList</name>
    <message>
        <source>小学</source>
        <translation>Primary school</translation>
    </message>
    <message>
        <source>初中</source>
        <translation>Junior high school</translation>
    </message>
    <message>
        <source>高中</source>
        <translation>Senior high school</translation>
    </message>
    <message>
        <source>生物</source>
        <translation>Biology</translation>
    </message>
    <message>
        <source>化学</source>
        <translation>Chemistry</translation>
    </message>
    <message>
        <source>物理</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>科学</source>
        <translation>Science</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>一年级</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <source>二年级</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <source>三年级</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <source>四年级</source>
        <translation>Grade 4</translation>
    </message>
    <message>
        <source>五年级</source>
        <translation>Grade 5</translation>
    </message>
    <message>
        <source>六年级</source>
        <translation>Grade 6</translation>
    </message>
    <message>
        <source>七年级</source>
        <translation>Grade 7</translation>
    </message>
    <message>
        <source>八年级</source>
        <translation>Grade 8</translation>
    </message>
    <message>
        <source>九年级</source>
        <translation>Grade 9</translation>
    </message>
    <message>
        <source>高一</source>
        <translation>Grade 10</translation>
    </message>
    <message>
        <source>高二</source>
        <translation>Grade 11</translation>
    </message>
    <message>
        <source>高三</source>
        <translation>Grade 12</translation>
    </message>
    <message>
        <source>初一</source>
        <translation>Grade 7</translation>
    </message>
    <message>
        <source>初二</source>
        <translation>Grade 8</translation>
    </message>
    <message>
        <source>初三</source>
        <translation>Grade 9</translation>
    </message>
</context>
<context>
    <name>storeSetting</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>The setting could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>tabbedRunsExperiment</name>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>200ms</source>
        <translation>200ms</translation>
    </message>
    <message>
        <source>500ms</source>
        <translation>500ms</translation>
    </message>
    <message>
        <source>2min</source>
        <translation>2min</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5min</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10min</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>N/A</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>您正在删除%1，删除后将同步删除%1下的所有数据，数据将无法恢复！请确认是否删除？</source>
        <translation>You are deleting %1. All data of %1 will be deleted with it and cannot be recovered. Delete it?</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>差值</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>切换采集间隔将会清除全部数据、是否切换？</source>
        <translation>Changing the interval clears all data. Change it?</translation>
    </message>
    <message>
        <source>添加实验</source>
        <translation>Add a run</translation>
    </message>
</context>
<context>
    <name>temperatureCurveWindow</name>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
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
        <source>无传感器</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>toolBarWidget</name>
    <message>
        <source>触发条件</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>开始条件</source>
        <translation>Start condition</translation>
    </message>
    <message>
        <source>结束条件</source>
        <translation>Stop condition</translation>
    </message>
    <message>
        <source>连续采集</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>手动采集</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>点数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>采集间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>采集点数</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>twoCartExperiment</name>
    <message>
        <source>%1，已连接</source>
        <translation>%1, connected</translation>
    </message>
    <message>
        <source>%1未连接</source>
        <translation>%1 not connected</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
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
        <source>取值</source>
        <translation>Take values</translation>
    </message>
    <message>
        <source>清屏</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>小车1:</source>
        <translation>Cart 1:</translation>
    </message>
    <message>
        <source>小车2:</source>
        <translation>Cart 2:</translation>
    </message>
    <message>
        <source>实时速度 小车1</source>
        <translation>Live speed cart 1</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>实时速度 小车2</source>
        <translation>Live speed cart 2</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>实时位移 小车1</source>
        <translation>Live displacement cart 1</translation>
    </message>
    <message>
        <source>实时位移 小车2</source>
        <translation>Live displacement cart 2</translation>
    </message>
    <message>
        <source>t(s)</source>
        <translation>t (s)</translation>
    </message>
</context>
<context>
    <name>typedNumbers</name>
    <message>
        <source>“%1”不是可以使用的数值，请重新输入。</source>
        <translation>“%1” is not a number that can be used here: please type it again.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>variableEditWidget</name>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>触发增量</source>
        <translation>Triggered increment</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>同步变量</source>
        <translation>Step with</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>小数位</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>起始值</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>（输入格式：字母+数字 如：P1）</source>
        <translation>(letters and digits, e.g. P1)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请正确输入变量名</source>
        <translation>Please enter a valid variable name</translation>
    </message>
    <message>
        <source>自定义单位</source>
        <translation>Custom unit</translation>
    </message>
</context>
<context>
    <name>variablesNmeView::ItemDelegate</name>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>variablesNmeView::headerViewEx</name>
    <message>
        <source>变量列表</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>变量设置</source>
        <translation>Variable settings</translation>
    </message>
    <message>
        <source>收起变量列表</source>
        <translation>Hide the variable list</translation>
    </message>
    <message>
        <source>展开变量列表</source>
        <translation>Show the variable list</translation>
    </message>
</context>
<context>
    <name>variablesNmeView::variablesNmeListView</name>
    <message>
        <source>变量名</source>
        <translation>Variable name</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>小数位数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>起始值</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Increment</translation>
    </message>
</context>
<context>
    <name>workSpeedPlots</name>
    <message>
        <source>√v(√m/s)</source>
        <translation>√v (√m/s)</translation>
    </message>
</context>
</TS>
