#pragma once
// The loading scene's start-up network objects: configuration download, geolocation, install report,
// connectivity checks and the network window.
class Transform;

void BuildStartupNetworkObjects(Transform* sceneRoot, Transform* canvas);
