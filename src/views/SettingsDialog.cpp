#include "views/SettingsDialog.h"

#include "services/ConfigService.h"
#include "utils/AppPaths.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const char* const kContext = "SettingsDialog";
const char* const kSourceProperty = "settingsTranslationSource";
const char* const kContextProperty = "settingsTranslationContext";
const char* const kFullPathProperty = "fullPath";
const char* const kWhiteboard = "Whiteboard";
const char* const kResolutionNote = QT_TRANSLATE_NOOP("SettingsDialog", "与当前预览分辨率一致");

constexpr int kRefreshIntervalMs = 1500;
constexpr int kLogoSide = 72;

// Photo formats as listed, with the number each is stored as.
struct PhotoFormat
{
    const char* text;
    int stored;
};
constexpr PhotoFormat kPhotoFormats[] = {{"JPG", 2}, {"PNG", 1}, {"BMP", 0}, {"TIF", 3}};
constexpr int kDefaultPhotoFormat = 2;

// A permission state's text and its style-sheet hook; the last row stands for any other value.
struct PermissionStateLook
{
    SystemPermissionState state;
    const char* text;
    const char* property;
};
constexpr PermissionStateLook kPermissionStateLooks[] = {
    {SystemPermissionState::Allowed, QT_TRANSLATE_NOOP("SettingsDialog", "已允许"), "allowed"},
    {SystemPermissionState::NotRequested, QT_TRANSLATE_NOOP("SettingsDialog", "尚未请求"), "pending"},
    {SystemPermissionState::Denied, QT_TRANSLATE_NOOP("SettingsDialog", "未允许"), "denied"},
    {SystemPermissionState::Restricted, QT_TRANSLATE_NOOP("SettingsDialog", "受系统或组织限制"), "restricted"},
    {SystemPermissionState::SystemManaged, QT_TRANSLATE_NOOP("SettingsDialog", "由系统管理"), "managed"},
    {SystemPermissionState::Unknown, QT_TRANSLATE_NOOP("SettingsDialog", "无法确定"), "unknown"},
};

const PermissionStateLook& permissionStateLook(SystemPermissionState state)
{
    for (const PermissionStateLook& look : kPermissionStateLooks) {
        if (look.state == state)
            return look;
    }
    return kPermissionStateLooks[std::size(kPermissionStateLooks) - 1];
}

QLabel* createTranslatableLabel(const char* source, QWidget* parent)
{
    auto* label = new QLabel(QCoreApplication::translate(kContext, source), parent);
    label->setProperty(kSourceProperty, QString::fromUtf8(source));
    return label;
}

QPushButton* createTranslatableButton(const char* context, const char* source, QWidget* parent)
{
    auto* button = new QPushButton(QCoreApplication::translate(context, source), parent);
    button->setProperty(kSourceProperty, QString::fromUtf8(source));
    button->setProperty(kContextProperty, QString::fromUtf8(context));
    return button;
}

// A read-only folder field with "choose" and "open" buttons.
QWidget* createFolderPicker(QWidget* parent, QLineEdit** edit, QPushButton** choose, QPushButton** open)
{
    auto* container = new QWidget(parent);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    *edit = new QLineEdit(container);
    (*edit)->setReadOnly(true);
    (*edit)->setMinimumWidth(140);
    (*edit)->setMaximumWidth(220);
    *choose = createTranslatableButton("QObject", QT_TRANSLATE_NOOP("QObject", "选择..."), container);
    *open = createTranslatableButton("QObject", QT_TRANSLATE_NOOP("QObject", "打开"), container);
    layout->addWidget(*edit, 1);
    layout->addWidget(*choose);
    layout->addWidget(*open);
    return container;
}

// The edit shows the folder's name; the cleaned full path is kept in a property and the tooltip.
void showFolderPath(QLineEdit* edit, const QString& path)
{
    if (!edit)
        return;
    const QString cleaned = QDir::cleanPath(path);
    edit->setProperty(kFullPathProperty, cleaned);
    const QString name = QFileInfo(cleaned).fileName();
    edit->setText(name.isEmpty() ? cleaned : name);
    edit->setToolTip(cleaned);
}

QString folderOf(const QLineEdit* edit)
{
    if (!edit)
        return QString();
    const QVariant full = edit->property(kFullPathProperty);
    return full.isValid() ? full.toString() : edit->text();
}

int photoFormatIndexFor(int stored)
{
    for (int i = 0; i < int(std::size(kPhotoFormats)); ++i) {
        if (kPhotoFormats[i].stored == stored)
            return i;
    }
    return 0; // JPG
}

int storedPhotoFormatFor(const QString& text)
{
    for (const PhotoFormat& format : kPhotoFormats) {
        if (text == QLatin1String(format.text))
            return format.stored;
    }
    return kDefaultPhotoFormat;
}

