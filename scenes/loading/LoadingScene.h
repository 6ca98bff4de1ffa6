#pragma once
// scenes/loading: the loading scene built in code. Uses engine/, game/ and scenes/game (shared UI).
//
// The loading scene (build index 0): the loading bar, the review prompt, and the objects that live for
// the whole run (ad facade and adapters, usage events, push listener).
class Transform;
class LoadingScene_Ovaro;

void BuildLoadingScene();
/// The loading bar and its labels.
void BuildLoadingBar(Transform* canvas, LoadingScene_Ovaro* loading);
/// The review prompt with its five stars, hidden.
void BuildReviewPrompt(Transform* canvas, LoadingScene_Ovaro* loading);
/// The objects kept across scene loads; made only once per run.
void BuildPersistentObjects();
