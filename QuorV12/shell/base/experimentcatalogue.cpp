/*
 * Holds the experiments' titles, purposes, conclusions and heading additions, keyed by experiment
 * id, and the list of units, in the language current when they were built. The constant arrays
 * keep the Chinese source texts; buildExperimentCatalogue() sends each through translated() and
 * stores the results in one static catalogue. The accessors hand out references into that
 * catalogue and never build it themselves, so they give empty containers until the build has run.
 * Translators must be installed before the build, and a change of language needs another one.
 * experimentConclusionHeading() is the exception that also translates at the time of the call.
 */
#include "experimentcatalogue.h"

#include <QCoreApplication>

#include <utility>

namespace {

// One row of a source table: an experiment id and its untranslated text. The row is a plain
// aggregate, so the tables are constant arrays of braces that need no QString and no translator
// while globals are initialised. The order of rows carries no meaning after the build, because the
// rows go into a QMap, which sorts by id: 1007 stands second in kTitles, yet 1004, 1005 and 1006
// come before it in the map.
struct catalogueText
{
    // The key that joins the tables: each id in kPurposes, kConclusions and kConclusionHeadings
    // also has a row in kTitles. The id has to be unique within one table, since a second row with
    // the same id would replace the first during the build without any notice. The same id in
    // different tables is intended, as 1002 shows, which stands in all four.
    int id;
    // Points at a string literal, which lives as long as the program, so nothing owns or frees it.
    // The text doubles as the key of its translation: changing one character, even punctuation,
    // detaches it from existing translations, and the Chinese source is shown until they are
    // updated. Texts need not be unique. 摩擦生热 is the title of both 100304 and 6202, so an
    // experiment must be found by its id and not by its title; both rows also share one
    // translation, because context and source text are the same.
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
    {1005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "把两个力传感器的挂钩互相钩住，用手拉住它们向相反方向拉动，两个传感器同时测出相互作用的两个力。"
                             "在F-t图像上比较这两个力在同一时刻的大小和方向，探究作用力与反作用力的关系。")},
    {1006, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "把重物挂在力传感器下，和加速度传感器一起放在升降的电梯里或用手托着上下运动，同时记录拉力和"
                             "加速度随时间的变化。以静止时的拉力（物体的重力）为基准线，观察物体加速上升、减速上升、加速下降"
                             "和减速下降时拉力比重力大还是小，认识超重和失重现象。")},
    {1012, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用力传感器沿水平方向拉放在木板上的小车，记录拉力随时间的变化：小车刚要滑动前拉力的最大值就是"
                             "最大静摩擦力，小车匀速滑动时拉力的平均值就是滑动摩擦力。再分别改变小车的质量、摩擦面和接触"
                             "面积，测出各种情况下的滑动摩擦力，探究滑动摩擦力与压力、接触面和接触面积的关系，并求出动摩擦"
                             "因数。")},
    {1013, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "把小球放在倾角可调的斜面上，用角度传感器测出斜面的倾角，用两个力传感器分别测出沿斜面方向和"
                             "垂直斜面方向作用在小球上的力，用平行四边形定则求出两力的合力并与小球的重力比较；再把重力"
                             "沿斜面和垂直斜面两个方向分解，把求出的分力与测得的力比较。")},
    {2004, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "让重物随转臂在水平面内做匀速圆周运动，用力传感器测出它所需的向心力F，用角速度传感器测出转动的"
                             "角速度ω。保持质量m和半径r不变，改变ω，作出F-ω和F-ω²图像；再分别改变r和m，在同一角速度下"
                             "读出F，作出F-r和F-M图像，探究向心力的大小与质量、半径和角速度的关系。")},
    {31002, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用两根细绳把重物悬挂在一个结点上，两个力传感器测出两绳的拉力，两个角度传感器测出两绳与竖直方向"
                              "的夹角，用平行四边形定则求出两个拉力的合力并与重力比较；再把重力沿两绳方向分解，把求出的分力"
                              "与测得的拉力比较。")},
    {31003, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用两根细绳把重物悬挂在一个结点上，两个力传感器测出两绳的拉力，量出两绳与竖直方向的夹角并输入，"
                              "用平行四边形定则求出两个拉力的合力并与重力比较；再把重力沿两绳方向分解，把求出的分力与测得的"
                              "拉力比较。")},
    {4006, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用细绳通过滑轮拉动小车，使它从静止开始在平衡了摩擦力的导轨上运动，力传感器测出拉力F，"
                             "位移和速度传感器测出小车的位移x和速度v。拉力做的功W=Fx，作出W与v、√v、v²、v³的关系图像，"
                             "探究功与速度变化的关系：可以改变拉力，让小车运动到同一位置，也可以在一次运动中取不同的位置。")},
    {4007, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "让小车从静止开始，依次获得1份、2份……5份相同的功，然后在平衡了摩擦力的导轨上运动，"
                             "用小车的位移和速度传感器测出它运动到0.5 m处的速度v。作出W与v、√v、v²、v³的关系图像，"
                             "找出其中过原点的直线，探究功与速度变化的关系。")},
    {31006, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用电压传感器和电流传感器同时记录电容器充电时两端的电压和电路中的电流随时间的变化，"
                              "由I-t图线下的面积求出电容器所带的电荷量Q，由C=Q/U求出电容，并作U-Q图像，"
                              "研究电容器的电荷量与电压的关系。")},
    {31013, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用电压传感器和电流传感器测量导体两端的电压和通过导体的电流，由R=U/I求出电阻；分别改变"
                              "导体的长度、横截面积和材料，研究导体的电阻与这些因素的关系，并测出材料的电阻率。")},
    {31020, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用磁传感器测出磁场中与导线垂直的磁感应强度分量B⊥，用电流传感器测出通过线圈的电流I，用力传感器"
                              "测出线圈受到的安培力F。分别改变电流I、导线的有效长度L和导线与磁场的夹角θ，研究安培力与它们的"
                              "关系，再用F=nBILsinθ算出安培力，与测得的力比较。")},
    {35009, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "悬索桥的桥面通过吊索挂在主缆上，主缆跨过索塔，把桥面的重力传给桥墩。用四个力传感器分别测出"
                              "四个桥墩受到的力，改变索塔的高度，研究桥墩受力与索塔高度的关系；再把力传感器装在桥面的四个"
                              "位置，移动桥面上的负载，研究桥面各处受力与负载位置的关系。")},
    {35008, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "斜拉桥的桥面可以绕桥墩处的支点转动，由斜拉索拉住。用力传感器测出斜拉索的拉力F，分别改变负载在"
                              "桥面上的位置和斜拉索在桥面上的固定位置，研究拉力与它们的关系；再量出各力的力臂，比较桥面自重"
                              "和负载对支点的力矩之和与斜拉索拉力的力矩，探究力矩平衡的条件。")},
    {31015, QT_TRANSLATE_NOOP("experimentCatalogue", "研究通电螺线管内部磁场。")},
    {32001, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用磁传感器测量穿过线圈的磁感应强度B的变化，同时用电压传感器测量线圈中产生的感应电动势E，"
                              "求出磁感应强度的变化率K=ΔB/Δt，研究感应电动势与磁通量变化率的关系。")},
    {35002, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "让已知质量和直径的小球穿过光电门撞向力传感器后弹回，再次穿过光电门。由小球两次挡光的时间"
                              "求出碰撞前后的速度v₁、v₂，算出动量的变化Δp=mv₂-mv₁；力传感器记录碰撞过程中力随时间的变化，"
                              "F-t图线与时间轴围成的面积就是小球受到的冲量I。比较I与Δp，验证动量定理。")},
    {35003, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用不同颜色、不同强弱的光照射光电管，改变加在光电管两端的电压，用电压传感器和微电流传感器"
                              "同时测出电压和光电流，作出各种光照条件下的伏安特性曲线，比较饱和光电流和遏止电压，"
                              "研究光电效应的规律。")},
    {35006, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用三个电压传感器同时测量三相发电机三个线圈的输出电压，以毫秒级的采集间隔记录三相电压随时间"
                              "变化的图像，观察三相交流电的特点，并在图像上选取整数个周期，求出每一相电压的有效值。")},
    {35007, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "在光具座上用激光照射单缝或双缝，光强传感器沿光屏移动，同时用位移传感器测出它的位置，记录光强"
                              "随位置变化的图像，观察单缝衍射和双缝干涉条纹的特点；在图像上选取n个条纹间的距离a，由条纹间距"
                              "Δx=a/(n-1)和λ=dΔx/L求出光的波长。")},
    {100208, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "让空气流过粗细不同的管道，用压强传感器同时测量管中几处的压强，比较流速大的细处和流速小的粗处"
                               "压强的大小，探究流体压强与流速的关系。")},
    {100209, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用一个力传感器测出物体浸入液体前后的示数，求出物体受到的浮力；用另一个力传感器测出溢出的液体"
                               "所受的重力，比较二者的大小，验证阿基米德原理。")},
    {10203, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "把蚯蚓放在粗糙和光滑等不同的表面上，用两个光电门测出蚯蚓爬过一段已知长度所用的时间，"
                              "算出它爬行的速度，每种表面测三次求平均速度，观察蚯蚓的运动，比较它在不同表面上爬行的快慢。")},
    {20101, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "把大小相同的镁、锌、铁、铜分别放入等量、同浓度的稀酸中，用压强传感器测出密闭容器内气体压强"
                              "随时间的变化，比较几种金属与酸反应的快慢，认识金属的活动性顺序。")},
    {20301, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用滴定管向稀盐酸中逐滴加入氢氧化钠溶液，用滴数传感器数出滴入的滴数，同时用pH传感器测量"
                              "溶液的pH，画出pH随加入碱溶液体积变化的曲线，认识酸和碱的中和反应。")},
    {100204, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用力传感器水平匀速拉动木块，测出木块受到的滑动摩擦力；分别改变木块对接触面的压力和"
                               "接触面的粗糙程度，每种条件测三次取平均值，探究滑动摩擦力的大小与哪些因素有关。")},
    {100304, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用温度传感器测量被摩擦物体的温度变化，认识做功可以改变物体的内能。")},
    {100305, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "用温度传感器测量迅速压缩筒内空气时空气温度的变化，认识外界对气体做功可以使气体的内能增加。")},
    {4206, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用力传感器拉着小车在不同的表面上慢慢地、匀速地前进，测出小车受到的摩擦力；改变小车的"
                             "重量和摩擦面，每种情况测三次，比较摩擦力的大小，探究摩擦力的大小与什么有关。")},
    {5116, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用心电传感器记录自己心脏跳动时产生的微弱电信号，观察心电图的波形，"
                             "并从波形中数出一段时间内心脏跳动的次数。")},
    {60001, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器测量转盘转过的角度，在刻度盘上观察转盘的位置，并数出转盘转过的整圈数。")},
    {60002, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器测量转盘转过的角度，由转动半径算出转盘上一点经过的弧长，学习用转动测量长度和距离的方法。")},
    {60003, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器测量从动轮的转速，由转速比求出主动轮的转速，认识转速的意义和轮传动中两轮转速的关系。")},
    {60004, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器测量转盘的角速度，观察角速度随时间的变化，认识匀速转动和变速转动。")},
    {60005, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器测量转盘的角速度，由相邻两次角速度之差求出角加速度，观察角加速度随时间的变化，"
                              "认识匀速转动和匀加速转动。")},
    {60006, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器测量转盘的角速度，由转动半径算出转盘上一点的线速度，认识线速度与角速度、半径的关系。")},
    {60007, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "把摆挂在转动传感器上，测量摆动时摆球的动能、重力势能和机械能，验证只有重力做功时机械能守恒。")},
    {60008, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用转动传感器记录摆的摆角随时间的变化，从选定的一段曲线求出摆动周期，再由摆长算出重力加速度。")},
    {60009, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用跨过转动实验器滑轮的细绳连接两个质量不同的砝码，由滑轮的转动测出砝码的加速度，与理论值比较，"
                              "并由加速度求出重力加速度。")},
    {4005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "在水平导轨上让运动的小车1去碰静止的小车2，用两辆小车各自的位移和速度传感器测出碰撞前后"
                             "两车的速度，由两车的质量算出碰撞前后的总动量，验证动量守恒定律，并比较碰撞前后的总动能。")},
    {5001, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "小车1上装有发射器和炮弹，发射器把炮弹从小车1抛向小车2，小车2把它接住。用两辆小车的速度"
                             "传感器测出抛出前后两车的速度，由小车和炮弹的质量算出抛出前后系统的总动量和总动能，"
                             "验证动量守恒定律。")},
    {5002, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "小车上装有发射器和炮弹，像炮车一样。小车运动时发射器把炮弹向前射出，小车受到反冲，速度发生变化。"
                             "用速度传感器测出发射前后小车的速度，由发射器的能量算出炮弹射出后的速度，比较发射前后小车和"
                             "炮弹的总动量，验证动量守恒定律。")},
    {4011, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用位移传感器记录小车沿轨道运动时位置随时间的变化，作出x-t图像。在图线上选取一段，读出这段时间内"
                             "的位移Δx和所用时间Δt，由v=Δx/Δt求出平均速度；再把这段时间分成若干相等的小段，比较各小段的平均"
                             "速度，理解平均速度的意义。")},
    {4012, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "用位移传感器记录小车运动的x-t图像，在图线上选取一点，由它前后相邻两个采样点求出该点的瞬时速度；"
                             "再以该点附近逐渐缩短的时间段求平均速度，比较这些平均速度与瞬时速度，认识瞬时速度是时间间隔"
                             "趋近于零时平均速度的极限。")},
    {5005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "小车上装有风扇，把小车挡在力传感器上不让它运动，风扇吹风时力传感器测出风扇对小车的推力F。"
                             "改变风扇的功率，记下每次的风速v，测出几组推力F和风速v，算出√v、v²和v³，分别作出F-√v、F-v、"
                             "F-v²和F-v³图像，看哪一个图像是过原点的直线，探究推力与风速的关系。")},
    {5006, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "小车上装有风扇，风扇推动小车在轨道上加速运动。先关闭风扇，推一下小车让它滑行，由v-t图像求出"
                             "摩擦加速度af和摩擦力f；再用不同的风速推动小车，在速度曲线上选取一段，测出小车的平均速度V̅和"
                             "加速度a，算出风扇的推力F合+f，作出推力与风相对小车的速度的平方(v风−V̅)²的关系图像，探究车速"
                             "对风扇推力的影响。")},

    {41001, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "在密闭容器中进行产生气体的反应，用压强传感器记录容器内气体压强随时间的变化：分别改变反应物"
                              "的浓度、反应的温度和是否加入催化剂，比较各条曲线上升的快慢，探究浓度、温度和催化剂对化学"
                              "反应速率的影响。")},
    {41005, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用滴定管向一定体积的盐酸中逐滴加入已知浓度的氢氧化钠溶液，用滴数传感器数出滴入的滴数并换算"
                              "成加入碱液的体积，同时用pH传感器和温度传感器测量溶液的pH和温度，画出pH随加入碱液体积变化的"
                              "滴定曲线，找出滴定终点，认识酸碱中和滴定的原理。")},
    {41010, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "用pH传感器测量溶液的pH随时间的变化：比较同浓度醋酸和盐酸的pH，加热醋酸溶液，再向醋酸溶液"
                              "中加入醋酸铵固体，观察pH的变化，探究浓度、温度和同离子效应对弱电解质电离平衡的影响。")},
    {42005, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "过氧化氢酶能催化过氧化氢分解产生氧气。在密闭的锥形瓶中加入过氧化氢溶液和用不同pH缓冲液处理"
                              "过的肝脏研磨液，用压强传感器记录瓶内气体压强随时间的变化，每个pH条件记录一条曲线；比较各条"
                              "曲线上升的快慢和一段时间内压强的增加量，探究pH对酶活性的影响。")},
};

