#pragma once
// PlatformServices: the start-up of the phone stand-ins: the app's identity (package id and version
// from settings, a device id derived from the machine id) and the URL opener.
#include <string>

class Settings;

/// Sets Application's identity and URL opener. Headless runs only log the addresses they would open.
void InitPlatformServices(const Settings& settings, bool headless);

/// SHA-256 hex of the machine id text; never the raw id. Empty text for an empty id.
std::string DeviceIdentifierFrom(const std::string& machineId);
/// The device id of this machine (from /etc/machine-id); a fixed fallback when it cannot be read.
std::string DeviceIdentifier();

/// Whether an address may be opened: http or https only.
bool IsOpenableUrl(const std::string& url);
/// Opens an http(s) address in the desktop's browser (SDL_OpenURL). Others are refused.
void OpenUrlWithDesktop(const std::string& url);
