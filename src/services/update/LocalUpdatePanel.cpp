/*
 * Builds the update window as one column of labels, a progress bar and a footer button, and guards
 * its closing. While the installing flag is set, Escape, a close event and the panel's own close
 * request each end here and do not reach the base class. The constructor leaves the texts empty;
 * after a language change a callback lets the owner set them again.
 */
#include "services/update/LocalUpdatePanel.h"

#include "services/update/LocalUpdate.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

LocalUpdatePanel::LocalUpdatePanel()
    : ModalPanel(nullptr)
{
    setObjectName(QStringLiteral("localUpdateWindow"));
    setBackdropEnabled(false);
    setWindowModality(Qt::NonModal);
    // Qt leaves this window out when it looks for the last open window, so closing it does not end
    // the application and leaving it open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(426, 230);

    auto* layout = new QVBoxLayout(contentWidget());
    layout->setContentsMargins(18, 10, 18, 8);
    layout->setSpacing(5);
    versionLabel = new QLabel(contentWidget());
    versionLabel->setWordWrap(true);
    statusLabel = new QLabel(contentWidget());
    statusLabel->setObjectName(QStringLiteral("localUpdateStatus"));
    statusLabel->setWordWrap(true);
    QFont bold = statusLabel->font();
    bold.setWeight(QFont::Bold);
    statusLabel->setFont(bold);
    hintLabel = new QLabel(contentWidget());
    hintLabel->setObjectName(QStringLiteral("modalHintLabel"));
    hintLabel->setWordWrap(true);
    progressBar = new QProgressBar(contentWidget());
    progressBar->setObjectName(QStringLiteral("localUpdateProgress"));
    progressBar->setRange(0, 100);
    layout->addWidget(versionLabel);
    layout->addWidget(statusLabel);
    layout->addWidget(hintLabel);
    layout->addWidget(progressBar);
    layout->addStretch();

    addFooterStretch();
    actionButton = addFooterButton(QString(), true);
    actionButton->setObjectName(QStringLiteral("localUpdateAction"));
}

LocalUpdatePanel::~LocalUpdatePanel()
{
    LocalUpdate::setNativeWindowOwner(this, nullptr);
}

void LocalUpdatePanel::keyPressEvent(QKeyEvent* event)
{
    if (installing && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    ModalPanel::keyPressEvent(event);
}

void LocalUpdatePanel::closeEvent(QCloseEvent* event)
{
    if (installing) {
        event->ignore();
        return;
    }
    ModalPanel::closeEvent(event);
}

void LocalUpdatePanel::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, for example on minimising, and keeps the
    // owner relation; a hide by the application drops it.
    if (!event->spontaneous())
        LocalUpdate::setNativeWindowOwner(this, nullptr);
    ModalPanel::hideEvent(event);
}

void LocalUpdatePanel::changeEvent(QEvent* event)
{
    ModalPanel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && onLanguageChanged)
        onLanguageChanged();
}

void LocalUpdatePanel::onCloseRequested()
{
    if (installing)
        return;
    ModalPanel::onCloseRequested();
}
