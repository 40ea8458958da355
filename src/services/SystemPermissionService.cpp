/*
 * Reports camera and microphone permissions and starts the actions that change them. The state
 * itself comes from the platform layer on each query; the service adds which requests are still
 * waiting. A request marks its kind as pending and hands a completion to the platform; the
 * completion queues finishRequest back onto the service's thread, which clears the mark and
 * signals listeners to ask again.
 */
#include "services/SystemPermissionService.h"

#include "services/SystemPermissionPlatform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

// What a completion that outlives the call holds: the service, or null once it is gone.
// The service's destructor clears it under the mutex, so a completion running on a
// foreign thread either posts to a live service or does nothing.
struct SystemPermissionService::Link
{
    QMutex mutex;
    SystemPermissionService* service = nullptr;
};

SystemPermissionInfo SystemPermissionPlatform::infoForAuthorizationStatus(SystemPermissionKind kind, int status)
{
    struct Row { SystemPermissionState state; SystemPermissionAction action; };
    // Indexed by the status, so the row order is the status numbering: 2 gives Denied with
    // OpenSystemSettings, while -1 or 4 falls outside and gives Unknown.
    static constexpr Row kRows[] = {
        {SystemPermissionState::NotRequested, SystemPermissionAction::RequestAccess}, // not determined
        {SystemPermissionState::Restricted, SystemPermissionAction::None},            // restricted
        {SystemPermissionState::Denied, SystemPermissionAction::OpenSystemSettings},  // denied
        {SystemPermissionState::Allowed, SystemPermissionAction::None},               // authorised
    };
    SystemPermissionInfo info;
    info.kind = kind;
    if (status >= 0 && status < int(std::size(kRows))) {
        info.state = kRows[status].state;
        info.action = kRows[status].action;
    } else {
        info.state = SystemPermissionState::Unknown;
        info.action = SystemPermissionAction::None;
    }
    return info;
}

SystemPermissionService::SystemPermissionService(QObject* parent)
    : QObject(parent)
    , m_link(std::make_shared<Link>())
{
    qRegisterMetaType<SystemPermissionInfo>("SystemPermissionInfo");
    m_link->service = this;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Access can be changed in the system's settings while another application is active, so
        // listeners are told to ask again on return.
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                emit permissionsChanged();
        });
    }
}

SystemPermissionService::~SystemPermissionService()
{
    // Waits for a completion that is just posting; later ones find null and post nothing.
    QMutexLocker lock(&m_link->mutex);
    m_link->service = nullptr;
}

QList<SystemPermissionInfo> SystemPermissionService::permissions() const
{
    QList<SystemPermissionInfo> list = SystemPermissionPlatform::currentPermissions();
    for (SystemPermissionInfo& info : list)
        info.pending = m_pending.contains(info.kind);
    return list;
}

bool SystemPermissionService::performAction(SystemPermissionKind kind)
{
    const QList<SystemPermissionInfo> list = permissions();
    const auto it = std::find_if(list.cbegin(), list.cend(),
                                 [kind](const SystemPermissionInfo& info) { return info.kind == kind; });
    if (it == list.cend() || it->action == SystemPermissionAction::None || it->pending)
        return false;

    bool marked = false;
    if (it->action == SystemPermissionAction::RequestAccess) {
        // The mark makes a second performAction of this kind return false until it is removed;
        // opening the settings sets none, so that can be repeated.
        m_pending.insert(kind);
        marked = true;
        emit permissionsChanged();
    }

    std::shared_ptr<Link> link = m_link;
    auto completion = [link, kind, marked]() {
        // performAction does not hold this mutex while it calls the platform, so a completion run
        // at once inside that call does not deadlock.
        QMutexLocker lock(&link->mutex);
        if (SystemPermissionService* service = link->service) {
            // Posting is thread-safe; a service deleted before the call runs drops it.
            QMetaObject::invokeMethod(
                service, [service, kind, marked] { service->finishRequest(kind, marked); },
                Qt::QueuedConnection);
        }
    };

    const bool started = SystemPermissionPlatform::performAction(kind, completion);
    // Nothing was started, so no answer will come to remove the mark.
    if (marked && !started) {
        m_pending.remove(kind);
        emit permissionsChanged();
    }
    return started;
}

void SystemPermissionService::finishRequest(SystemPermissionKind kind, bool marked)
{
    if (marked)
        m_pending.remove(kind);
    emit permissionsChanged();
}