bool readBool(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

int readInt(const QJsonObject& object, const char* key, int fallback)
{
    return object.value(QLatin1String(key)).toInt(fallback);
}

QString readString(const QJsonObject& object, const char* key, const QString& fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

QLabel* createKeyLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("rizadadoreShortcutKey"));
    return label;
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// One settings row: the name with an optional hint below it on the left, the control on the right.
// The row takes the labels and the control as its children.
QWidget* createSettingRow(QWidget* parent, QLabel* name, QLabel* hint, QWidget* control)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("rizadadoreSettingRow"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(14, 10, 14, 10);
    rowLayout->setSpacing(18);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(2);
    name->setParent(row);
    name->setObjectName(QStringLiteral("modalFieldLabel"));
    textColumn->addWidget(name);
    if (hint) {
        hint->setParent(row);
        hint->setObjectName(QStringLiteral("rizadadoreSettingHint"));
        textColumn->addWidget(hint);
    }
    rowLayout->addLayout(textColumn, 1);
    control->setParent(row);
    rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

SettingsDialog::SettingsDialog(ConfigService* config, DiagnosticsService* diagnostics,
                               SystemPermissionService* permissions, bool recordingBusy, QWidget* parent)
    : ModalPanel(parent), m_config(config), m_diagnostics(diagnostics), m_permissions(permissions),
      m_recordingBusy(recordingBusy)
{
    setTitle(tr("设置"));
    setFixedSize(860, 630);
    setupUI();
    loadSettings();
    updateMicrophoneControlEnabled();
    refreshDiagnostics(true);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showDiagnosticsPage()
{
    if (m_navButtons.size() > 4)
        m_navButtons.at(4)->click();
}

// ---------------------------------------------------------------------------------------------
// Construction

void SettingsDialog::setupUI()
{
    const char* const navTexts[] = {QT_TR_NOOP("常规"), QT_TR_NOOP("拍照"),     QT_TR_NOOP("录像"),
                                    QT_TR_NOOP("快捷键"), QT_TR_NOOP("设备诊断"), QT_TR_NOOP("关于")};
    for (const char* text : navTexts)
        m_navButtons.append(addNavButton(tr(text)));
    m_navButtons.first()->setChecked(true);

    auto* contentLayout = new QVBoxLayout(contentWidget());
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(contentWidget());
    contentLayout->addWidget(m_pages);

    buildGeneralPage();
    buildPhotoPage();
    buildRecordingPage();
    buildShortcutsPage();
    buildDiagnosticsPage();
    buildAboutPage();

    for (int i = 0; i < m_navButtons.size(); ++i) {
        connect(m_navButtons.at(i), &QPushButton::clicked, this, [this, i] {
            m_pages->setCurrentIndex(i);
            for (int j = 0; j < m_navButtons.size(); ++j)
                m_navButtons.at(j)->setChecked(j == i);
        });
    }

    connectLiveApply();
}

QWidget* SettingsDialog::createPage(const char* title)
{
    auto* scroll = new QScrollArea(m_pages);
    scroll->setObjectName(QStringLiteral("rizadadoreSettingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("rizadadoreSettingsPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(10);
    QLabel* heading = createTranslatableLabel(title, page);
    heading->setObjectName(QStringLiteral("modalSectionTitle"));
    layout->addWidget(heading);
    layout->addSpacing(4);

    scroll->setWidget(page);
    m_pages->addWidget(scroll);
    // The bar's style was settled before the area had its name: polished again, it takes the
    // rule whose handle shows that the page scrolls.
    repolish(scroll->verticalScrollBar());
    return page;
}

void SettingsDialog::addSettingRow(QWidget* page, const char* label, QWidget* control, const char* hint)
{
    QLabel* hintLabel = nullptr;
    if (hint && *hint) {
        hintLabel = createTranslatableLabel(hint, page);
        hintLabel->setWordWrap(true);
    }
    QWidget* row = createSettingRow(page, createTranslatableLabel(label, page), hintLabel, control);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(row);
}

void SettingsDialog::buildGeneralPage()
{
    QWidget* page = createPage(QT_TR_NOOP("常规"));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    m_languageCombo = new QComboBox(page);
    m_languageCombo->setMinimumWidth(220);
    m_languageCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_languageCombo->setMinimumContentsLength(14);
    m_languageCombo->addItem(tr("跟随系统"), 1);
    // Language names always read in their own language.
    const char* const languages[] = {"简体中文",   "English",  "繁體中文", "日本語",  "Русский",  "Deutsch",
                                     "Italiano",   "Français", "Español",  "Nederlands", "Polski", "Português",
                                     "Svenska",    "Čeština",  "Română",   "Türkçe",  "한국어"};
    int id = 2;
    for (const char* language : languages)
        m_languageCombo->addItem(QString::fromUtf8(language), id++);
    addSettingRow(page, QT_TR_NOOP("语言"), m_languageCombo);

    m_themeCombo = new QComboBox(page);
    m_themeCombo->setMinimumWidth(140);
    m_themeCombo->addItem(tr("跟随系统"), QStringLiteral("system"));
    m_themeCombo->addItem(tr("浅色"), QStringLiteral("light"));
    m_themeCombo->addItem(tr("深色"), QStringLiteral("dark"));
    addSettingRow(page, QT_TR_NOOP("主题"), m_themeCombo);

    m_permissionSection = new QWidget(page);
    m_permissionSection->setObjectName(QStringLiteral("rizadadorePermissionSection"));
    auto* sectionLayout = new QVBoxLayout(m_permissionSection);
    sectionLayout->setContentsMargins(0, 8, 0, 0);
    sectionLayout->setSpacing(8);
    m_permissionTitle = new QLabel(tr("系统权限"), m_permissionSection);
    m_permissionTitle->setObjectName(QStringLiteral("rizadadoreSettingsSectionTitle"));
    sectionLayout->addWidget(m_permissionTitle);
    m_permissionRows = new QWidget(m_permissionSection);
    auto* rowsLayout = new QVBoxLayout(m_permissionRows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(10);
    sectionLayout->addWidget(m_permissionRows);
    layout->addWidget(m_permissionSection);

    refreshSystemPermissions(true);
    if (m_permissions) {
        connect(m_permissions, &SystemPermissionService::permissionsChanged, this,
                &SettingsDialog::onPermissionsChanged, Qt::QueuedConnection);
    }
    layout->addStretch(1);
}

QLineEdit* SettingsDialog::addFolderRow(QWidget* page, const char* chooseTitle)
{
    QLineEdit* edit = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* open = nullptr;
    QWidget* picker = createFolderPicker(page, &edit, &choose, &open);
    connect(choose, &QPushButton::clicked, this, [this, edit, chooseTitle] { selectDirectory(edit, tr(chooseTitle)); });
    connect(open, &QPushButton::clicked, this, [edit] { AppPaths::revealInFolder(folderOf(edit), QString()); });
    addSettingRow(page, QT_TR_NOOP("保存位置"), picker);
    return edit;
}

void SettingsDialog::buildPhotoPage()
{
    QWidget* page = createPage(QT_TR_NOOP("拍照"));

    m_photoFolderEdit = addFolderRow(page, QT_TR_NOOP("选择拍照保存位置"));

    m_photoFormatCombo = new QComboBox(page);
    for (const PhotoFormat& format : kPhotoFormats)
        m_photoFormatCombo->addItem(QLatin1String(format.text));
    addSettingRow(page, QT_TR_NOOP("格式"), m_photoFormatCombo);

    m_annotationOutputCombo = new QComboBox(page);
    m_annotationOutputCombo->addItem(tr("画面 + 批注"), true);
    m_annotationOutputCombo->addItem(tr("仅原始画面"), false);
    addSettingRow(page, QT_TR_NOOP("批注输出"), m_annotationOutputCombo);

    addSettingRow(page, QT_TR_NOOP("输出尺寸"), createTranslatableLabel(kResolutionNote, page));

    m_namingCombo = new QComboBox(page);
    m_namingCombo->addItem(tr("序列号"), 0);
    m_namingCombo->addItem(tr("日期时间"), 1);
    m_namingCombo->addItem(tr("仅前缀"), 2);
    addSettingRow(page, QT_TR_NOOP("命名方式"), m_namingCombo);

    m_prefixEdit = new QLineEdit(page);
    m_prefixEdit->setMaximumWidth(220);
    addSettingRow(page, QT_TR_NOOP("文件名前缀"), m_prefixEdit);

    m_captureSoundCheck = new QCheckBox(tr("拍照时播放快门声音"), page);
    addSettingRow(page, QT_TR_NOOP("提示音"), m_captureSoundCheck);

    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

void SettingsDialog::buildRecordingPage()
{
    QWidget* page = createPage(QT_TR_NOOP("录像"));

    m_recordingFolderEdit = addFolderRow(page, QT_TR_NOOP("选择录像保存位置"));

    m_recordingFormatCombo = new QComboBox(page);
    m_recordingFormatCombo->addItem(QStringLiteral("MP4"), 5);
    m_recordingFormatCombo->addItem(QStringLiteral("AVI"), 4);
    m_recordingFormatCombo->addItem(QStringLiteral("FLV"), 6);
    addSettingRow(page, QT_TR_NOOP("格式"), m_recordingFormatCombo);

    m_recordingAnnotationsCheck = new QCheckBox(tr("包含动态批注"), page);
    addSettingRow(page, QT_TR_NOOP("批注"), m_recordingAnnotationsCheck);

    m_microphoneCheck = new QCheckBox(tr("录制麦克风声音"), page);
    addSettingRow(page, QT_TR_NOOP("麦克风"), m_microphoneCheck,
                  QT_TR_NOOP("使用系统默认麦克风；录制开始后不可更改"));

    addSettingRow(page, QT_TR_NOOP("输出尺寸"), createTranslatableLabel(kResolutionNote, page));

    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

void SettingsDialog::buildShortcutsPage()
{
    QWidget* page = createPage(QT_TR_NOOP("快捷键"));

    QLabel* space = createKeyLabel(tr("Space"), page);
    space->setProperty(kSourceProperty, QStringLiteral("Space"));
    addSettingRow(page, QT_TR_NOOP("拍照"), space);
    addSettingRow(page, QT_TR_NOOP("冻结 / 恢复"), createKeyLabel(QStringLiteral("F"), page));
    addSettingRow(page, QT_TR_NOOP("开始 / 停止录像"), createKeyLabel(QStringLiteral("R"), page));
    addSettingRow(page, QT_TR_NOOP("画笔"), createKeyLabel(QStringLiteral("P"), page));
    addSettingRow(page, QT_TR_NOOP("橡皮擦"), createKeyLabel(QStringLiteral("E"), page));
    addSettingRow(page, QT_TR_NOOP("撤销"), createKeyLabel(QStringLiteral("Ctrl+Z"), page));
    addSettingRow(page, QT_TR_NOOP("重做"), createKeyLabel(QStringLiteral("Ctrl+Shift+Z"), page));
    QLabel* esc = createKeyLabel(tr("Esc"), page);
    esc->setProperty(kSourceProperty, QStringLiteral("Esc"));
    addSettingRow(page, QT_TR_NOOP("关闭浮层"), esc);

    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

void SettingsDialog::buildDiagnosticsPage()
{
    QWidget* page = createPage(QT_TR_NOOP("设备诊断"));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    m_diagnosticsTitle = qobject_cast<QLabel*>(layout->itemAt(0)->widget());

    m_diagnosticsHint = new QLabel(tr("用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。"), page);
    m_diagnosticsHint->setObjectName(QStringLiteral("rizadadoreDiagnosticHint"));
    m_diagnosticsHint->setWordWrap(true);
    layout->addWidget(m_diagnosticsHint);

    m_summaryTitle = new QLabel(tr("系统摘要"), page);
    m_summaryTitle->setObjectName(QStringLiteral("rizadadoreDiagnosticSectionTitle"));
    layout->addWidget(m_summaryTitle);

    m_summaryBox = new QPlainTextEdit(page);
    m_summaryBox->setObjectName(QStringLiteral("rizadadoreDiagnosticSummary"));
    m_summaryBox->setReadOnly(true);
    m_summaryBox->setTabChangesFocus(true);
    m_summaryBox->setMinimumHeight(90);
    m_summaryBox->setMaximumHeight(108);
    layout->addWidget(m_summaryBox);

    auto* header = new QWidget(page);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 2, 0, 0);
    m_devicesTitle = new QLabel(tr("本机连接设备"), header);
    m_devicesTitle->setObjectName(QStringLiteral("rizadadoreDiagnosticSectionTitle"));
    m_deviceCountLabel = new QLabel(header);
    m_deviceCountLabel->setObjectName(QStringLiteral("rizadadoreDiagnosticCount"));
    headerLayout->addWidget(m_devicesTitle);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_deviceCountLabel);
    layout->addWidget(header);

    m_deviceList = new QTreeWidget(page);
    m_deviceList->setObjectName(QStringLiteral("rizadadoreDiagnosticDevices"));
    m_deviceList->setRootIsDecorated(false);
    m_deviceList->setItemsExpandable(false);
    m_deviceList->setAllColumnsShowFocus(true);
    m_deviceList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_deviceList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_deviceList->setMinimumHeight(150);
    // The list takes the room the page leaves, no more: asking for its usual preferred height
    // made the page taller than the dialog and put the buttons below half under its edge.
    m_deviceList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_deviceList->setColumnCount(4);
    m_deviceList->setHeaderLabels({tr("设备"), tr("识别结果"), tr("连接方式"), QStringLiteral("VID:PID")});
    QHeaderView* headerView = m_deviceList->header();
    headerView->setStretchLastSection(false);
    headerView->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        headerView->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    layout->addWidget(m_deviceList, 1);

    auto* buttons = new QWidget(page);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 4, 0, 0);
    buttonsLayout->addStretch(1);
    m_copyButton = new QPushButton(tr("复制设备信息"), buttons);
    connect(m_copyButton, &QPushButton::clicked, this, &SettingsDialog::copyDeviceInformation);
    m_exportButton = new QPushButton(tr("导出诊断包"), buttons);
    m_exportButton->setProperty("variant", QStringLiteral("primary"));
    connect(m_exportButton, &QPushButton::clicked, this, &SettingsDialog::exportDiagnosticsRequested);
    buttonsLayout->addWidget(m_copyButton);
    buttonsLayout->addWidget(m_exportButton);
    layout->addWidget(buttons);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(kRefreshIntervalMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { refreshDiagnostics(false); });
    m_refreshTimer->start();
}

void SettingsDialog::buildAboutPage()
{
    QWidget* page = createPage(QT_TR_NOOP("关于"));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    auto* card = new QWidget(page);
    card->setObjectName(QStringLiteral("rizadadoreAboutProduct"));
    auto* cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(16, 14, 16, 14);

    m_logoLabel = new QLabel(card);
    cardLayout->addWidget(m_logoLabel);
    updateAboutLogo();

    auto* texts = new QVBoxLayout;
    auto* appName = new QLabel(QStringLiteral("ZorviRizadadore"), card);
    appName->setObjectName(QStringLiteral("modalAboutAppName"));
    texts->addWidget(appName);
    m_versionLabel = new QLabel(QStringLiteral("v%1 \u00B7 %2")
                                    .arg(QCoreApplication::applicationVersion(),
                                         QStringLiteral("Linux ") + QSysInfo::buildCpuArchitecture()),
                                card);
    m_versionLabel->setObjectName(QStringLiteral("modalAboutVersion"));
    texts->addWidget(m_versionLabel);
    texts->addWidget(createTranslatableLabel(QT_TR_NOOP("© Zorvi。保留所有权利。"), card));
    cardLayout->addLayout(texts, 1);

    m_localUpdateButton = new QPushButton(card);
    m_localUpdateButton->setObjectName(QStringLiteral("localUpdateCheck"));
    connect(m_localUpdateButton, &QPushButton::clicked, this, &SettingsDialog::localUpdateRequested);
    cardLayout->addWidget(m_localUpdateButton);

    layout->addWidget(card);
    layout->addStretch(1);
}

void SettingsDialog::updateAboutLogo()
{
    if (!m_logoLabel)
        return;
    const QImage image(QStringLiteral(":/icons/app.png"));
    if (image.isNull()) {
        m_logoLabel->clear();
        return;
    }
    qreal ratio = m_logoLabel->devicePixelRatioF();
    if (!std::isfinite(ratio) || ratio < 1.0)
        ratio = 1.0;
    const int side = std::max(1, int(std::lround(kLogoSide * ratio)));
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_logoLabel->setPixmap(pixmap);
}

// ---------------------------------------------------------------------------------------------
// Events and re-translation

bool SettingsDialog::event(QEvent* event)
{
    const bool handled = ModalPanel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        QTimer::singleShot(0, this, [this] { updateAboutLogo(); });
    return handled;
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        applySettingsNow();
        accept();
        return;
    }
    ModalPanel::keyPressEvent(event);
}

void SettingsDialog::onCloseRequested()
{
    applySettingsNow();
    accept();
}

void SettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUI();
    ModalPanel::changeEvent(event);
}

void SettingsDialog::retranslateUI()
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QString source = widget->property(kSourceProperty).toString();
        if (source.isEmpty())
            continue;
        QString context = widget->property(kContextProperty).toString();
        if (context.isEmpty())
            context = QLatin1String(kContext);
        const QByteArray contextBytes = context.toUtf8();
        const QByteArray sourceBytes = source.toUtf8();
        const QString text = QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData());
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(text);
    }

    m_languageCombo->setItemText(0, tr("跟随系统"));
    m_themeCombo->setItemText(0, tr("跟随系统"));
    m_themeCombo->setItemText(1, tr("浅色"));
    m_themeCombo->setItemText(2, tr("深色"));
    m_annotationOutputCombo->setItemText(0, tr("画面 + 批注"));
    m_annotationOutputCombo->setItemText(1, tr("仅原始画面"));
    m_namingCombo->setItemText(0, tr("序列号"));
    m_namingCombo->setItemText(1, tr("日期时间"));
    m_namingCombo->setItemText(2, tr("仅前缀"));

    m_captureSoundCheck->setText(tr("拍照时播放快门声音"));
    m_recordingAnnotationsCheck->setText(tr("包含动态批注"));
    m_microphoneCheck->setText(tr("录制麦克风声音"));

    setTitle(tr("设置"));
    const char* const navTexts[] = {QT_TR_NOOP("常规"), QT_TR_NOOP("拍照"),     QT_TR_NOOP("录像"),
                                    QT_TR_NOOP("快捷键"), QT_TR_NOOP("设备诊断"), QT_TR_NOOP("关于")};
    for (int i = 0; i < m_navButtons.size(); ++i)
        m_navButtons.at(i)->setText(tr(navTexts[i]));

    m_permissionTitle->setText(tr("系统权限"));
    m_permissionsShown = false;
    refreshSystemPermissions(true);

    m_diagnosticsTitle->setText(tr("设备诊断"));
    m_diagnosticsHint->setText(tr("用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。"));
    m_summaryTitle->setText(tr("系统摘要"));
    m_devicesTitle->setText(tr("本机连接设备"));
    m_copyButton->setText(tr("复制设备信息"));
    m_exportButton->setText(tr("导出诊断包"));
    m_deviceList->setHeaderLabels({tr("设备"), tr("识别结果"), tr("连接方式"), QStringLiteral("VID:PID")});

    m_snapshotShown = false;
    refreshDiagnostics(true);
}

// ---------------------------------------------------------------------------------------------
// Settings: load, save, live apply

void SettingsDialog::connectLiveApply()
{
    auto apply = [this] { applySettingsNow(); };
    connect(m_microphoneCheck, &QCheckBox::toggled, this, &SettingsDialog::onMicrophoneToggled);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, apply);
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, apply);
    connect(m_photoFormatCombo, &QComboBox::currentIndexChanged, this, apply);
    connect(m_annotationOutputCombo, &QComboBox::currentIndexChanged, this, apply);
    connect(m_namingCombo, &QComboBox::currentIndexChanged, this, apply);
    connect(m_prefixEdit, &QLineEdit::editingFinished, this, apply);
    connect(m_captureSoundCheck, &QCheckBox::toggled, this, apply);
    connect(m_microphoneCheck, &QCheckBox::toggled, this, apply);
    connect(m_recordingAnnotationsCheck, &QCheckBox::toggled, this, apply);
    connect(m_recordingFormatCombo, &QComboBox::currentIndexChanged, this, apply);
}

