/*
 * Shows this PC's role, name, receive folder and file-sharing switch and lets the user change
 * them. After storing, role, name and folder are read back from where they are kept, so the page
 * shows the value in force and not merely the one chosen. The sharing buttons instead follow
 * globalControl's fileSharingChange signal, and so also show a change made elsewhere. Changing the
 * switch here tells the peers known to heartBeat as well. The build methods must run before
 * showRole and showSharing, which use the widgets they create.
 */
#include "localsetwidget.h"

#include "heartbeat.h"

#include "dialogs/authenticationbox.h"
#include "dialogs/fileselectdialog.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/storesetting.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 50;
const QString kSwitchOn = QStringLiteral("#7682C4");
const QString kSwitchOff = QStringLiteral("#2E3872");
const QString kFolderGroup = QStringLiteral("PATH");
const QString kFolderKey = QStringLiteral("Recevie");

// The stored receive folder below "AllDocuments": "/class1", or empty for
// "AllDocuments" itself.
QString storedReceiveFolder()
{
    return stateStorageValue(kFolderGroup, kFolderKey);
}

// The text of `texts` with the most characters, the first one on a tie.
QString longestText(const QStringList &texts)
{
    // Length is counted in characters, not pixels, so callers that derive a width from the result
    // add slack. An empty list gives an empty text.
    QString longest;
    for (const QString &text : texts) {
        if (text.size() > longest.size())
            longest = text;
    }
    return longest;
}

QLabel *rowLabel(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:white;"));
    return label;
}

QToolButton *pictureButton(const QString &picture, int side)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(side, side));
    button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;color:white;}"));
    return button;
}

} // namespace

LocalSetWidget::LocalSetWidget(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<ROLEENUM>("ROLEENUM");
    networkManager = new QNetworkAccessManager(this);
    // Classroom peers are on the local network: never through a proxy.
    networkManager->setProxy(QNetworkProxy::NoProxy);
    // Nothing on this page reads the answers, so each reply is freed as soon as it finishes;
    // without this they would pile up until the manager is destroyed.
    connect(networkManager, &QNetworkAccessManager::finished, networkManager,
            [](QNetworkReply *reply) { reply->deleteLater(); });

    // A QWidget subclass paints the background of its style sheet only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("LocalSetWidget{background-color:#20264A;}"));
    const QFont pageFont(uiFontFamily, int(uiPointSize(20)));
    // Must come before the build methods: they take font() and fontMetrics() from the page for
    // texts, field widths and button sizes.
    setFont(pageFont);

    auto *title = rowLabel(tr("本机设置"), pageFont);
    title->setAlignment(Qt::AlignCenter);

    const QStringList rowTexts = {tr("本机名:"), tr("文件管理:"), tr("文件共享:")};
    QList<QLabel *> rowLabels;
    for (const QString &text : rowTexts)
        rowLabels.append(rowLabel(text, pageFont));
    const QFontMetrics metrics(pageFont);
    // A longest text of 100 pixels gives labels 160 wide. All three get the same width, so the
    // fields beside them start in one column.
    const int labelWidth = int(1.5 * metrics.horizontalAdvance(longestText(rowTexts))) + 10;
    for (QLabel *label : std::as_const(rowLabels))
        label->setFixedWidth(labelWidth);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(buildRoleRow());
    layout->addStretch(1);
    // The indexes follow the order of rowTexts: name, files, sharing.
    layout->addWidget(buildNameRow(rowLabels.at(0)));
    layout->addStretch(1);
    layout->addWidget(buildTeacherSection(rowLabels.at(1), rowLabels.at(2)));
    layout->addStretch(2);

    showRole(globalControl::instance()->role());
    showSharing();
    connect(globalControl::instance(), &globalControl::fileSharingChange, this, &LocalSetWidget::showSharing);
}

