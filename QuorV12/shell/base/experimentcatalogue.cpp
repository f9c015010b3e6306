#include "experimentcatalogue.h"

#include <QCoreApplication>

#include <utility>

namespace {

struct catalogueText
{
    int id;
    const char *text;
};

// In build order.
const catalogueText kTitles[] = {
    {1002, QT_TRANSLATE_NOOP("experimentCatalogue", "研究自由落体运动的规律")},
    {1007, QT_TRANSLATE_NOOP("experimentCatalogue", "探究弹簧弹力与形变量的关系")},
    {1012, QT_TRANSLATE_NOOP("experimentCatalogue", "摩擦力探究")},
    {1013, QT_TRANSLATE_NOOP("experimentCatalogue", "斜面上力的合成与分解")},
    {31002, QT_TRANSLATE_NOOP("experimentCatalogue", "力的合成与分解")},
    {1004, QT_TRANSLATE_NOOP("experimentCatalogue", "探究加速度与力、质量的关系")},
    {1005, QT_TRANSLATE_NOOP("experimentCatalogue", "牛顿第三定律")},
    {1006, QT_TRANSLATE_NOOP("experimentCatalogue", "超重与失重")},
    {2004, QT_TRANSLATE_NOOP("experimentCatalogue", "向心力研究")},
    {31006, QT_TRANSLATE_NOOP("experimentCatalogue", "观察电容器的充、放电现象")},
    {31009, QT_TRANSLATE_NOOP("experimentCatalogue", "测绘小灯泡的伏安特性曲线")},
    {31013, QT_TRANSLATE_NOOP("experimentCatalogue", "研究影响导体电阻的因素")},
    {31014, QT_TRANSLATE_NOOP("experimentCatalogue", "测定电池的电动势和内阻")},
    {31015, QT_TRANSLATE_NOOP("experimentCatalogue", "磁感应强度的测量")},
    {2006, QT_TRANSLATE_NOOP("experimentCatalogue", "验证机械能守恒定律")},
    {31020, QT_TRANSLATE_NOOP("experimentCatalogue", "安培力研究")},
    {33001, QT_TRANSLATE_NOOP("experimentCatalogue", "玻意耳定律")},
    {33002, QT_TRANSLATE_NOOP("experimentCatalogue", "查理定律")},
    {32004, QT_TRANSLATE_NOOP("experimentCatalogue", "探究影响动生电动势的因素（动生）")},
    {32001, QT_TRANSLATE_NOOP("experimentCatalogue", "法拉第电磁感应定律（感生）")},
    {35002, QT_TRANSLATE_NOOP("experimentCatalogue", "动量定理")},
    {35005, QT_TRANSLATE_NOOP("experimentCatalogue", "CCD光强分布")},
    {31003, QT_TRANSLATE_NOOP("experimentCatalogue", "力的合成与分解（力传感器）")},
    {35001, QT_TRANSLATE_NOOP("experimentCatalogue", "探究功与速度变化关系")},
    {31021, QT_TRANSLATE_NOOP("experimentCatalogue", "安培力实验")},
    {35003, QT_TRANSLATE_NOOP("experimentCatalogue", "光电效应")},
    {35006, QT_TRANSLATE_NOOP("experimentCatalogue", "三相发电")},
    {35007, QT_TRANSLATE_NOOP("experimentCatalogue", "单缝衍射与双缝干涉")},
    {35008, QT_TRANSLATE_NOOP("experimentCatalogue", "斜拉桥模型探究")},
    {35009, QT_TRANSLATE_NOOP("experimentCatalogue", "悬索桥模型探究")},
    {10102, QT_TRANSLATE_NOOP("experimentCatalogue", "人体吸入的空气与呼出的气体有什么不同")},
    {10101, QT_TRANSLATE_NOOP("experimentCatalogue", "对蜡烛燃烧的探究")},
    {10103, QT_TRANSLATE_NOOP("experimentCatalogue", "酒精灯火焰温度的探究")},
    {10201, QT_TRANSLATE_NOOP("experimentCatalogue", "测定空气里氧气的含量")},
    {10202, QT_TRANSLATE_NOOP("experimentCatalogue", "分解过氧化氢制氧气的反应中二氧化锰的作用")},
    {10301, QT_TRANSLATE_NOOP("experimentCatalogue", "测量水样的电导率")},
    {10302, QT_TRANSLATE_NOOP("experimentCatalogue", "硬水、软水的鉴别")},
    {10401, QT_TRANSLATE_NOOP("experimentCatalogue", "反应前后物质的质量关系")},
    {10501, QT_TRANSLATE_NOOP("experimentCatalogue", "二氧化碳的溶解性实验")},
    {10502, QT_TRANSLATE_NOOP("experimentCatalogue", "二氧化碳和氢氧化钠的反应")},
    {10503, QT_TRANSLATE_NOOP("experimentCatalogue", "探究二氧化碳的性质")},
    {10601, QT_TRANSLATE_NOOP("experimentCatalogue", "燃烧的条件")},
    {20101, QT_TRANSLATE_NOOP("experimentCatalogue", "金属与酸的反应")},
    {10504, QT_TRANSLATE_NOOP("experimentCatalogue", "二氧化碳的温室效应")},
    {20201, QT_TRANSLATE_NOOP("experimentCatalogue", "溶解时的吸热或放热现象")},
    {20301, QT_TRANSLATE_NOOP("experimentCatalogue", "酸碱中和反应")},
    {20302, QT_TRANSLATE_NOOP("experimentCatalogue", "测量溶液的pH")},
    {20303, QT_TRANSLATE_NOOP("experimentCatalogue", "测量生活中一些物质的pH")},
    {20304, QT_TRANSLATE_NOOP("experimentCatalogue", "模拟酸雨实验")},
    {20401, QT_TRANSLATE_NOOP("experimentCatalogue", "不同盐溶液的酸碱性")},
    {10104, QT_TRANSLATE_NOOP("experimentCatalogue", "非生物因素对鼠妇分布的影响")},
    {10203, QT_TRANSLATE_NOOP("experimentCatalogue", "观察蚯蚓的运动")},
    {10308, QT_TRANSLATE_NOOP("experimentCatalogue", "植物的光合作用")},
    {10309, QT_TRANSLATE_NOOP("experimentCatalogue", "探究光质对光合作用的影响")},
    {10303, QT_TRANSLATE_NOOP("experimentCatalogue", "探究光强对光合作用的影响")},
    {10304, QT_TRANSLATE_NOOP("experimentCatalogue", "探究温度对光合作用的影响")},
    {10305, QT_TRANSLATE_NOOP("experimentCatalogue", "呼吸作用")},
    {10306, QT_TRANSLATE_NOOP("experimentCatalogue", "探究温度对呼吸作用的影响")},
    {10307, QT_TRANSLATE_NOOP("experimentCatalogue", "种子萌发产生热量")},
    {10402, QT_TRANSLATE_NOOP("experimentCatalogue", "绿色植物的蒸腾作用")},
    {20102, QT_TRANSLATE_NOOP("experimentCatalogue", "骨的脱钙")},
    {20208, QT_TRANSLATE_NOOP("experimentCatalogue", "运动对心率的影响")},
    {20202, QT_TRANSLATE_NOOP("experimentCatalogue", "测量肺活量")},
    {20203, QT_TRANSLATE_NOOP("experimentCatalogue", "测量体温")},
    {20204, QT_TRANSLATE_NOOP("experimentCatalogue", "检验教室内外二氧化碳含量")},
    {20205, QT_TRANSLATE_NOOP("experimentCatalogue", "呼吸时气体含量的变化")},
    {20206, QT_TRANSLATE_NOOP("experimentCatalogue", "模拟肺部呼吸")},
    {20207, QT_TRANSLATE_NOOP("experimentCatalogue", "探究蚯蚓的体温与环境温度的关系")},
    {20305, QT_TRANSLATE_NOOP("experimentCatalogue", "渗透作用")},
    {40101, QT_TRANSLATE_NOOP("experimentCatalogue", "生态系统的稳定性（小型生态瓶）")},
    {40102, QT_TRANSLATE_NOOP("experimentCatalogue", "探究酵母菌细胞的呼吸方式")},
    {100101, QT_TRANSLATE_NOOP("experimentCatalogue", "固体的熔化特点")},
    {100102, QT_TRANSLATE_NOOP("experimentCatalogue", "水凝固与冰熔化")},
    {100103, QT_TRANSLATE_NOOP("experimentCatalogue", "观察水的沸腾")},
    {100104, QT_TRANSLATE_NOOP("experimentCatalogue", "沸点与压强的关系")},
    {100105, QT_TRANSLATE_NOOP("experimentCatalogue", "红光外侧热效应")},
    {100106, QT_TRANSLATE_NOOP("experimentCatalogue", "比较物体运动的快慢")},
    {100200, QT_TRANSLATE_NOOP("experimentCatalogue", "比较不同物质的吸热情况")},
    {100201, QT_TRANSLATE_NOOP("experimentCatalogue", "探究弹簧的伸长特性")},
    {100202, QT_TRANSLATE_NOOP("experimentCatalogue", "探究重力的大小跟质量的关系")},
    {100203, QT_TRANSLATE_NOOP("experimentCatalogue", "力的作用是相互的")},
    {100206, QT_TRANSLATE_NOOP("experimentCatalogue", "研究液体内部的压强")},
    {100204, QT_TRANSLATE_NOOP("experimentCatalogue", "研究影响摩擦力大小的因素")},
    {100211, QT_TRANSLATE_NOOP("experimentCatalogue", "测量大气压强")},
    {100208, QT_TRANSLATE_NOOP("experimentCatalogue", "流体压强与流速的关系")},
    {100209, QT_TRANSLATE_NOOP("experimentCatalogue", "阿基米德原理")},
    {100210, QT_TRANSLATE_NOOP("experimentCatalogue", "影响浮力大小的因素")},
    {100304, QT_TRANSLATE_NOOP("experimentCatalogue", "摩擦生热")},
    {100305, QT_TRANSLATE_NOOP("experimentCatalogue", "压缩气体做功")},
    {100306, QT_TRANSLATE_NOOP("experimentCatalogue", "电流与电路")},
    {100312, QT_TRANSLATE_NOOP("experimentCatalogue", "水果电池")},
    {100307, QT_TRANSLATE_NOOP("experimentCatalogue", "串并联电路中电流的规律")},
    {100308, QT_TRANSLATE_NOOP("experimentCatalogue", "串并联电路中电压的规律")},
    {100309, QT_TRANSLATE_NOOP("experimentCatalogue", "探究影响导体电阻大小的因素")},
    {100310, QT_TRANSLATE_NOOP("experimentCatalogue", "电流与电压和电阻的关系")},
    {100311, QT_TRANSLATE_NOOP("experimentCatalogue", "测量定值电阻的阻值")},
    {100402, QT_TRANSLATE_NOOP("experimentCatalogue", "探究感应电流的产生")},
    {100403, QT_TRANSLATE_NOOP("experimentCatalogue", "地磁场发电机")},
    {100404, QT_TRANSLATE_NOOP("experimentCatalogue", "焦耳定律")},
    {100400, QT_TRANSLATE_NOOP("experimentCatalogue", "测量小灯泡的电功率")},
    {4105, QT_TRANSLATE_NOOP("experimentCatalogue", "热水变凉实验")},
    {4106, QT_TRANSLATE_NOOP("experimentCatalogue", "不同液体吸热和散热性能研究")},
    {4107, QT_TRANSLATE_NOOP("experimentCatalogue", "不同颜色物体吸热和散热性能研究")},
    {4108, QT_TRANSLATE_NOOP("experimentCatalogue", "研究水沸腾前后温度的变化")},
    {6202, QT_TRANSLATE_NOOP("experimentCatalogue", "摩擦生热")},
    {5111, QT_TRANSLATE_NOOP("experimentCatalogue", "磁铁不同部位的磁性大小")},
    {5108, QT_TRANSLATE_NOOP("experimentCatalogue", "水果电池")},
    {5109, QT_TRANSLATE_NOOP("experimentCatalogue", "玻璃导电")},
    {6201, QT_TRANSLATE_NOOP("experimentCatalogue", "太阳能电池")},
    {4109, QT_TRANSLATE_NOOP("experimentCatalogue", "不同物质的酸碱性")},
    {4101, QT_TRANSLATE_NOOP("experimentCatalogue", "燃烧前后")},
    {5112, QT_TRANSLATE_NOOP("experimentCatalogue", "测一测自己的心跳")},
    {5116, QT_TRANSLATE_NOOP("experimentCatalogue", "测一测自己的心电图")},
    {5113, QT_TRANSLATE_NOOP("experimentCatalogue", "测肺活量")},
    {4103, QT_TRANSLATE_NOOP("experimentCatalogue", "证明空气中含有二氧化碳")},
    {4104, QT_TRANSLATE_NOOP("experimentCatalogue", "证明空气中含有水蒸气")},
    {5102, QT_TRANSLATE_NOOP("experimentCatalogue", "光合作用")},
    {5103, QT_TRANSLATE_NOOP("experimentCatalogue", "光强的测量")},
    {4201, QT_TRANSLATE_NOOP("experimentCatalogue", "探究拉力/质量大小与小车前进快慢的关系")},
    {4202, QT_TRANSLATE_NOOP("experimentCatalogue", "摆的快慢与什么因素有关")},
    {4206, QT_TRANSLATE_NOOP("experimentCatalogue", "探究影响摩擦力大小的因素")},
    {5201, QT_TRANSLATE_NOOP("experimentCatalogue", "用平衡尺研究杠杆的秘密")},
    {5202, QT_TRANSLATE_NOOP("experimentCatalogue", "研究拉小车的力与斜面坡度大小的关系")},
    {3202, QT_TRANSLATE_NOOP("experimentCatalogue", "气温有多高")},
    {4102, QT_TRANSLATE_NOOP("experimentCatalogue", "探究压缩空气的力量")},
    {3203, QT_TRANSLATE_NOOP("experimentCatalogue", "测量大气压强")},
    {3204, QT_TRANSLATE_NOOP("experimentCatalogue", "测量环境湿度")},
    {3103, QT_TRANSLATE_NOOP("experimentCatalogue", "水中氧含量的测定")},
    {3104, QT_TRANSLATE_NOOP("experimentCatalogue", "测量水体浊度")},
    {3105, QT_TRANSLATE_NOOP("experimentCatalogue", "四季温变实验")},
    {3106, QT_TRANSLATE_NOOP("experimentCatalogue", "凝霜实验")},
    {3201, QT_TRANSLATE_NOOP("experimentCatalogue", "风速的测量")},
    {50001, QT_TRANSLATE_NOOP("experimentCatalogue", "探究平抛运动的特点（电磁定位）")},
    {50002, QT_TRANSLATE_NOOP("experimentCatalogue", "探究斜抛运动的特点（电磁定位）")},
    {50004, QT_TRANSLATE_NOOP("experimentCatalogue", "研究自由落体运动的规律（电磁定位）")},
    {50005, QT_TRANSLATE_NOOP("experimentCatalogue", "用单摆测量重力加速度（电磁定位）")},
    {50006, QT_TRANSLATE_NOOP("experimentCatalogue", "离心运动（电磁定位）")},
    {50007, QT_TRANSLATE_NOOP("experimentCatalogue", "阻尼振动")},
    {50008, QT_TRANSLATE_NOOP("experimentCatalogue", "受迫振动(电磁定位)")},
    {50009, QT_TRANSLATE_NOOP("experimentCatalogue", "匀速圆周运动(电磁定位)")},
    {50010, QT_TRANSLATE_NOOP("experimentCatalogue", "运动的合成与分解(电磁定位)")},
    {50011, QT_TRANSLATE_NOOP("experimentCatalogue", "机械能守恒(电磁定位)")},
    {50012, QT_TRANSLATE_NOOP("experimentCatalogue", "凹凸桥实验(电磁定位)")},
    {60001, QT_TRANSLATE_NOOP("experimentCatalogue", "相对旋转角度测量（转动实验器）")},
    {60002, QT_TRANSLATE_NOOP("experimentCatalogue", "长度、距离测量（转动实验器）")},
    {60003, QT_TRANSLATE_NOOP("experimentCatalogue", "转速的测量（转动实验器）")},
    {60004, QT_TRANSLATE_NOOP("experimentCatalogue", "角速度的测量（转动实验器）")},
    {60005, QT_TRANSLATE_NOOP("experimentCatalogue", "角加速度的测量（转动实验器）")},
    {60006, QT_TRANSLATE_NOOP("experimentCatalogue", "线速度的测量（转动实验器）")},
    {60007, QT_TRANSLATE_NOOP("experimentCatalogue", "验证机械能守恒（转动实验器）")},
    {60008, QT_TRANSLATE_NOOP("experimentCatalogue", "物理摆（转动实验器）")},
    {60009, QT_TRANSLATE_NOOP("experimentCatalogue", "阿特伍德机验证（转动实验器）")},
    {41001, QT_TRANSLATE_NOOP("experimentCatalogue", "化学反应速率的影响因素")},
    {41002, QT_TRANSLATE_NOOP("experimentCatalogue", "化学能转化为电能")},
    {41003, QT_TRANSLATE_NOOP("experimentCatalogue", "测定雨水的pH")},
    {41004, QT_TRANSLATE_NOOP("experimentCatalogue", "化学反应中的热量变化")},
    {41005, QT_TRANSLATE_NOOP("experimentCatalogue", "酸碱中和滴定")},
    {41006, QT_TRANSLATE_NOOP("experimentCatalogue", "钠与水的反应")},
    {41007, QT_TRANSLATE_NOOP("experimentCatalogue", "氨气的性质")},
    {41008, QT_TRANSLATE_NOOP("experimentCatalogue", "铁的吸氧腐蚀")},
    {41009, QT_TRANSLATE_NOOP("experimentCatalogue", "验证次氯酸光照分解产物")},
    {41010, QT_TRANSLATE_NOOP("experimentCatalogue", "探究影响电离平衡的因素")},
    {42001, QT_TRANSLATE_NOOP("experimentCatalogue", "简易电池")},
    {42002, QT_TRANSLATE_NOOP("experimentCatalogue", "比较过氧化氢在不同条件下的分解")},
    {42003, QT_TRANSLATE_NOOP("experimentCatalogue", "模拟生物体维持pH的稳定")},
    {42004, QT_TRANSLATE_NOOP("experimentCatalogue", "探究酶催化的专一性")},
    {42005, QT_TRANSLATE_NOOP("experimentCatalogue", "探究pH对酶活性的影响")},
    {42006, QT_TRANSLATE_NOOP("experimentCatalogue", "酵母菌细胞呼吸的方式")},
    {42007, QT_TRANSLATE_NOOP("experimentCatalogue", "探究光照强度对光合作用强度的影响")},
    {42008, QT_TRANSLATE_NOOP("experimentCatalogue", "探究温度对光合作用强度的影响")},
    {42009, QT_TRANSLATE_NOOP("experimentCatalogue", "探究光质对光合作用强度的影响")},
    {42010, QT_TRANSLATE_NOOP("experimentCatalogue", "血氧的测量")},
    {4011, QT_TRANSLATE_NOOP("experimentCatalogue", "位移与平均速度")},
    {4012, QT_TRANSLATE_NOOP("experimentCatalogue", "平均速度与瞬时速度")},
    {4001, QT_TRANSLATE_NOOP("experimentCatalogue", "直线运动的速度及加速度")},
    {4003, QT_TRANSLATE_NOOP("experimentCatalogue", "匀变速直线运动的研究")},
    {4002, QT_TRANSLATE_NOOP("experimentCatalogue", "探究加速度与力、质量的关系")},
    {4004, QT_TRANSLATE_NOOP("experimentCatalogue", "动能定理")},
    {4006, QT_TRANSLATE_NOOP("experimentCatalogue", "功与速度变化关系(一)")},
    {4007, QT_TRANSLATE_NOOP("experimentCatalogue", "功与速度变化关系(二)")},
    {5004, QT_TRANSLATE_NOOP("experimentCatalogue", "验证圆饼、圆筒的转动能量公式")},
    {5003, QT_TRANSLATE_NOOP("experimentCatalogue", "探究转动能量与质量、转速的关系")},
    {4008, QT_TRANSLATE_NOOP("experimentCatalogue", "动量定理")},
    {4005, QT_TRANSLATE_NOOP("experimentCatalogue", "动量守恒定律")},
    {5002, QT_TRANSLATE_NOOP("experimentCatalogue", "车炮模型")},
    {5001, QT_TRANSLATE_NOOP("experimentCatalogue", "抛接模型")},
    {4010, QT_TRANSLATE_NOOP("experimentCatalogue", "电磁阻尼")},
    {4009, QT_TRANSLATE_NOOP("experimentCatalogue", "受迫振动与共振")},
    {5005, QT_TRANSLATE_NOOP("experimentCatalogue", "探究推力和风速的关系")},
    {5006, QT_TRANSLATE_NOOP("experimentCatalogue", "探究车速对风扇推力的影响")},
};

// The teaching paragraphs of the remaining experiments, and the apparatus
// numbers that the dynamics-cart experiments show here (their only entries:
// a cart window shows it under its title, and no cart has a conclusion), are
// supplied with the maker's catalogue; only these are part of the program so far.
const catalogueText kPurposes[] = {
    {1002, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "让光栅从光电门上方由静止自由下落，用光电门测出光栅在相邻各段的速度及对应的时刻，"
                             "作出v-t图像，判断自由落体运动是否为匀加速直线运动，并由图线的斜率求出重力加速度g。")},
    {1004, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "本实验主要探究加速度a与拉力f和质量m的关系，即牛二F=ma。采用的实验器材是气垫导轨和光电门传感器。"
                             "分别通过改变拉力钩码的个数（f的大小）和小车配重块（m的大小），通过光电门传感器测量出小车的加速度a，"
                             "然后分析判断其关系。")},
    {31015, QT_TRANSLATE_NOOP("experimentCatalogue", "研究通电螺线管内部磁场。")},
    {100208, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "让空气流过粗细不同的管道，用压强传感器同时测量管中几处的压强，比较流速大的细处和流速小的粗处"
                               "压强的大小，探究流体压强与流速的关系。")},
    {100209, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用一个力传感器测出物体浸入液体前后的示数，求出物体受到的浮力；用另一个力传感器测出溢出的液体"
                               "所受的重力，比较二者的大小，验证阿基米德原理。")},
    {100304, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用温度传感器测量被摩擦物体的温度变化，认识做功可以改变物体的内能。")},
    {100305, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用温度传感器测量迅速压缩筒内空气时空气温度的变化，认识外界对气体做功可以使气体的内能增加。")},
    {5116, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用心电传感器记录自己心脏跳动时产生的微弱电信号，观察心电图的波形，"
                             "并从波形中数出一段时间内心脏跳动的次数。")},
    {4011, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用位移传感器记录小车沿轨道运动时位置随时间的变化，作出x-t图像。在图线上选取一段，读出这段时间内"
                             "的位移Δx和所用时间Δt，由v=Δx/Δt求出平均速度；再把这段时间分成若干相等的小段，比较各小段的平均"
                             "速度，理解平均速度的意义。")},
    {4012, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用位移传感器记录小车运动的x-t图像，在图线上选取一点，由它前后相邻两个采样点求出该点的瞬时速度；"
                             "再以该点附近逐渐缩短的时间段求平均速度，比较这些平均速度与瞬时速度，认识瞬时速度是时间间隔"
                             "趋近于零时平均速度的极限。")},

};