void SettingsDialog::loadSettings()
{
    if (!m_config)
        return;
    m_loading = true;

    int language = m_config->value(QStringLiteral("System/language"), 1).toInt();
    if (language < 2)
        language = 1;
    m_languageCombo->setCurrentIndex(std::max(0, m_languageCombo->findData(language)));

    const QString theme = ThemeManager::preferenceToString(ThemeManager::preferenceFromString(
        m_config->value(QStringLiteral("UI/Theme"), QStringLiteral("system")).toString()));
    m_themeCombo->setCurrentIndex(std::max(0, m_themeCombo->findData(theme)));

    const QJsonObject module = m_config->moduleConfig(QLatin1String(kWhiteboard));
    const QString photoFolder = readString(module, "save_path", QString());
    showFolderPath(m_photoFolderEdit, photoFolder.isEmpty() ? AppPaths::dataPath() : photoFolder);
    const QString recordingFolder = readString(module, "recording_save_path", QString());
    showFolderPath(m_recordingFolderEdit,
                   recordingFolder.isEmpty() ? AppPaths::recordingPath() : recordingFolder);

    m_recordingFormatCombo->setCurrentIndex(
        std::max(0, m_recordingFormatCombo->findData(readInt(module, "recording_format", 5))));
    m_photoFormatCombo->setCurrentIndex(
        photoFormatIndexFor(readInt(module, "output_format", kDefaultPhotoFormat)));
    m_annotationOutputCombo->setCurrentIndex(readBool(module, "include_annotations", true) ? 0 : 1);
    // An index outside the list leaves the box without a selection.
    m_namingCombo->setCurrentIndex(readInt(module, "naming_method", 0));
    m_prefixEdit->setText(readString(module, "name_prefix", QStringLiteral("IMG")));
    m_captureSoundCheck->setChecked(readBool(module, "capture_sound_enabled", true));
    m_recordingAnnotationsCheck->setChecked(readBool(module, "recording_include_annotations", true));

    bool microphone = readBool(module, "recording_audio_enabled", false);
    if (microphone && m_permissions) {
        const QList<SystemPermissionInfo> list = m_permissions->permissions();
        for (const SystemPermissionInfo& info : list) {
            if (info.kind == SystemPermissionKind::Microphone && info.state != SystemPermissionState::Allowed
                && info.state != SystemPermissionState::SystemManaged)
                microphone = false;
        }
    }
    m_microphoneCheck->setChecked(microphone);

    m_loading = false;
}

