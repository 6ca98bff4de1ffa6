#pragma once
// The program: reads options and settings, opens the data folder, builds the engine with the game's
// scenes and runs the frame loop windowed or headless.
int RunGame(int argc, char** argv);
