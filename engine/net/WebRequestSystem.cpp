/*
 * Forwards the early-frame step to one poll of the request manager.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/net/WebRequestManager.h"

void WebRequestSystem::EarlyFrame() { WebRequestManager::Instance().Poll(); }