void SettingsDialog::saveSettings()
{
    if (!m_config)
        return;

    m_config->setValue(QStringLiteral("System/language"), m_languageCombo->currentData().toInt());

    const ThemeManager::Preference preference =
        ThemeManager::preferenceFromString(m_themeCombo->currentData().toString());
    ThemeManager::instance()->setPreference(preference);
    m_config->setValue(QStringLiteral("UI/Theme"), ThemeManager::preferenceToString(preference));

    QJsonObject module = m_config->moduleConfig(QLatin1String(kWhiteboard));
    module.insert(QStringLiteral("output_format"), storedPhotoFormatFor(m_photoFormatCombo->currentText()));
    module.insert(QStringLiteral("save_path"), folderOf(m_photoFolderEdit));
    module.insert(QStringLiteral("recording_save_path"), folderOf(m_recordingFolderEdit));
    module.insert(QStringLiteral("recording_format"), m_recordingFormatCombo->currentData().toInt());
    module.insert(QStringLiteral("include_annotations"), m_annotationOutputCombo->currentData().toBool());
    module.insert(QStringLiteral("naming_method"), m_namingCombo->currentData().toInt());
    module.insert(QStringLiteral("name_prefix"), m_prefixEdit->text().trimmed());
    module.insert(QStringLiteral("capture_sound_enabled"), m_captureSoundCheck->isChecked());
    module.insert(QStringLiteral("recording_include_annotations"), m_recordingAnnotationsCheck->isChecked());
    if (!m_recordingBusy && !m_microphoneRequestPending)
        module.insert(QStringLiteral("recording_audio_enabled"), m_microphoneCheck->isChecked());
    m_config->setModuleConfig(QLatin1String(kWhiteboard), module);

    // The running application follows the stored values either way; the user learns once per
    // opening that they will not survive a restart.
    if (!m_config->save() && !m_saveFailureReported) {
        m_saveFailureReported = true;
        ToastWidget::show(this, tr("设置无法写入文件，重启后更改将丢失"), ToastWidget::Warning, 3500);
    }
}

