#include "modules/BaseModule.h"

BaseModule::BaseModule(QObject* parent)
    : QObject(parent)
{
}

BaseModule::~BaseModule() = default;

void BaseModule::activate()
{
    if (m_active)
        return;
    m_active = true;
    onActivate();
    emit activated();
}

void BaseModule::deactivate()
{
    if (!m_active)
        return;
    onDeactivate();
    m_active = false;
    emit deactivated();
}

void BaseModule::cleanup()
{
    if (m_active)
        deactivate();
    m_initialized = false;
}
