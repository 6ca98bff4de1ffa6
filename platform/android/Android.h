#pragma once
// platform/android: the game's calls into Android classes. This desktop build has no Java side, so a
// class is whatever stand-in has been installed under its name (tests install fakes; nothing else does).
#include "platform/android/AndroidActivity.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPlugin.h"
#include "platform/android/VpnPlugin.h"