void SettingsDialog::applySettingsNow()
{
    if (m_loading || !m_config)
        return;
    saveSettings();
    emit settingsChanged();
}

void SettingsDialog::selectDirectory(QLineEdit* edit, const QString& title)
{
    QString start = folderOf(edit);
    if (start.isEmpty())
        start = QDir::homePath();
    const QString chosen = QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    showFolderPath(edit, chosen);
    applySettingsNow();
}

void SettingsDialog::updateMicrophoneControlEnabled()
{
    if (m_microphoneCheck)
        m_microphoneCheck->setEnabled(!m_recordingBusy && !m_microphoneRequestPending);
}

// ---------------------------------------------------------------------------------------------
// Permissions

QString SettingsDialog::permissionName(SystemPermissionKind kind) const
{
    switch (kind) {
    case SystemPermissionKind::Camera:
        return tr("摄像头");
    case SystemPermissionKind::Microphone:
        return tr("麦克风");
    }
    return tr("未知权限");
}

QString SettingsDialog::permissionDescription(SystemPermissionKind kind) const
{
    switch (kind) {
    case SystemPermissionKind::Camera:
        return tr("用于实时预览、拍照和录像");
    case SystemPermissionKind::Microphone:
        return tr("仅在录制声音时使用");
    }
    return QString();
}