// Holds the same ids as kPurposes, in a slightly different order, so at present an experiment has
// both paragraphs or neither. Nothing enforces this; a new row in one table calls for a decision
// about the other. The adjacent literals of a row are joined by the compiler into a single string
// with no space or line break between them, and that joined string is what gets looked up. Moving
// the split between two literals therefore changes nothing, while dropping a quoted piece changes
// the translation key as well as the text.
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
    {1012, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "开始拉动时拉力逐渐增大，小车仍然静止，静摩擦力随拉力一起增大；拉力达到最大静摩擦力Fmax时小车"
                             "开始滑动，随后拉力略有下降，稳定在滑动摩擦力F附近，最大静摩擦力略大于滑动摩擦力。小车在水平面上"
                             "时，压力Fn等于它的重力mg。F-Fn图像是一条过原点的直线，说明滑动摩擦力与压力成正比，F=μFn，"
                             "直线的斜率就是动摩擦因数μ。μ与接触面的材料和粗糙程度有关，接触面越粗糙，μ越大；压力和接触面"
                             "相同时，滑动摩擦力与接触面积的大小无关。")},
    {4006, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "拉力对小车做的功W与小车获得的速度的平方成正比，W-v²图像是一条直线，其斜率等于小车质量的"
                             "一半，即W=½mv²，这就是动能定理。W-v、W-√v和W-v³图像都是曲线。小车开始运动的最初一小段"
                             "位移没有被记录，拉力在这段位移上做的功没有计入，所以图线略微偏离原点。")},
    {4007, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "W-v图像是一条向上弯曲的曲线，W-√v图像弯曲得更厉害，W-v³图像则向下弯曲；只有W-v²图像"
                             "是一条过原点的直线，说明对小车做的功与小车获得的速度的平方成正比，即W∝v²。这正是动能"
                             "定理W=½mv²：直线的斜率等于小车质量的一半除以每份功的大小。摩擦力没有平衡好时，"
                             "一部分功用于克服摩擦，图线就不过原点。")},
    {1005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "两个物体之间的作用力和反作用力总是大小相等，方向相反，作用在一条直线上。")},
    {1006, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "物体的加速度向上时（加速上升或减速下降），拉力大于重力，F=m(g+a)，这是超重；加速度向下时"
                             "（减速上升或加速下降），拉力小于重力，F=m(g-a)，这是失重；加速度等于g时拉力为零，物体完全"
                             "失重。超重和失重时物体受到的重力并没有变化，变化的只是它对悬挂物的拉力或对支持物的压力。")},
    {1013, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "小球静止在斜面上时，沿斜面的拉力F1与垂直斜面的支持力F2互相垂直，它们的合力F与小球的重力G"
                             "大小相等、方向相反，说明力的合成遵循平行四边形定则。把重力沿斜面和垂直斜面分解，得到"
                             "F1=G·sinθ、F2=G·cosθ（θ为斜面倾角），与测得的力基本相等。倾角越大，沿斜面的分力越大，"
                             "压向斜面的分力越小。")},
    {2004, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "质量和半径一定时，F-ω图像是一条过原点的抛物线，F-ω²图像是一条过原点的直线，向心力与角速度的"
                             "平方成正比；角速度和质量一定时，向心力与半径成正比；角速度和半径一定时，向心力与质量成正比。"
                             "即F=mω²r，F-ω²直线的斜率等于mr。")},
    {31002, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "结点静止时，两绳拉力F1、F2的合力与重物的重力G大小相等、方向相反。以F1、F2为邻边作平行四边形，"
                              "其对角线就是合力F，F≈G，说明力的合成遵循平行四边形定则。反过来，把G沿两绳方向分解，"
                              "由正弦定理得F1=G·sinβ/sin(α+β)、F2=G·sinα/sin(α+β)（α、β为两绳与竖直方向的夹角），"
                              "与测得的拉力基本相等。两绳夹角越大，同样的重物需要的拉力越大。")},
    {31003, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "结点静止时，两绳拉力F1、F2的合力与重物的重力G大小相等、方向相反。以F1、F2为邻边作平行四边形，"
                              "其对角线就是合力F，F≈G，说明力的合成遵循平行四边形定则。反过来，把G沿两绳方向分解，"
                              "由正弦定理得F1=G·sinβ/sin(α+β)、F2=G·sinα/sin(α+β)（α、β为两绳与竖直方向的夹角），"
                              "与测得的拉力基本相等。角度量得越准，两者符合得越好。")},
    {31006, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "充电时，电路中的电流从最大值逐渐减小到零，电容器两端的电压逐渐增大到电源电压；放电时电流"
                              "方向相反，电压逐渐减小到零。I-t图线与时间轴围成的面积等于电容器充入或放出的电荷量。同一个"
                              "电容器所带的电荷量Q与两端的电压U成正比，U-Q图像是一条过原点的直线，比值Q/U是一个定值，"
                              "就是电容器的电容C。电容由电容器本身决定，与Q和U无关。")},
    {31013, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "材料和横截面积相同时，导体的电阻与长度成正比，R-L图像是一条过原点的直线；材料和长度相同时，"
                              "电阻与横截面积成反比，R-1/S图像是一条过原点的直线。即R=ρL/S，比例系数ρ叫做材料的电阻率，"
                              "由材料本身决定，还随温度变化；不同材料的电阻率不同，镍铬丝的电阻率比铜丝大得多。")},
    {31020, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "通电导线在磁场中受到安培力。导线与磁场垂直时，安培力F=nBIL，与电流I、导线的有效长度L和线圈"
                              "匝数n成正比，F-I、F-L图像都是过原点的直线；导线与磁场成θ角时，F=nBILsinθ，导线与磁场平行时"
                              "不受安培力。安培力的方向用左手定则判断：伸开左手，让磁感线垂直穿入掌心，四指指向电流方向，"
                              "拇指所指的方向就是安培力的方向。")},
    {35009, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "主缆对索塔顶的拉力沿主缆方向，可以分解为竖直向下的分力和水平分力。负载一定时，索塔越高，"
                              "主缆越陡，水平拉力越小，同样的竖直分力所需的主缆拉力越小。负载移向某个位置时，离它越近的"
                              "吊索和桥墩分担的力越大，离它越远的越小，各处受力之和始终等于桥面和负载的总重力。")},
    {35008, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "桥面静止时，对支点的顺时针力矩之和等于逆时针力矩之和：桥面自重和负载的力矩之和等于斜拉索拉力的"
                              "力矩，即Gl₁+mgl₂=Fl₃，力矩等于力与力臂的乘积。负载离支点越远，它的力矩越大，斜拉索的拉力越大，"
                              "拉力随负载位置近似线性增大；斜拉索固定点离支点越远，拉力的力臂越大，所需的拉力越小。")},
    {31015, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "通电螺线管内部中间一段的磁场近似为匀强磁场，磁感应强度大小相等，方向沿轴线；越靠近管口磁场"
                              "越弱，管口处约为中间的一半。电流越大、单位长度上的匝数越多，内部的磁场越强。改变电流方向，"
                              "磁场方向也随之反向。")},
    {32001, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "穿过线圈的磁通量发生变化时，线圈中产生感应电动势。线圈的面积和匝数一定时，磁通量的变化率与"
                              "磁感应强度的变化率成正比；感应电动势E与变化率K成正比，E-K图像是一条过原点的直线，这就是"
                              "法拉第电磁感应定律E=nΔΦ/Δt。磁场增强和减弱时，感应电动势的方向相反。")},
    {35002, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "取碰撞前小球运动的方向为负方向，碰撞后小球的速度方向与碰撞前相反，动量的变化量"
                              "Δp=mv₂-mv₁的大小等于m(|v₁|+|v₂|)。F-t图线下的面积，即碰撞过程中小球所受的冲量I，"
                              "在误差允许的范围内与Δp相等：物体所受合力的冲量等于它动量的变化量，这就是动量定理。"
                              "碰撞时间越短，同样的动量变化对应的冲击力越大。")},
    {35003, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "光照射光电管时产生光电流。正向电压增大时，光电流增大并趋于饱和；同种颜色的光越强，"
                              "饱和光电流越大，单位时间内逸出的光电子越多。加反向电压时光电流减小，电压达到遏止电压Uc时"
                              "光电流为零；对同一光电管，遏止电压只与光的频率有关，与光的强弱无关，频率越高（如蓝光比红光），遏止电压"
                              "越大，光电子的最大初动能eUc=hν-W₀越大。")},
    {35006, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "三相发电机的三个线圈在磁场中匀速转动，产生三个频率相同、最大值相等的正弦式交变电压，它们的"
                              "相位依次相差120°，即依次落后三分之一个周期；任一时刻三相电压之和近似为零。每一相电压的有效值"
                              "等于最大值的1/√2，即U=Um/√2，取整数个周期求出的有效值与由最大值算出的数值基本相等。")},
    {35007, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "双缝干涉条纹是等间距、明暗相间的条纹，相邻亮条纹的间距Δx=Lλ/d，与缝到光屏的距离L成正比，"
                              "与双缝的间距d成反比。单缝衍射的中央亮条纹最宽、最亮，约为两侧亮条纹宽度的两倍，两侧条纹的"
                              "亮度很快减弱；缝越窄、L越大，条纹越宽，两侧条纹的间距约为Lλ/d（d为缝宽）。由条纹间距求出的"
                              "激光波长与它的标称值基本相符，红光的波长约为600～700 nm。")},
    {100208, QT_TRANSLATE_NOOP("experimentCatalogue", "在流体中流速越大的地方，压强越小。")},
    {100209, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "浸在液体中的物体受到竖直向上的浮力，浮力的大小等于它排开的液体所受的重力，即F浮＝G排。"
                               "物体浸入液体的体积越大，排开的液体越多，受到的浮力也越大。")},
    {10203, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "蚯蚓没有骨骼，靠肌肉的收缩和舒张交替进行，配合体表的刚毛固定身体，一伸一缩地蠕动前进。"
                              "在粗糙的表面上刚毛容易抓住表面，蚯蚓爬得较快；在光滑的表面上刚毛难以固定身体，蚯蚓爬得较慢。")},
    {20101, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "镁、锌、铁能与稀酸反应生成氢气，容器内的压强随之增大；铜不与稀酸反应，压强几乎不变。压强"
                              "增大得越快，反应越剧烈，由此可知金属的活动性由强到弱依次为镁、锌、铁、铜。在金属活动性顺序"
                              "中排在氢前面的金属能置换出酸中的氢，排在氢后面的金属不能。")},
    {20301, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "开始时溶液呈酸性，pH小于7；随着碱溶液的滴入，酸被逐渐中和，pH慢慢增大。接近恰好完全反应时，"
                              "一两滴碱溶液就使pH急剧上升，越过7（中性）；碱溶液过量后，溶液呈碱性，pH大于7并趋于平稳。"
                              "酸与碱作用生成盐和水的反应叫做中和反应，pH突变处对应的体积就是恰好中和时所用碱溶液的体积。")},
    {100204, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "木块被匀速拉动时，拉力与滑动摩擦力是一对平衡力，力传感器的示数就等于滑动摩擦力的大小。"
                               "接触面的粗糙程度相同时，压力越大，滑动摩擦力越大；压力相同时，接触面越粗糙，滑动摩擦力"
                               "越大。滑动摩擦力的大小与物体运动的快慢无关。")},
    {100304, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "摩擦时克服摩擦力做功，机械能转化为内能，物体的内能增加，温度升高。摩擦得越快、越用力，"
                               "相同时间内做的功越多，温度升高得越快。停止摩擦后，物体向周围散热，温度又逐渐降低。")},
    {100305, QT_TRANSLATE_NOOP("experimentCatalogue",
                               "迅速压下活塞时，活塞对筒内空气做功，空气的内能增加，温度升高；压缩越快，温度升高得越明显。"
                               "停止压缩后，空气向周围散热，温度又逐渐降低。这说明做功可以改变物体的内能。")},
    {4206, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "匀速拉动小车时，拉力的大小就等于小车受到的摩擦力。小车越重，压在表面上的力越大，摩擦力"
                             "越大；表面越粗糙，摩擦力越大，表面越光滑，摩擦力越小。生活中常用增大压力、使表面变粗糙"
                             "来增大摩擦，用加润滑油、使表面变光滑来减小摩擦。")},
    {5116, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "心脏每跳动一次，心电图上就出现一组形状相同的波形，其中最高的尖峰最容易辨认。"
                             "这组波形有规律地重复出现，说明心脏在有节奏地跳动。数出一分钟内尖峰的个数，"
                             "就是每分钟心跳的次数：安静时一般为每分钟70到110次，运动后会变快。")},
    {60001, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "转动传感器每隔一个采样间隔报告转盘在这段时间内转过的角度，正、负表示两个相反的转动方向。把这些"
                              "角度依次相加，就得到转盘相对开始位置转过的总角度θ。转过一圈是360°，θ除以360°的整数部分就是"
                              "转过的整圈数，余下的角度由刻度盘上的指针指出。")},
    {60002, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "转盘转过的角度为θ（以弧度为单位，1°=π/180 rad）时，离转轴距离为r的点经过的弧长s=rθ。把每个"
                              "采样间隔内的弧长相加，就是这一点经过的路程。转过相同的角度，转动半径越大，经过的弧长越长；"
                              "转过一圈，点经过的路程等于圆周长2πr。")},
    {60003, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "转速n是单位时间内转过的圈数，常用单位是r/min。从动轮在采样间隔Δt内转过角度Δθ，它的转速"
                              "n=Δθ/(360°·Δt)×60 s/min。轮传动时两轮边缘的线速度大小相等，转速与半径成反比，所以主动轮的"
                              "转速等于从动轮的转速乘以两轮的转速比。")},
    {60004, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "角速度ω等于转过的角度Δθ与所用时间Δt之比，ω=Δθ/Δt，单位是rad/s。匀速转动时ω不随时间变化，"
                              "ω-t图像是一条平行于时间轴的直线；转盘由静止开始匀加速转动时，ω随时间均匀增大，ω-t图像是一条"
                              "过原点的倾斜直线，它的斜率就是角加速度。")},
    {60005, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "角加速度α等于角速度的变化量Δω与所用时间Δt之比，α=Δω/Δt，单位是rad/s²。匀速转动时角速度不变，"
                              "角加速度为零；转盘在恒定的力矩作用下由静止开始转动时，角速度均匀增大，角加速度保持不变，"
                              "α-t图像是一条平行于时间轴的直线。相邻两次采样算出的角加速度起伏较大，取最近十个值的平均值"
                              "可以使图像更平稳。")},
    {60006, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "做圆周运动的物体，线速度的大小v等于它通过的弧长Δs与所用时间Δt之比。转盘转过角度Δθ（弧度）时，"
                              "离转轴距离为r的点通过的弧长Δs=rΔθ，所以v=ωr，单位是m/s。同一转盘上各点的角速度相同，"
                              "离转轴越远的点线速度越大；半径一定时，线速度与角速度成正比。")},
    {60007, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "摆长为L的摆偏离竖直方向θ角时，摆球比最低点高h=L(1-cosθ)，重力势能Ep=mgh；摆球的速度v=ωL，"
                              "动能Ek=mv²/2。摆动时动能和势能不断相互转化：在最低点动能最大、势能为零，在最高点速度为零、"
                              "势能最大。若空气阻力和摩擦可以忽略，只有重力做功，动能与势能之和即机械能保持不变。")},
    {60008, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "摆角较小时，摆的振动可以看作简谐运动，周期T=2π√(L/g)，与振幅和摆球质量无关，所以g=4π²L/T²。"
                              "摆角-时间图像是一条正弦曲线，相邻两个波峰（或波谷）之间的时间就是一个周期。选取多个完整的"
                              "周期求平均值，可以减小读取周期的误差；摆长L应量到摆的转轴与摆球重心之间。")},
    {60009, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "绳与滑轮间不打滑时，绳的速度等于滑轮边缘的线速度v=ωr。忽略滑轮的质量和摩擦，两砝码的加速度大小"
                              "相等，对整体由牛顿第二定律得(M-m)g=(M+m)a，所以a=(M-m)g/(M+m)，g=(M+m)a/(M-m)。v-t图像是"
                              "一条倾斜直线，它的斜率就是加速度。实际测得的加速度略小于理论值，主要是因为滑轮有质量，且存在摩擦和空气阻力。")},
    {4005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "两车组成的系统在水平方向所受的合外力为零（摩擦可以忽略）时，碰撞前后的总动量保持不变，"
                             "即m₁v₁+m₂v₂=m₁v₁′+m₂v₂′。速度有方向，计算前要先规定正方向，与正方向相反的速度取负值。"
                             "碰撞后两车的总动能一般小于碰撞前，只有弹性碰撞中总动能才不变；两车碰后粘在一起运动时，"
                             "损失的动能最多。")},
    {5001, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "两车和炮弹组成的系统在水平方向所受的合外力为零（摩擦可以忽略），抛出和接住时的作用力都是"
                             "系统的内力，所以抛出前后系统的总动量保持不变：抛出前炮弹随小车1运动，接住后随小车2运动。"
                             "发射器把储存的能量转化为动能，接住炮弹时又有一部分动能转化为内能，所以系统的总动能前后"
                             "一般不相等。")},
    {5002, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "发射时炮弹和小车之间的作用力是系统的内力，水平方向的合外力为零（摩擦已平衡），所以发射前后"
                             "小车和炮弹的总动量保持不变：炮弹获得向前的动量，小车的动量就减少同样多，这就是反冲。"
                             "发射器储存的能量转化为炮弹和小车的动能，所以发射后的总动能比发射前大。")},
    {4011, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "平均速度等于物体的位移与发生这段位移所用时间的比值，即v=Δx/Δt，它粗略地描述物体在这段时间内"
                             "运动的快慢和方向，等于x-t图像上两点连线的斜率。拖车拉着小车匀速运动时，x-t图像是一条倾斜的"
                             "直线，各小段的平均速度都相等，也等于整段的平均速度；小车做变速运动时，各小段的平均速度各不"
                             "相同，所取的时间越短，平均速度越能细致地反映小车在各时刻运动的快慢。")},
    {4012, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "时间间隔Δt取得越短，这段时间内的平均速度v=Δx/Δt就越接近Δt内某一时刻的瞬时速度；Δt趋近于零"
                             "时，平均速度的极限就是该时刻的瞬时速度，它等于x-t图像在该点切线的斜率。小车匀速运动时，各段的"
                             "平均速度与瞬时速度都相等；小车加速运动时，点数越少，平均速度越接近所取点的瞬时速度。")},
    {5005, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "风扇把空气向后推出，空气对风扇的反作用力就是推力。单位时间内推出的空气的质量与风速v成正比，"
                             "这些空气获得的速度也是v，所以单位时间内空气获得的动量与v²成正比，推力F也与风速的平方成正比。"
                             "实验中F-v²图像近似是一条过原点的直线，而F-√v、F-v和F-v³图像都不是，说明风扇的推力与风速的"
                             "平方成正比。")},
    {5006, QT_TRANSLATE_NOOP("experimentCatalogue",
                             "风扇推出的是相对于小车流过的空气，决定推力大小的是风相对小车的速度v风−V̅。小车跑得越快，风"
                             "相对小车的速度越小，推力也越小。推力F合+f与(v风−V̅)²的图像近似是一条过原点的直线，说明风扇"
                             "的推力与风相对小车的速度的平方成正比；小车的速度接近风速时，推力趋近于零。")},

    {41001, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "反应生成的气体使容器内的压强增大，压强上升得越快，反应速率越大。其他条件相同时，反应物的"
                              "浓度越大，单位体积内的活化分子越多，反应越快；温度越高，活化分子的百分数越大，有效碰撞"
                              "越频繁，反应越快；催化剂能降低反应的活化能，使反应明显加快，而反应前后它本身的质量和化学"
                              "性质不变。")},
    {41005, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "开始时溶液呈酸性，pH变化缓慢；接近等当点时，一滴碱液就能使pH发生突跃，曲线几乎竖直地越过"
                              "pH=7，强酸与强碱恰好完全中和时溶液呈中性，此时加入碱液的体积即为终点体积，由c(酸)V(酸)="
                              "c(碱)V(碱)可求出酸的浓度；过了终点，pH又缓慢上升。中和反应放出热量，溶液的温度在终点前逐渐"
                              "升高，在终点附近达到最高。")},
    {41010, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "同浓度的盐酸比醋酸的pH小，说明盐酸中的氯化氢完全电离，而醋酸只有一部分电离，是弱电解质。"
                              "醋酸的电离是吸热过程，加热后电离平衡向电离的方向移动，溶液中的氢离子浓度增大，pH减小；"
                              "加入醋酸铵后醋酸根离子浓度增大，电离平衡向生成醋酸分子的方向移动，氢离子浓度减小，pH增大，"
                              "这就是同离子效应。")},
    {42005, QT_TRANSLATE_NOOP("experimentCatalogue",
                              "过氧化氢分解产生的氧气使瓶内压强增大，相同时间内压强增加得越多、曲线上升得越快，说明酶的"
                              "活性越高。在接近中性的最适pH下过氧化氢酶的活性最高；pH偏离最适值，无论偏酸还是偏碱，酶的"
                              "活性都会降低；过酸或过碱会使酶的空间结构遭到破坏而失去活性，压强几乎不再增加。")},
};

