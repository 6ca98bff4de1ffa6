#pragma once
// app: the program: options, settings check, the platform wiring and automation scripts. Uses every
// layer under it; nothing includes app/.
//
// The program: reads options and settings, opens the data folder, builds the engine with the game's
// scenes and runs the frame loop windowed or headless.
int RunGame(int argc, char** argv);
