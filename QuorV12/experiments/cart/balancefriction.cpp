/*
 * Lays out a frameless dialog of fixed size by hand and shows two speeds that its caller pushes in
 * as text. The constructor fills Form with the widgets, styles and captions them, and connects the
 * three buttons last. Reset calls clearSpeeds(), and the close icon runs the done button's slot,
 * which clears and then closes, so the two buttons cannot drift apart. The dialog neither measures
 * nor compares the speeds itself.
 */
#include "balancefriction.h"

#include "dialogs/dialogkeys.h"
#include "shell/base/sharedtables.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The pointers own nothing: every widget is a child of the dialog, which deletes it. The
// unique_ptr frees only this struct.
struct balanceFriction::Form
{
    QToolButton *toolButton;
    // Caption of lineEdit; label_4 is the caption of lineEdit_2.
    QLabel *label_3;
    QLabel *label_2;
    QLabel *label;
    QLineEdit *lineEdit;
    QLineEdit *lineEdit_2;
    QLabel *label_4;
    QLabel *label_5;
    QLabel *label_6;
    QToolButton *toolButton_2;
    QToolButton *toolButton_3;
};

namespace {

// Alpha 0 lets the dialog's picture show through a label. It has to stay above kOnPicture, which
// is built from it during start-up in the order of definition.
const QString kClear = QStringLiteral("background-color: rgba(255, 255, 255, 0);");
// The title and the instruction lie on the dialog's dark blue picture: in
// white, which reads on it (black stood 4.2:1).
const QString kOnPicture = kClear + QStringLiteral("color:#ffffff;");

// The extra style is appended to the font rule in one sheet. A later setStyleSheet() on the widget
// would replace both, and the font would be lost.
template <typename W>
W *place(QWidget *dialog, const char *name, const QRect &geometry, int points, const QString &style = QString())
{
    auto *widget = new W(dialog);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    // In the interface family, as every text of the cart windows.
    widget->setStyleSheet(QStringLiteral("font: %1pt \"%2\";").arg(points).arg(uiFontFamily) + style);
    return widget;
}

QLineEdit *speedField(QWidget *dialog, const char *name, const QRect &geometry)
{
    auto *field = place<QLineEdit>(dialog, name, geometry, 20);
    // Disabled against typing only; setText() still changes what it shows.
    field->setEnabled(false);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

balanceFriction::balanceFriction(QWidget *parent) : QDialog(parent), ui(std::make_unique<Form>())
{
    // Without a frame there is no title bar to close the dialog by, hence the close icon made
    // below.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(640, 381);
    setWindowTitle(tr("Dialog"));

    ui->toolButton = new QToolButton(this);
    ui->toolButton->setObjectName(QStringLiteral("toolButton"));
    ui->toolButton->setGeometry(580, 0, 51, 41);
    ui->toolButton->setIcon(QIcon(QStringLiteral(":/new/movira/calibraDissBtn_pressed")));
    ui->toolButton->setIconSize(QSize(48, 26)); // inside the 51 px wide button
    ui->toolButton->setAccessibleName(tr("关闭"));
    ui->toolButton->setStyleSheet(QStringLiteral("QToolButton{") + QString(36, ' ') + QStringLiteral("border:none;")
                                  + QString(36, ' ') + QStringLiteral("}"));
    ui->label_3 = place<QLabel>(this, "label_3", {90, 170, 141, 31}, 12);
    // Down to the speeds' panel: two lines of the interface family are higher than 51 px.
    ui->label_2 = place<QLabel>(this, "label_2", {10, 80, 621, 80}, 14, kOnPicture);
    ui->label = place<QLabel>(this, "label", {10, 0, 621, 78}, 20, kOnPicture);
    ui->lineEdit = speedField(this, "lineEdit", {90, 210, 141, 61});
    ui->lineEdit_2 = speedField(this, "lineEdit_2", {360, 210, 141, 61});
    ui->label_4 = place<QLabel>(this, "label_4", {360, 170, 141, 31}, 12);
    ui->label_5 = place<QLabel>(this, "label_5", {240, 220, 41, 31}, 12, kClear);
    ui->label_6 = place<QLabel>(this, "label_6", {510, 220, 41, 31}, 12);
    ui->toolButton_2 = place<QToolButton>(this, "toolButton_2", {130, 300, 101, 41}, 12,
                                          QStringLiteral("background-color: rgb(39, 138, 132);"));
    ui->toolButton_3 = place<QToolButton>(this, "toolButton_3", {360, 300, 101, 41}, 12,
                                          QStringLiteral("background-color: rgb(39, 138, 132);"));
    ui->label_2->setWordWrap(true);
    for (QLabel *centred : {ui->label_3, ui->label, ui->label_4, ui->label_5, ui->label_6})
        centred->setAlignment(Qt::AlignCenter);
    ui->label_5->setText(tr("m/s"));
    ui->label_6->setText(tr("m/s"));
    // Comes after both speed fields exist, since it writes into them.
    clearSpeeds();
    // The title label spans x 10 to 631 and y 0 to 78 and was created later, so it lies over this
    // button at x 580 to 631. Unless raised, the button would not get its clicks.
    ui->toolButton->raise();

    // The style sheet below selects by this name, which keeps the background picture on the dialog
    // itself and off its children.
    setObjectName(QStringLiteral("balanceFriction"));
    setStyleSheet(QStringLiteral("#balanceFriction{background-image: url(:/new/movira/calibraBackgrund);}"));
    ui->label->setText(tr("平衡摩擦力"));
    ui->label_2->setText(
        tr("          请调节导轨一端高度来平衡摩擦力,待小车通过两个点的速度相等时,平衡摩擦力完成。"));
    ui->label_3->setText(tr("速度") + QStringLiteral("1"));
    ui->label_4->setText(tr("速度") + QStringLiteral("2"));
    // Each speed is read by the caption above it.
    ui->label_3->setBuddy(ui->lineEdit);
    ui->label_4->setBuddy(ui->lineEdit_2);
    ui->toolButton_2->setText(tr("重置"));
    ui->toolButton_3->setText(tr("完成"));

    // The slot names fit Qt's automatic connection by name, but the connections are made by hand.
    // Calling connectSlotsByName() as well would run each slot twice per click.
    connect(ui->toolButton, &QToolButton::clicked, this, &balanceFriction::on_toolButton_clicked);
    connect(ui->toolButton_2, &QToolButton::clicked, this, &balanceFriction::on_toolButton_2_clicked);
    connect(ui->toolButton_3, &QToolButton::clicked, this, &balanceFriction::on_toolButton_3_clicked);
    answerDialogKeys(this, ui->toolButton_3, ui->toolButton);
}

// Defined here because unique_ptr needs the complete Form to delete it, and the header only
// declares it.
balanceFriction::~balanceFriction() = default;

void balanceFriction::clearSpeeds()
{
    ui->lineEdit->setText(tr("0.0"));
    ui->lineEdit_2->setText(tr("0.0"));
}

void balanceFriction::setTextLine1(QString str)
{
    ui->lineEdit->setText(str);
}

void balanceFriction::setTextLine2(QString str)
{
    ui->lineEdit_2->setText(str);
}

void balanceFriction::on_toolButton_clicked()
{
    on_toolButton_3_clicked(); // the close icon is the done button
}

void balanceFriction::on_toolButton_2_clicked()
{
    clearSpeeds();
}

void balanceFriction::on_toolButton_3_clicked()
{
    // Cleared before closing, so that running the same dialog again does not start with the old
    // speeds.
    clearSpeeds();
    close();
}