// Extra words for the heading above a conclusion, for the few experiments that have them.
// experimentConclusionHeading() puts them after the common heading and adds the colon itself, so
// the texts here carry none. Both ids also have a row in kConclusions. An experiment without an
// addition must have no row at all: a row with an empty text would still be found and would add a
// second colon.
const catalogueText kConclusionHeadings[] = {
    {31020, QT_TRANSLATE_NOOP("experimentCatalogue", "左手定则")},
    {1002, QT_TRANSLATE_NOOP("experimentCatalogue", "实验器测量原理")},
};

// Units have no id, so this is a plain array of texts which the build copies into a list rather
// than a map. Here the order does survive: 自定义 (custom) is at index 0, A at index 1, and so on to
// Ω at the end. Moving a row changes the index of those after it. The spelling is taken as it
// stands, and it varies: uT and ug/m3 are written with a Latin u, μA and μm with μ, so comparing a
// unit with an entry needs the exact characters and case.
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

// Looks a source text up in the translators installed at the time of the call. The result is an
// independent QString, so a text stored by the build keeps its language when a translator is
// installed or removed later. When no translator knows the text, Qt returns the source itself, so
// a missing translation shows as Chinese and not as an empty string.
QString translated(const char *text)
{
    // The context must be spelt exactly as in the QT_TRANSLATE_NOOP entries. Those macros only
    // mark a literal for Qt's extraction tool and leave the text unchanged; this call does the
    // lookup. If the two contexts differed, the extracted translations would never be found, and
    // the program would still run, in Chinese. The text arrives here as a variable, which the tool
    // cannot extract, so each literal has to be marked where it is written.
    return QCoreApplication::translate("experimentCatalogue", text);
}

