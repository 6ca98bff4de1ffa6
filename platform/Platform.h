#pragma once
// platform/: stand-ins for what a phone gives the game: analytics service, push messaging, device and
// app identity, the URL opener for the store page, local notifications.
#include "platform/PlatformServices.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/push/PushMessaging.h"
#include "platform/notifications/LocalNotifications.h"