QString SettingsDialog::permissionStateText(SystemPermissionState state) const
{
    return tr(permissionStateLook(state).text);
}

QString SettingsDialog::permissionActionText(SystemPermissionAction action) const
{
    switch (action) {
    case SystemPermissionAction::RequestAccess:
        return tr("请求访问");
    case SystemPermissionAction::OpenSystemSettings:
        return tr("打开系统设置");
    case SystemPermissionAction::None:
        break;
    }
    return QString();
}

QString SettingsDialog::permissionStateProperty(SystemPermissionState state) const
{
    return QLatin1String(permissionStateLook(state).property);
}

void SettingsDialog::refreshSystemPermissions(bool force)
{
    if (!m_permissionSection || !m_permissionRows)
        return;
    const QList<SystemPermissionInfo> list = m_permissions ? m_permissions->permissions()
                                                           : QList<SystemPermissionInfo>();
    if (!force && m_permissionsShown && list == m_shownPermissions)
        return;
    m_shownPermissions = list;
    m_permissionsShown = true;
    m_permissionSection->setVisible(!list.isEmpty());

    QLayout* rowsLayout = m_permissionRows->layout();
    clearLayout(rowsLayout);

    for (const SystemPermissionInfo& info : list) {
        auto* statusBox = new QWidget(m_permissionRows);
        auto* statusLayout = new QHBoxLayout(statusBox);
        statusLayout->setContentsMargins(0, 0, 0, 0);
        statusLayout->setSpacing(8);
        auto* status = new QLabel(info.pending ? tr("正在请求…") : permissionStateText(info.state), statusBox);
        status->setObjectName(QStringLiteral("rizadadorePermissionStatus"));
        status->setProperty("permissionState", permissionStateProperty(info.state));
        repolish(status);
        statusLayout->addWidget(status);
        if (info.action != SystemPermissionAction::None) {
            auto* action = new QPushButton(permissionActionText(info.action), statusBox);
            action->setObjectName(QStringLiteral("rizadadorePermissionAction"));
            action->setEnabled(!info.pending);
            const SystemPermissionKind kind = info.kind;
            const SystemPermissionAction bound = info.action;
            connect(action, &QPushButton::clicked, this,
                    [this, kind, bound] { performPermissionAction(kind, bound); });
            statusLayout->addWidget(action);
        }
        QWidget* row = createSettingRow(m_permissionRows, new QLabel(permissionName(info.kind), m_permissionRows),
                                        new QLabel(permissionDescription(info.kind), m_permissionRows), statusBox);
        rowsLayout->addWidget(row);
    }
}

