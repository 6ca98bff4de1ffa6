#pragma once
#include <functional>
#include <string>

/// The window installs this so scripts can take screenshots; it returns why it failed, or "".
void SetScriptScreenshotHook(std::function<std::string(const std::string&)> hook);