QWidget *LocalSetWidget::buildRoleRow()
{
    // Starts without a picture; showRole sets the one for the current role at the end of the
    // constructor.
    m_roleButton = pictureButton(QString(), 80);
    m_roleButton->setObjectName(QStringLiteral("roleButton"));
    m_roleText = pictureButton(QStringLiteral(":/new/prefix1/switch"), 40);
    m_roleText->setObjectName(QStringLiteral("roleTextButton"));
    m_roleText->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_roleText->setFont(font());
    connect(m_roleButton, &QToolButton::clicked, this, &LocalSetWidget::roleSwitch);
    connect(m_roleText, &QToolButton::clicked, this, &LocalSetWidget::roleSwitch);
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_roleButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_roleText, 0, Qt::AlignHCenter);
    return row;
}

QWidget *LocalSetWidget::buildNameRow(QLabel *label)
{
    const int fieldWidth = 50 * fontMetrics().horizontalAdvance(QLatin1Char('A'));

    auto *view = new QWidget;
    m_nameView = rowLabel(localDeviceName(), font());
    m_nameView->setObjectName(QStringLiteral("nameView"));
    // Plain text, so a name containing something like "<b>" is shown as typed and not taken as
    // markup.
    m_nameView->setTextFormat(Qt::PlainText);
    m_editButton = pictureButton(QStringLiteral(":/new/prefix1/edit1"), 30);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setAccessibleName(tr("编辑本机名"));
    connect(m_editButton, &QToolButton::clicked, this, &LocalSetWidget::editName);
    auto *viewLayout = new QHBoxLayout(view);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(m_nameView, 1);
    viewLayout->addWidget(m_editButton);

    auto *editor = new QWidget;
    m_nameEditor = new QLineEdit;
    m_nameEditor->setObjectName(QStringLiteral("nameEditor"));
    // Fifty is below the 64 characters heartBeat keeps of an announced name, so a name entered
    // here is not shortened on the other PCs.
    m_nameEditor->setMaxLength(kNameLength);
    // textChanged fires only on a change, so the count for the empty editor is written here.
    m_counter = new QLabel(QStringLiteral("0/%1").arg(kNameLength));
    m_counter->setObjectName(QStringLiteral("nameCounter"));
    m_counter->setStyleSheet(QStringLiteral("color:#9098C8;background:transparent;"));
    // The counter sits inside the line edit itself, pushed to its right end by the stretch.
    auto *inside = new QHBoxLayout(m_nameEditor);
    inside->setContentsMargins(0, 0, 6, 0);
    inside->addStretch(1);
    inside->addWidget(m_counter);
    // Reserves the width of the longest counter text plus 12 pixels, so that typed text scrolls
    // before it runs under the counter.
    m_nameEditor->setTextMargins(0, 0, QFontMetrics(m_counter->font()).horizontalAdvance(QStringLiteral("50/50")) + 12, 0);
    connect(m_nameEditor, &QLineEdit::textChanged, this, [this](const QString &text) {
        // size() counts UTF-16 units: an emoji counts as two.
        m_counter->setText(QStringLiteral("%1/%2").arg(text.size()).arg(kNameLength));
    });
    m_confirmButton = pictureButton(QStringLiteral(":/new/prefix1/icon/radio_checked.png"), 30);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    connect(m_confirmButton, &QToolButton::clicked, this, &LocalSetWidget::confirmName);
    auto *editorLayout = new QHBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->addWidget(m_nameEditor, 1);
    editorLayout->addWidget(m_confirmButton);

    // Page 0 shows the name and page 1 edits it; editName and confirmName switch by these indexes,
    // so the order of the two addWidget calls matters.
    m_nameStack = new QStackedWidget;
    m_nameStack->addWidget(view);
    m_nameStack->addWidget(editor);
    // As wide as fifty letters where the page has room for that (at the
    // largest font step it has not), narrower where it must.
    m_nameStack->setMaximumWidth(fieldWidth);
    m_nameStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addWidget(m_nameStack, 100); // up to its width before the margins share the rest
    layout->addStretch(1);
    return row;
}

