/*
 * Guards activation with one flag, so repeated calls do not run the hooks, the view model switch
 * or the signals twice.
 */
#include "modules/BaseModule.h"

#include "viewmodels/shared/BaseViewModel.h"

BaseModule::BaseModule(QObject* parent)
    : QObject(parent)
{
}

BaseModule::~BaseModule() = default;

void BaseModule::activate()
{
    if (m_active)
        return;
    // Set before the hook and the signal, so a nested activate() returns at once.
    m_active = true;
    if (BaseViewModel* model = viewModel())
        model->setActive(true);
    onActivate();
    emit activated();
}

void BaseModule::deactivate()
{
    if (!m_active)
        return;
    onDeactivate(); // while the module still counts as active
    m_active = false;
    if (BaseViewModel* model = viewModel())
        model->setActive(false);
    emit deactivated();
}

void BaseModule::cleanup()
{
    if (m_active)
        deactivate();
    m_initialized = false;
}
