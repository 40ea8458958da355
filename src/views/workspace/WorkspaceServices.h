#pragma once

class ConfigService;
class DiagnosticsService;
class SystemPermissionService;

// The long-lived services the workspace window uses, handed to it by whoever creates it (the
// application, which owns them and outlives the window). Any of them may be null: the window
// then leaves out what needs it.
struct WorkspaceServices
{
    ConfigService* config = nullptr;
    DiagnosticsService* diagnostics = nullptr;
    SystemPermissionService* permissions = nullptr;
};