// Uses the page's font, which buildTeacherSection also measures to size these buttons. The style
// of the two sharing buttons is later replaced by showSharing.
QToolButton *LocalSetWidget::textButton(const QString &text)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setFont(font());
    button->setStyleSheet(
        QStringLiteral("QToolButton{color:white;background-color:#2E3872;border:1px solid #7682C4;border-radius:6px;}"));
    return button;
}

QWidget *LocalSetWidget::buildTeacherSection(QLabel *filesLabel, QLabel *sharingLabel)
{
    // The width of one letter serves as the unit of this section, so its boxes grow with the font:
    // at 12 pixels the folder box is 600 by 72.
    const int a = fontMetrics().horizontalAdvance(QLatin1Char('A'));
    m_changeFolder = textButton(tr("更改目录"));
    m_changeFolder->setObjectName(QStringLiteral("changeFolderButton"));
    m_openFolder = textButton(tr("打开文件夹"));
    m_openFolder->setObjectName(QStringLiteral("openFolderButton"));
    m_openShare = textButton(tr("打开"));
    m_openShare->setObjectName(QStringLiteral("openShareButton"));
    m_closeShare = textButton(tr("关闭"));
    m_closeShare->setObjectName(QStringLiteral("closeShareButton"));
    const QList<QToolButton *> buttons = {m_changeFolder, m_openFolder, m_openShare, m_closeShare};
    QStringList texts;
    for (QToolButton *button : buttons)
        texts.append(button->text());
    // All four buttons get one size, twice the bounds of the text with the most characters: bounds
    // of 100 by 25 give 200 by 50. The doubling leaves room for a text that has fewer but wider
    // characters.
    const QRect bounds = fontMetrics().boundingRect(longestText(texts));
    const QSize buttonSize(2 * bounds.width(), 2 * bounds.height());
    qCDebug(lcQuorShare) << "buttonSize:" << buttonSize;
    for (QToolButton *button : buttons)
        button->setFixedSize(buttonSize);
    connect(m_changeFolder, &QToolButton::clicked, this, &LocalSetWidget::changeFolder);
    connect(m_openFolder, &QToolButton::clicked, this, &LocalSetWidget::openFolder);
    connect(m_openShare, &QToolButton::clicked, this, &LocalSetWidget::OpenShare);
    connect(m_closeShare, &QToolButton::clicked, this, &LocalSetWidget::CloseShare);

    auto *note = rowLabel(tr("*默认把接收到的文件保存到此文件夹中:"), font());
    // The stored folder starts with a slash that is not shown: "/class1" appears as "class1", and
    // for "AllDocuments" itself the text stays empty.
    m_folderLabel = rowLabel(storedReceiveFolder().mid(1), font());
    m_folderLabel->setObjectName(QStringLiteral("folderLabel"));
    // A folder name is shown literally, and openFolder reads this text back as part of a path.
    m_folderLabel->setTextFormat(Qt::PlainText);
    m_folderLabel->setWordWrap(true);
    m_folderLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_folderLabel->setStyleSheet(QStringLiteral("color:white;border:1px solid #7682C4;"));
    m_folderLabel->setFixedSize(50 * a, 6 * a);
    auto *folderButtons = new QHBoxLayout;
    folderButtons->addWidget(m_changeFolder);
    folderButtons->addWidget(m_openFolder);
    folderButtons->addStretch(1);
    auto *files = new QVBoxLayout;
    files->addWidget(note);
    files->addWidget(m_folderLabel);
    files->addLayout(folderButtons);
    auto *filesRow = new QHBoxLayout;
    filesRow->addStretch(1);
    filesRow->addWidget(filesLabel, 0, Qt::AlignTop);
    filesRow->addLayout(files);
    filesRow->addStretch(1);

    auto *sharingSwitch = new QHBoxLayout;
    // No gap between the two buttons: with the outer corners rounded by showSharing they look like
    // one switch.
    sharingSwitch->setSpacing(0);
    sharingSwitch->addWidget(m_openShare);
    sharingSwitch->addWidget(m_closeShare);
    sharingSwitch->addStretch(1);
    auto *sharingRow = new QHBoxLayout;
    sharingRow->addStretch(1);
    sharingRow->addWidget(sharingLabel);
    auto *switchArea = new QWidget;
    // As wide as the folder box. Together with the equal label widths and the equal stretches at
    // both ends this keeps the two rows in the same columns.
    switchArea->setFixedWidth(50 * a);
    switchArea->setLayout(sharingSwitch);
    sharingSwitch->setContentsMargins(0, 0, 0, 0);
    sharingRow->addWidget(switchArea);
    sharingRow->addStretch(1);

    m_teacherSection = new QWidget;
    m_teacherSection->setObjectName(QStringLiteral("teacherSection"));
    QSizePolicy policy = m_teacherSection->sizePolicy();
    // Keeps the section's space while it is hidden, so the role, name and title rows do not move
    // when the role changes.
    policy.setRetainSizeWhenHidden(true);
    m_teacherSection->setSizePolicy(policy);
    auto *layout = new QVBoxLayout(m_teacherSection);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filesRow);
    layout->addSpacing(2 * a);
    layout->addLayout(sharingRow);
    return m_teacherSection;
}

