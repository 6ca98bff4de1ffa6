/*
 * Answers whether a network is available from a pinned value if there is one, otherwise by
 * scanning the interfaces anew on each call.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace {
// -1: no override; 0 / 1: pinned. The machine's network, so the program's (a test or a script pins it).
std::atomic<int> g_override{-1};

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  // A failed query counts as no network.
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is checked before its
    // family is read.
    if (!a->ifa_addr) continue;
    int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = a->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}
}  // namespace

NetworkReachability Reachability::Current() {
  int pinned = g_override.load();
  // A pin of 1 gives true and 0 gives false; -1 falls through to the scan.
  bool reachable = pinned >= 0 ? pinned == 1 : AnyInterfaceUp();
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::SetReachabilityOverride(std::optional<bool> reachable) {
  g_override.store(reachable ? (*reachable ? 1 : 0) : -1);
}
