#pragma once
// The notification test screen (build index 2): sends one reminder of each kind ten seconds ahead,
// and leads back to the game.
void BuildNotificationTestScene();