void LocalSetWidget::showRole(int role)
{
    // Every value other than STUDENT is shown as teacher. The property records the role on
    // display, and roleSwitch takes its starting point from there.
    const bool isStudent = role == STUDENT;
    m_roleButton->setProperty("role", isStudent ? int(STUDENT) : int(TEACHER));
    m_roleText->setText(isStudent ? tr("学生") : tr("教师"));
    m_roleButton->setIcon(QIcon(isStudent ? QStringLiteral(":/new/prefix1/student") : QStringLiteral(":/new/prefix1/teacher")));
    // The button has only a picture, so its accessible name carries the current role. It reads the
    // text set on m_roleText above and must come after it.
    m_roleButton->setAccessibleName(tr("切换身份（当前：%1）").arg(m_roleText->text()));
    m_teacherSection->setVisible(!isStudent);
}

void LocalSetWidget::roleSwitch()
{
    const auto role = static_cast<ROLEENUM>(m_roleButton->property("role").toInt());
    // Only the change from student to teacher asks for authentication. When that does not succeed,
    // neither the stored role nor the page changes.
    if (role == STUDENT && !AuthenticationBox::exec(nullptr))
        return;
    const int chosen = role == TEACHER ? STUDENT : TEACHER;
    storeSetting(this, [chosen](QString *why) { return globalControl::instance()->setRole(chosen, why); });
    // Shows the role globalControl now reports instead of assuming that the chosen one was stored.
    showRole(globalControl::instance()->role());
}

void LocalSetWidget::editName()
{
    // The editor opens empty with the current name as its placeholder, so the user sees the old
    // name without having to delete it.
    m_nameEditor->clear();
    setReadablePlaceholder(m_nameEditor, m_nameView->text());
    m_nameStack->setCurrentIndex(1);
}

void LocalSetWidget::confirmName()
{
    const QString name = m_nameEditor->text();
    // Confirming an empty editor keeps the old name and just returns to the view page.
    if (!name.isEmpty()) {
        // The lambda refers to the local name, so it must not be kept beyond this call. The same
        // holds for sub in changeFolder.
        storeSetting(this, [&name](QString *why) { return setLocalDeviceName(name, why); });
        m_nameView->setText(localDeviceName());
    }
    m_nameStack->setCurrentIndex(0);
}