const catalogueText kConclusions[] = {
    {1002, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "光栅上等距地排列着不透光的条纹，相邻两条纹前沿的间距为d（1.6 cm或2.0 cm）。光栅下落时，"
                             "每一条纹的前沿挡住光电门，数据采集器记下这一时刻。相邻两次挡光的时间间隔为Δt，v=d/Δt是光栅"
                             "在这段时间内的平均速度；在匀变速直线运动中，它等于这段时间中间时刻的瞬时速度。把各段的速度"
                             "描在v-t图上，各点几乎在同一条直线上，说明自由落体运动是匀加速直线运动，直线的斜率就是重力"
                             "加速度g，约为9.8 m/s²。")},
    {1004, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "小车质量一定时，加速度与拉力成正比，a-F图像是一条过原点的直线；拉力一定时，加速度与小车质量"
                             "成反比，a-1/M图像是一条过原点的直线。即a=F/M，这就是牛顿第二定律。实验中用小桶的重力mg"
                             "代替绳的拉力，只有小桶质量远小于小车质量时才近似成立；摩擦力没有平衡好时，图线不过原点。")},
    {1005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "两个物体之间的作用力和反作用力总是大小相等，方向相反，作用在一条直线上。")},
    {100208, QT_TRANSLATE_NOOP("experimentCatalogue", "在流体中流速越大的地方，压强越小。")},
    {100209, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "浸在液体中的物体受到竖直向上的浮力，浮力的大小等于它排开的液体所受的重力，即F浮＝G排。"
                               "物体浸入液体的体积越大，排开的液体越多，受到的浮力也越大。")},
    {100304, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "摩擦时克服摩擦力做功，机械能转化为内能，物体的内能增加，温度升高。摩擦得越快、越用力，"
                               "相同时间内做的功越多，温度升高得越快。停止摩擦后，物体向周围散热，温度又逐渐降低。")},
    {100305, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "迅速压下活塞时，活塞对筒内空气做功，空气的内能增加，温度升高；压缩越快，温度升高得越明显。"
                               "停止压缩后，空气向周围散热，温度又逐渐降低。这说明做功可以改变物体的内能。")},
    {5116, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "心脏每跳动一次，心电图上就出现一组形状相同的波形，其中最高的尖峰最容易辨认。"
                             "这组波形有规律地重复出现，说明心脏在有节奏地跳动。数出一分钟内尖峰的个数，"
                             "就是每分钟心跳的次数：安静时一般为每分钟70到110次，运动后会变快。")},
    {4011, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "平均速度等于物体的位移与发生这段位移所用时间的比值，即v=Δx/Δt，它粗略地描述物体在这段时间内"
                             "运动的快慢和方向，等于x-t图像上两点连线的斜率。拖车拉着小车匀速运动时，x-t图像是一条倾斜的"
                             "直线，各小段的平均速度都相等，也等于整段的平均速度；小车做变速运动时，各小段的平均速度各不"
                             "相同，所取的时间越短，平均速度越能细致地反映小车在各时刻运动的快慢。")},
    {4012, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "时间间隔Δt取得越短，这段时间内的平均速度v=Δx/Δt就越接近Δt内某一时刻的瞬时速度；Δt趋近于零"
                             "时，平均速度的极限就是该时刻的瞬时速度，它等于x-t图像在该点切线的斜率。小车匀速运动时，各段的"
                             "平均速度与瞬时速度都相等；小车加速运动时，点数越少，平均速度越接近所取点的瞬时速度。")},

};