void SettingsDialog::performPermissionAction(SystemPermissionKind kind, SystemPermissionAction action)
{
    if (m_permissions && m_permissions->performAction(kind))
        return;
    ToastWidget::show(this,
                      action == SystemPermissionAction::RequestAccess ? tr("无法请求系统权限")
                                                                       : tr("无法打开系统权限设置"),
                      ToastWidget::Error, 2000);
}

void SettingsDialog::onPermissionsChanged()
{
    refreshSystemPermissions(false);
    m_snapshotShown = false;
    refreshDiagnostics(true);

    if (!m_microphoneRequestPending || !m_microphoneCheck || !m_permissions)
        return;
    const QList<SystemPermissionInfo> list = m_permissions->permissions();
    auto microphone = std::find_if(list.cbegin(), list.cend(), [](const SystemPermissionInfo& info) {
        return info.kind == SystemPermissionKind::Microphone;
    });
    if (microphone == list.cend() || microphone->pending)
        return;

    m_microphoneRequestPending = false;
    updateMicrophoneControlEnabled();
    if (microphone->state == SystemPermissionState::Allowed) {
        m_microphoneCheck->setChecked(true);
        return;
    }
    m_microphoneCheck->setChecked(false);
    ToastWidget::show(this,
                      microphone->state == SystemPermissionState::Restricted ? tr("麦克风受系统或组织限制")
                                                                             : tr("麦克风权限未允许，已保持关闭"),
                      ToastWidget::Warning, 4000);
}