// Turns one source table into a map from id to translated text. The array is taken by reference
// with its length N deduced, so tables of different sizes share this code and no count has to be
// kept in step when a row is added. A plain pointer parameter would lose the length, and the range
// loop would not compile.
template<std::size_t N>
QMap<int, QString> buildTable(const catalogueText (&texts)[N])
{
    // Starts empty on each call, so the result depends on the source table and the current
    // translators alone and keeps nothing from an earlier build.
    QMap<int, QString> table;
    // insert() overwrites the value of a key already present, so of two rows with one id the later
    // would win. For the row 1002 of kTitles the loop stores the translation of 研究自由落体运动的规律 under
    // the key 1002.
    for (const catalogueText &entry : texts)
        table.insert(entry.id, translated(entry.text));
    return table;
}

// Everything the build produces, kept together so that one function owns the single instance and
// the accessors need no globals of their own. A default-constructed one has empty containers and
// ready == false, which is the state seen by a caller that comes before the build.
struct catalogue
{
    // The widest of the four maps: an id may have a title and nothing else. 1007, for instance,
    // has a title but neither a purpose nor a conclusion.
    QMap<int, QString> titles;
    // Sparse. A missing id means that there is no paragraph to show, not that the id is invalid,
    // so a reader should use value() or constFind() and be ready for an empty result.
    QMap<int, QString> purposes;
    // As sparse as the purposes, and filled from a table of its own, so the presence of a purpose
    // is no guarantee of a conclusion.
    QMap<int, QString> conclusions;
    // Holds the bare additions without the common heading or colons. experimentConclusionHeading()
    // is where the full heading is put together.
    QMap<int, QString> conclusionHeadings;
    // The one member that callers can change, since customVariableUnits() returns it without
    // const. Its contents may therefore differ from kUnits between two builds.
    QStringList units;
    // Tells an unbuilt catalogue from a built one, which the containers alone would not say
    // outright. It goes from false to true with the first build, and nothing here sets it back, so
    // during a later rebuild it still reads true.
    bool ready = false;
};

