#include "views/shared/CameraPropertiesDialog.h"

#include "services/CameraService.h"

#include <QEvent>
#include <QPushButton>

CameraPropertiesDialog::CameraPropertiesDialog(CameraService* service, QWidget* parent)
    : ModalPanel(parent), cameraService(service)
{
    setBackdropEnabled(false);
    setTitle(tr("设备属性"));
    setFixedSize(580, 480);
    addFooterStretch();
    okButton = addFooterButton(tr("确定"), true);
    connect(okButton, &QPushButton::clicked, this, [this] { deviceRemoved ? reject() : accept(); });
}

CameraPropertiesDialog::~CameraPropertiesDialog() = default;

void CameraPropertiesDialog::changeEvent(QEvent* event)
{
    ModalPanel::changeEvent(event);
}