const catalogueText kConclusionHeadings[] = {
    {31020, QT_TRANSLATE_NOOP("experimentCatalogue", "左手定则")},
    {1002, QT_TRANSLATE_NOOP("experimentCatalogue", "实验器测量原理")},
};

const char *const kUnits[] = {
    QT_TRANSLATE_NOOP("experimentCatalogue", "自定义"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "A"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "BPM"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "c"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "cm"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "c/min"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "dB"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "g"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "kg"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "kPa"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "L/s"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "Lux"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "m"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "mg/L"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "mm"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "mmHg"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "ms"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "mv"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "m/s"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "mA"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "nC"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "N"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "NTU"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "ppm"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "rad/s"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "uT"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "ug/m3"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "V"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "W/m2"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "μA"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "μm"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "μs"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "μV"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "°"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "%"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "°C"),
    QT_TRANSLATE_NOOP("experimentCatalogue", "Ω"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate("experimentCatalogue", text);
}

template<std::size_t N>
QMap<int, QString> buildTable(const catalogueText (&texts)[N])
{
    QMap<int, QString> table;
    for (const catalogueText &entry : texts)
        table.insert(entry.id, translated(entry.text));
    return table;
}

struct catalogue
{
    QMap<int, QString> titles;
    QMap<int, QString> purposes;
    QMap<int, QString> conclusions;
    QMap<int, QString> conclusionHeadings;
    QStringList units;
    bool ready = false;
};

catalogue &theCatalogue()
{
    static catalogue instance;
    return instance;
}

} // namespace

