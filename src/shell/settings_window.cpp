/*
 * Assembles the side panel: a title strip with a close button, a banner, and a tab widget whose
 * four pages cover information, options, shortcuts and unit conversion. The constructor builds
 * everything once, with fixed pixel geometry, and keeps pointers to the parts that change later.
 * Clicks mostly leave as signals for the owner to act on; only the options page's two buttons
 * switch pages from here. The title texts come from static functions, so they can be had without a
 * window.
 */
#include "shell/settings_window.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

#include "engine/build_settings.h"
#include "shell/conversion_page.h"
#include "kit/qt_text.h"
#include "shell/shortcut_page.h"
#include "kit/skin.h"
#include "kit/skin_button.h"
#include "session/user_texts.h"

namespace cenke {

namespace {

// The parent owns the label; the pointer is returned so that callers can go on to set a font or
// picture.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(geometry);
    return l;
}

// Drawn at the highest ratio of the screens, so that it stays crisp on a scaled one.
QPixmap bannerPicture(QSize size, const QString& text, int pixelSize, Qt::Alignment align) {
    // Size and ratio work together: 216 x 45 at ratio 2 makes a pixmap of 432 x 90 pixels, while
    // the drawing below keeps using 216 x 45.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and the area outside the rounded corners is never
    // painted over.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0, QColor(0, 73, 140));
    fill.setColorAt(1, QColor(0, 40, 82));
    p.setBrush(fill);
    p.setPen(QColor(60, 110, 165));
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    p.setPen(skin::text());
    p.setFont(skin::captionFont(pixelSize, true));
    p.drawText(QRect(QPoint(12, 0), size - QSize(24, 0)), align | Qt::AlignVCenter, text);
    return pixmap;
}

// The day this file was compiled, as 2026-12-14 (__DATE__ reads "Dec 14 2026"; reproducible
// builds set it from SOURCE_DATE_EPOCH).
QString buildDate() {
    // Each month takes three letters, so its position gives the number: "Dec" is at 33, and 33 / 3
    // + 1 = 12.
    static const QString months = QStringLiteral("JanFebMarAprMayJunJulAugSepOctNovDec");
    const QString date = QStringLiteral(__DATE__);
    const int month = static_cast<int>(months.indexOf(date.left(3))) / 3 + 1;
    // __DATE__ pads a one-digit day with a space, so "Jan  5 2026" yields " 5", which is trimmed,
    // converted and written as 05.
    return QStringLiteral("%1-%2-%3")
        .arg(date.mid(7, 4))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(date.mid(4, 2).trimmed().toInt(), 2, 10, QLatin1Char('0'));
}

QString versionLine() {
    return QStringLiteral("版本 %1 · 构建于 %2")
        .arg(QString::fromUtf8(build::kVersion), buildDate());
}

}  // namespace

SettingsWindow::SettingsWindow()
    : SkinnedWindow(QStringLiteral("SettingsWindow"), QSize(232, 365), true) {
    setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(192,192,192); }"
        "QTabWidget::pane { border: 1px solid rgb(60,110,165); background: rgb(0,50,98); }"
        "QTabBar::tab { color: rgb(192,192,192); background: rgb(0,58,112); padding: 2px 3px;"
        " font-size: 10px; }"
        "QTabBar::tab:selected { color: rgb(255,0,255); background: rgb(0,73,140); }"
        "QPushButton { color: rgb(192,192,192); background: rgb(0,73,140);"
        " border: 1px solid rgb(60,110,165); border-radius: 3px; }"
        "QPushButton:hover { color: rgb(255,0,255); }"));
    setFont(skin::captionFont(11));

    title_ = label(this, "标题", {0, 0, 232, 16}, titleFor(InformationPage));
    title_->setFont(skin::captionFont(11, true));
    skin::decorationLine(this, "装饰线", 16, 232);
    auto* close = new SkinButton(this, QStringLiteral("关闭换算"), {218, 4, 8, 8},
                                 QStringLiteral("×"), skin::ButtonArt::Small);
    close->setAccessibleName(QStringLiteral("关闭面板"));
    close->setToolTip(QStringLiteral("关闭面板"));
    connect(close, &QAbstractButton::clicked, this, &SettingsWindow::closeClicked);
    label(this, "名称", {8, 24, 216, 45})
        ->setPixmap(bannerPicture({216, 45}, qtText(kProductName), 16, Qt::AlignLeft));
    // Lies within the banner's area and is created after it, so it is stacked on top.
    label(this, "版本", {172, 42, 50, 12}, QStringLiteral("版本:1.0"))
        ->setFont(skin::captionFont(9));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("设置选择夹"));
    pages_->setGeometry(8, 79, 216, 276);
    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them. The order of these calls sets the page indices: information 0, options 1, shortcuts 2,
    // conversion 3.
    pages_->addTab(informationPage(), QStringLiteral("关于我们"));
    pages_->addTab(optionsPage(), QStringLiteral("设置项目"));
    // The namespace is spelled out because inside this class the plain name ShortcutPage means the
    // page number; the same goes for ConversionPage below.
    shortcutPage_ = new cenke::ShortcutPage;
    pages_->addTab(shortcutPage_, QStringLiteral("快捷方式"));
    conversionPage_ = new cenke::ConversionPage;
    pages_->addTab(conversionPage_, QStringLiteral("单位换算"));
    // The pages are chosen by the panel's own buttons; the converter's lists need the full
    // height that a row of tabs would take.
    pages_->tabBar()->hide();
    // Connected after the pages are in, because adding the first one already changes the current
    // index and would send pageChanged during construction.
    connect(pages_, &QTabWidget::currentChanged, this, &SettingsWindow::pageChanged);
}