// The only way to the shared instance, used by the build and by each accessor. It returns a
// non-const reference because the build has to write through it; constness for outside callers is
// added by the return types of the accessors.
catalogue &theCatalogue()
{
    // Constructed on the first call, so code that runs while other globals are initialised can
    // already use it and finds it empty. The language makes the construction itself safe across
    // threads, but nothing locks the members afterwards: a build must not run while another thread
    // reads.
    static catalogue instance;
    return instance;
}

} // namespace

// Fills, or refills, the whole catalogue from the source tables in the language of the translators
// now installed. It may be called again, for instance after a change of language. References
// obtained from the accessors stay valid and show the new contents, but iterators and references
// to single entries taken before the call must not be used after it.
void buildExperimentCatalogue()
{
    // A reference, not a copy: the assignments below have to reach the shared instance.
    catalogue &c = theCatalogue();
    // Each assignment replaces a map as a whole, so a rebuild cannot leave a text of the previous
    // language behind. The four maps do not depend on one another, and their order here is free.
    c.titles = buildTable(kTitles);
    c.purposes = buildTable(kPurposes);
    c.conclusions = buildTable(kConclusions);
    // Translated now and kept, unlike the common heading it is joined to, which is translated
    // whenever a heading is asked for.
    c.conclusionHeadings = buildTable(kConclusionHeadings);
    // The units are appended one by one and not assigned as a whole, so the list has to be emptied
    // first; otherwise a second build would turn the 37 units into 74. This also discards whatever
    // callers added or changed through customVariableUnits(), which they must put back after a
    // rebuild if it is to last.
    c.units.clear();
    // Appending in array order keeps each unit's index equal to its index in kUnits. Symbols such
    // as kPa pass through the lookup too, and without a translation they come out unchanged.
    for (const char *unit : kUnits)
        c.units.append(translated(unit));
    // Set last, so that after the first build a true value means that all four maps and the units
    // have been filled.
    c.ready = true;
}