void LocalSetWidget::changeFolder()
{
    // An empty result means no folder was chosen, and the stored one stays.
    const QString chosen = fileSelectDialog::exec(nullptr, tr("选择接收保存目录"), receiveResourceFolder());
    if (chosen.isEmpty())
        return;
    qCDebug(lcQuorShare) << "savePath1:" << chosen;
    // Only "AllDocuments" itself and the folders below it receive files.
    const QString path = QDir::cleanPath(chosen);
    const QString root = receivedFilesFolder();
    // Stays empty when "AllDocuments" itself is chosen, which is also how that choice is stored.
    QString sub;
    if (path != root) {
        // The path was cleaned first because a ".." in it could pass a plain prefix test and still
        // lead out of the root. The slash matters too: with root "/data/AllDocuments" it refuses
        // "/data/AllDocuments2", which merely begins with the same letters.
        if (!path.startsWith(root + QLatin1Char('/'))) {
            qCDebug(lcQuorShare) << "receive folder outside" << root << "refused:" << path;
            return;
        }
        // Keeps the leading slash: "/data/AllDocuments/class1" gives "/class1", the form that the
        // label's mid(1) expects.
        sub = path.mid(root.size());
    }
    qCDebug(lcQuorShare) << "savePath2:" << sub;
    storeSetting(this, [&sub](QString *why) {
        return setStateStorageconfigValue(kFolderGroup, kFolderKey, sub, why);
    });
    m_folderLabel->setText(storedReceiveFolder().mid(1));
}

void LocalSetWidget::openFolder()
{
    // Builds the path from the label's text, so the label must hold nothing but the relative
    // folder. For an empty label the path is the root with a trailing slash, which is the same
    // folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(receivedFilesFolder() + QLatin1Char('/') + m_folderLabel->text()));
}

void LocalSetWidget::OpenShare()
{
    switchSharing(true);
}

void LocalSetWidget::CloseShare()
{
    switchSharing(false);
}

void LocalSetWidget::switchSharing(bool on)
{
    // Pressing the side that is already on sends nothing to the peers.
    if (globalControl::instance()->fileSharing() == on)
        return;
    // The body is {"fileSharing":true} or {"fileSharing":false}, the same key and path heartBeat
    // uses when it informs a newly answered PC.
    const QString body =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("fileSharing"), on}}).toJson(QJsonDocument::Compact));
    // Includes PCs that announced themselves but are not present, as peerNames lists every address
    // not yet forgotten. The keys are a copy, so peerLock is not held while posting.
    const QStringList peers = heartBeat::getInstance()->peerNames().keys();
    for (const QString &ip : peers)
        postFileSharing(ip, body);
    // The posts have only been started at this point; the local switch does not wait for their
    // answers. The buttons are not touched here, since showSharing is connected to
    // fileSharingChange.
    globalControl::instance()->setFileSharing(on);
}

void LocalSetWidget::postFileSharing(QString ip, QString body)
{
    // The port comes from heartBeat's options, so these posts go to the same service as its
    // probes.
    const QUrl url(QStringLiteral("http://%1:%2/%3").arg(ip).arg(heartBeat::getInstance()->servicePort()).arg(QStringLiteral("fileSharing")));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The reply is not kept; the handler connected in the constructor frees it.
    networkManager->post(request, body.toUtf8());
}

void LocalSetWidget::showSharing()
{
    const bool on = globalControl::instance()->fileSharing();
    // %1 is the colour and %2 the rounded corners. With sharing on, the open button gets #7682C4
    // and the close button #2E3872; with sharing off they swap.
    const QString look = QStringLiteral("QToolButton{color:white;background-color:%1;border:none;%2}");
    m_openShare->setStyleSheet(look.arg(on ? kSwitchOn : kSwitchOff,
                                        QStringLiteral("border-top-left-radius:10px;border-bottom-left-radius:10px;")));
    m_closeShare->setStyleSheet(look.arg(on ? kSwitchOff : kSwitchOn,
                                         QStringLiteral("border-top-right-radius:10px;border-bottom-right-radius:10px;")));
    m_openShare->setProperty("current", on);
    m_closeShare->setProperty("current", !on);
}
