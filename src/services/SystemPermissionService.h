#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>

#include <memory>

enum class SystemPermissionKind : int { Camera = 0, Microphone = 1 };
enum class SystemPermissionState : int {
    Allowed = 0,
    NotRequested = 1,
    Denied = 2,
    Restricted = 3,
    SystemManaged = 4,
    Unknown = 5
};
enum class SystemPermissionAction : int { None = 0, RequestAccess = 1, OpenSystemSettings = 2 };

inline size_t qHash(SystemPermissionKind kind, size_t seed = 0) noexcept
{
    return ::qHash(int(kind), seed);
}

struct SystemPermissionInfo
{
    SystemPermissionKind kind = SystemPermissionKind::Camera;
    SystemPermissionState state = SystemPermissionState::Unknown;
    SystemPermissionAction action = SystemPermissionAction::None;
    bool pending = false; // a request of this kind is in flight

    bool operator==(const SystemPermissionInfo& o) const
    {
        return kind == o.kind && state == o.state && action == o.action && pending == o.pending;
    }
    bool operator!=(const SystemPermissionInfo& o) const { return !(*this == o); }
};
Q_DECLARE_METATYPE(SystemPermissionInfo)

// Whether the application may use the camera and the microphone, what the user can do
// about it, and whether a request is under way. Lives on the GUI thread; the system's
// answer to a request may come on any thread and is queued back here.
class SystemPermissionService : public QObject
{
    Q_OBJECT

public:
    explicit SystemPermissionService(QObject* parent = nullptr);
    ~SystemPermissionService() override;

    // Always two entries, camera then microphone, asked afresh from the system.
    QList<SystemPermissionInfo> permissions() const;
    // Requests access or opens the system's privacy settings; true when the action started.
    bool performAction(SystemPermissionKind kind);

signals:
    void permissionsChanged();

private:
    struct Link;
    void finishRequest(SystemPermissionKind kind, bool marked);

    QSet<SystemPermissionKind> m_pending;
    // Shared with completions still out in the system; cleared when the service goes.
    std::shared_ptr<Link> m_link;
};
