/*
 * Lays out one product card and keeps its logo sharp on scaled screens. The constructor draws the
 * logo once, and the dialog calls updateAboutLogo again after a screen change. A click on the
 * button is only passed on as updateRequested; the page itself does no updating.
 */
#include "views/settings/AboutSettingsPage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Side in logical pixels; the bitmap's real size follows from the screen's ratio.
constexpr int kLogoSide = 72;

} // namespace

AboutSettingsPage::AboutSettingsPage(QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "关于"), parent)
{
    QVBoxLayout* layout = pageLayout();

    auto* card = new QWidget(this);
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
    // Holds no translated words, so it needs no part in a language change.
    m_versionLabel = new QLabel(QStringLiteral("v%1 \u00B7 %2")
                                    .arg(QCoreApplication::applicationVersion(),
                                         QStringLiteral("Linux ") + QSysInfo::buildCpuArchitecture()),
                                card);
    m_versionLabel->setObjectName(QStringLiteral("modalAboutVersion"));
    texts->addWidget(m_versionLabel);
    texts->addWidget(createTranslatableLabel(QT_TRANSLATE_NOOP("SettingsDialog", "© Zorvi。保留所有权利。"), card));
    cardLayout->addLayout(texts, 1);

    m_localUpdateButton = new QPushButton(card);
    m_localUpdateButton->setObjectName(QStringLiteral("localUpdateCheck"));
    connect(m_localUpdateButton, &QPushButton::clicked, this, &AboutSettingsPage::updateRequested);
    cardLayout->addWidget(m_localUpdateButton);

    layout->addWidget(card);
    layout->addStretch(1);
}

void AboutSettingsPage::updateAboutLogo()
{
    if (!m_logoLabel)
        return;
    const QImage image(QStringLiteral(":/icons/app.png"));
    // If the resource cannot be loaded, the label is emptied and the page works without a logo.
    if (image.isNull()) {
        m_logoLabel->clear();
        return;
    }
    qreal ratio = m_logoLabel->devicePixelRatioF();
    // The ratio is a factor and a divisor below, so values under 1, infinite or not a number are
    // replaced by 1.
    if (!std::isfinite(ratio) || ratio < 1.0)
        ratio = 1.0;
    // At a ratio of 1.5 this gives 72 * 1.5 = 108 device pixels.
    const int side = std::max(1, int(std::lround(kLogoSide * ratio)));
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Tells Qt that the 108 pixels cover 72 logical ones; without it the logo would be laid out
    // 108 wide.
    pixmap.setDevicePixelRatio(ratio);
    m_logoLabel->setPixmap(pixmap);
}