// An unknown page number gives an empty title. The converter's title here has no category;
// converterTitle adds one when it is known.
QString SettingsWindow::titleFor(int page) {
    switch (page) {
        case InformationPage:
            return QStringLiteral("    关于《岑柯财务计算器》");
        case OptionsPage:
            return QStringLiteral("    设置选项");
        case ShortcutPage:
            return QStringLiteral("    设置快捷键");
        case ConversionPage:
            return converterTitle({});
        default:
            return {};
    }
}

// With the category 长度 the title reads 单位换算：长度 after the leading spaces.
QString SettingsWindow::converterTitle(const QString& category) {
    const QString title = QStringLiteral("    单位换算");
    return category.isEmpty() ? title : title + QStringLiteral("：") + category;
}

// Also sets details_, which showHelpFilePath writes to, so the constructor has to build this page
// before that can be called.
QWidget* SettingsWindow::informationPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("关于我们页"));
    auto* inner = new QTabWidget(page);
    inner->setObjectName(QStringLiteral("注册选择夹"));
    inner->setGeometry(1, 1, 214, 250);
    auto* about = new QWidget;
    inner->addTab(about, QStringLiteral("岑柯"));
    label(about, "网站图标", {7, 5, 200, 60})
        ->setPixmap(
            bannerPicture({190, 56}, QStringLiteral("岑柯 · 财务计算器"), 15, Qt::AlignHCenter));
    details_ = label(about, "版本信息", {4, 116, 200, 56}, versionLine());
    details_->setWordWrap(true);
    details_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    details_->setFont(skin::captionFont(10));
    auto* author = label(about, "作者信息", {4, 172, 200, 52},
                         QStringLiteral("仿桌面商务计算器：连续计算、商业百分比、记忆与总和、"
                                        "舍入与小数位选择。\n© 2026 岑柯团队  保留所有权利。"));
    author->setWordWrap(true);
    author->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    author->setFont(skin::captionFont(11));
    const QString address = QString::fromUtf8(build::kWebAddress);
    auto* link = label(
        about, "网站主页", {38, 74, 140, 14},
        QStringLiteral("<a style=\"color:#c0c0c0\" href=\"%1\">访问岑柯网站</a>").arg(address));
    // Opened by the calculator, which says so when no browser can.
    link->setToolTip(address);
    connect(link, &QLabel::linkActivated, this, &SettingsWindow::webLinkClicked);
    label(about, "网站主页1", {35, 98, 140, 14}, QStringLiteral("联系我们：见网站"));
    return page;
}

// Rebuilds the text from the version line instead of appending, so a repeated call replaces the
// old path. The tooltip gives the whole path where the small label may cut it off.
void SettingsWindow::showHelpFilePath(const QString& path) {
    details_->setText(versionLine() + QStringLiteral("\n帮助文件：") + path);
    details_->setToolTip(path);
}

QWidget* SettingsWindow::optionsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("设置项目页"));
    auto* shortcuts = new QPushButton(qtText(kSetShortcutsText), page);
    shortcuts->setObjectName(qtText(kSetShortcutsText));
    shortcuts->setGeometry(5, 5, 80, 20);
    auto* conversion = new QPushButton(QStringLiteral("单位换算"), page);
    conversion->setObjectName(QStringLiteral("单位换算"));
    conversion->setGeometry(5, 25, 80, 20);
    shortcuts->setToolTip(QStringLiteral("32 个按键的组合键"));
    conversion->setToolTip(QStringLiteral("长度与面积的单位换算（借用显示屏）"));
    // Without focus, these buttons do not take the keyboard away from the widget that has it when
    // they are clicked.
    for (QPushButton* b : {shortcuts, conversion}) b->setFocusPolicy(Qt::NoFocus);
    // Sets the title itself, before the page is chosen.
    connect(shortcuts, &QPushButton::clicked, this, [this] {
        setTitleText(titleFor(ShortcutPage));
        choosePage(ShortcutPage);
    });
    // Sets no title, unlike the shortcut button. The signal goes out after choosePage, so a
    // receiver that fills in the converter's title or state acts last.
    connect(conversion, &QPushButton::clicked, this, [this] {
        choosePage(ConversionPage);
        emit conversionClicked();
    });
    return page;
}

void SettingsWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintPanelBackground(p, rect());
    // The strip is painted over the panel background and is 16 pixels high to match the title
    // label and the decoration line at 16.
    QRect strip(0, 0, width(), 16);
    skin::paintStripBackground(p, strip);
}

}  // namespace cenke