// Lets a caller find out whether the build has run, since an accessor called too early gives an
// empty result and no error. It says nothing about the language: after a translator is exchanged
// it still returns true while the stored texts are the old ones.
bool experimentCatalogueReady()
{
    // Asking the question creates the instance if need be, but does not trigger a build.
    return theCatalogue().ready;
}

// Titles by id. Iterating gives ascending ids, not the order of kTitles, so a menu that wants
// another order has to bring its own list of ids.
const QMap<int, QString> &experimentTitles()
{
    // No copy is made, and the reference stays good as long as the static instance. A caller that
    // must keep the present texts across a rebuild should copy the map, which is cheap because
    // QMap shares its data until one side changes.
    return theCatalogue().titles;
}

// Purpose paragraphs by id. value(id) gives an empty string for an experiment without one, for
// example 1007, so the caller can tell from isEmpty() that there is nothing to show.
const QMap<int, QString> &experimentPurposes()
{
    return theCatalogue().purposes;
}

// Conclusion paragraphs by id, without any heading; the line to put above one comes from
// experimentConclusionHeading() with the same id.
const QMap<int, QString> &experimentConclusions()
{
    return theCatalogue().conclusions;
}

// The raw additions, which are present for 31020 and 1002 only. Code that shows a heading wants
// experimentConclusionHeading(), which also covers the ids missing here.
const QMap<int, QString> &experimentConclusionHeadings()
{
    return theCatalogue().conclusionHeadings;
}