void SettingsDialog::onMicrophoneToggled(bool checked)
{
    if (!checked || m_loading || !m_permissions)
        return;
    const QList<SystemPermissionInfo> list = m_permissions->permissions();
    auto microphone = std::find_if(list.cbegin(), list.cend(), [](const SystemPermissionInfo& info) {
        return info.kind == SystemPermissionKind::Microphone;
    });
    if (microphone == list.cend() || microphone->state == SystemPermissionState::Allowed
        || microphone->state == SystemPermissionState::SystemManaged)
        return;

    {
        const QSignalBlocker blocker(m_microphoneCheck);
        m_microphoneCheck->setChecked(false);
    }
    if (microphone->state == SystemPermissionState::NotRequested
        && microphone->action == SystemPermissionAction::RequestAccess) {
        m_microphoneRequestPending = true;
        updateMicrophoneControlEnabled();
        if (m_permissions->performAction(SystemPermissionKind::Microphone))
            return;
        m_microphoneRequestPending = false;
        updateMicrophoneControlEnabled();
        ToastWidget::show(this, tr("无法请求麦克风权限"), ToastWidget::Error, 2000);
        return;
    }
    ToastWidget::show(this,
                      microphone->state == SystemPermissionState::Denied
                          ? tr("麦克风权限未允许，请在“系统权限”中允许访问")
                          : tr("当前无法使用麦克风"),
                      ToastWidget::Warning, 4000);
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

void SettingsDialog::refreshDiagnostics(bool force)
{
    if (!m_diagnostics || !m_summaryBox || !m_deviceList)
        return;
    DeviceDiagnosticsSnapshot snapshot = m_diagnostics->snapshot();
    // The descriptive texts are left out: only what the probe saw decides a redraw.
    if (m_snapshotShown && !force && snapshot.candidateCount == m_shownSnapshot.candidateCount
        && snapshot.probeAvailable == m_shownSnapshot.probeAvailable
        && snapshot.truncated == m_shownSnapshot.truncated && snapshot.probeError == m_shownSnapshot.probeError
        && snapshot.previewRunning == m_shownSnapshot.previewRunning
        && snapshot.permissions == m_shownSnapshot.permissions
        && snapshot.candidates == m_shownSnapshot.candidates)
        return;
    m_shownSnapshot = std::move(snapshot);
    m_snapshotShown = true;
    const DeviceDiagnosticsSnapshot& s = m_shownSnapshot;

    QStringList lines{tr("应用：%1").arg(s.application), tr("操作系统：%1").arg(s.os),
                      tr("内核：%1").arg(s.kernel), tr("架构：%1").arg(s.architecture),
                      tr("QXSDK：%1").arg(s.sdkVersion)};
    for (const SystemPermissionInfo& info : s.permissions)
        lines << tr("%1权限：%2").arg(permissionName(info.kind), permissionStateText(info.state));
    m_summaryBox->setPlainText(lines.join(QLatin1Char('\n')));
    const int permissionLines = int(s.permissions.size());
    m_summaryBox->setMinimumHeight(90 + 16 * permissionLines);
    m_summaryBox->setMaximumHeight(108 + 16 * permissionLines);

    m_deviceList->clear();
    const int listed = int(s.candidates.size());
    if (!s.probeAvailable)
        m_deviceCountLabel->setText(tr("诊断接口不可用"));
    else if (s.candidateCount == 0)
        m_deviceCountLabel->setText(tr("未检测到连接设备"));
    else if (s.truncated || listed < s.candidateCount)
        m_deviceCountLabel->setText(tr("显示 %1 个，共 %2 个").arg(listed).arg(s.candidateCount));
    else
        m_deviceCountLabel->setText(tr("共 %1 个").arg(s.candidateCount));

    QList<QTreeWidgetItem*> items;
    items.reserve(listed);
    for (const DeviceDiagnosticCandidate& candidate : s.candidates) {
        QString recognition;
        switch (candidate.status) {
        case 0: recognition = tr("受支持"); break;
        case 1: recognition = tr("已检测，暂不支持"); break;
        case 2: recognition = tr("已检测，无法读取 VID/PID"); break;
        case 3: recognition = tr("其他视频设备"); break;
        default: break;
        }
        QString connection;
        switch (candidate.transport) {
        case 0: connection = candidate.usbConfirmed ? tr("USB（已确认）") : tr("USB"); break;
        case 1: connection = tr("其他"); break;
        case 2: connection = tr("未知"); break;
        default: break;
        }
        items << new QTreeWidgetItem(QStringList{
            candidate.name.isEmpty() ? tr("未命名设备") : candidate.name, recognition, connection,
            candidate.vidPid.isEmpty() ? tr("不可用") : candidate.vidPid});
    }
    m_deviceList->addTopLevelItems(items);
}

void SettingsDialog::copyDeviceInformation()
{
    if (!m_diagnostics)
        return;
    QGuiApplication::clipboard()->setText(m_diagnostics->reportText(m_diagnostics->snapshot()));
    ToastWidget::show(this, tr("设备信息已复制"), ToastWidget::Success, 2000);
}
