/*
 * Error text is stored before its signal goes out, so a slot that reads errorMessage sees the new
 * text; the config hooks do nothing until overridden.
 */
#include "viewmodels/shared/BaseViewModel.h"

BaseViewModel::BaseViewModel(QObject* parent)
    : QObject(parent)
{
}

BaseViewModel::~BaseViewModel() = default;

void BaseViewModel::loadConfig(ConfigService* config)
{
    Q_UNUSED(config);
}

void BaseViewModel::saveConfig(ConfigService* config)
{
    Q_UNUSED(config);
}

void BaseViewModel::setActive(bool active)
{
    m_active = active;
}

void BaseViewModel::setError(const QString& message)
{
    m_errorMessage = message;
    emit errorOccurred(message);
}

void BaseViewModel::clearError()
{
    m_errorMessage.clear();
}
