#pragma once
// The developer tools over the whole interface: the debug system's template "UI/Developer/DebugSystem"
// (the password request, and under the overlay's canvas group the frame-rate display, the log
// badge, the draggable open button, the console panel and the configuration window) and the
// configuration window's row template "UI/Developer/UIConfigElement".
#include "Scripts/Common/DebugSystem/DeveloperPassword.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

class DebugSystem;

inline constexpr const char* kDebugSystemTemplate = "UI/Developer/DebugSystem";
inline constexpr const char* kConfigElementTemplate = "UI/Developer/UIConfigElement";

void RegisterDeveloperToolsTemplates(engine::Resources& resources, const DeveloperPassword& password);
// Made as the canvas's last child, so the tools lie over every screen, popup and curtain.
DebugSystem& CreateDeveloperTools(engine::Resources& resources, engine::GameObject& canvas);
