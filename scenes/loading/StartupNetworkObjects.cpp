#include "scenes/loading/StartupNetworkObjects.h"

void BuildStartupNetworkObjects(Transform*, Transform*) {}