// Returns the live list for reading and writing. A change made through the reference is seen at
// once by whoever reads the units next, and it lasts until the next build, which starts the list
// afresh. Assigning the result to a plain QStringList variable gives a separate list, and changes
// to that one do not come back here.
QStringList &customVariableUnits()
{
    return theCatalogue().units;
}

// Gives the heading for an experiment's conclusion: the common words, then the addition if there
// is one. For 31020 in the source language this is 实验结论:左手定则: and for 1004, which has no addition,
// 实验结论: alone. It does not check that the experiment exists or has a conclusion, so an unknown id
// gets the common heading as well, and so does any id before the build.
QString experimentConclusionHeading(int id)
{
    // Translated on each call, while the addition below was translated during the build. The two
    // parts agree in language only if the catalogue has been built since the last change of
    // translator. The literal is marked here because translated() itself is not a call the
    // extraction tool recognises. The colon is an ASCII one added outside the translation, so
    // translations of the words must not end in one.
    QString heading = translated(QT_TRANSLATE_NOOP("experimentCatalogue", "实验结论")) + QLatin1Char(':');
    // constFind() only looks. The catalogue is reached through a non-const reference, so
    // operator[] would insert an empty entry for each id without an addition, and that key would
    // then appear in experimentConclusionHeadings().
    const auto addition = theCatalogue().conclusionHeadings.constFind(id);
    // Tests for the presence of the key and not for an empty text, so an id without an addition
    // gets no second colon. Nothing changes the map between constFind() and constEnd(), which
    // keeps the two iterators comparable.
    if (addition != theCatalogue().conclusionHeadings.constEnd())
        heading += *addition + QLatin1Char(':');
    return heading;
}