void buildExperimentCatalogue()
{
    catalogue &c = theCatalogue();
    c.titles = buildTable(kTitles);
    c.purposes = buildTable(kPurposes);
    c.conclusions = buildTable(kConclusions);
    c.conclusionHeadings = buildTable(kConclusionHeadings);
    c.units.clear();
    for (const char *unit : kUnits)
        c.units.append(translated(unit));
    c.ready = true;
}

bool experimentCatalogueReady()
{
    return theCatalogue().ready;
}

const QMap<int, QString> &experimentTitles()
{
    return theCatalogue().titles;
}

const QMap<int, QString> &experimentPurposes()
{
    return theCatalogue().purposes;
}

const QMap<int, QString> &experimentConclusions()
{
    return theCatalogue().conclusions;
}

const QMap<int, QString> &experimentConclusionHeadings()
{
    return theCatalogue().conclusionHeadings;
}

QStringList &customVariableUnits()
{
    return theCatalogue().units;
}

QString experimentConclusionHeading(int id)
{
    QString heading = translated(QT_TRANSLATE_NOOP("experimentCatalogue", "实验结论")) + QLatin1Char(':');
    const auto addition = theCatalogue().conclusionHeadings.constFind(id);
    if (addition != theCatalogue().conclusionHeadings.constEnd())
        heading += *addition + QLatin1Char(':');
    return heading;
}
