/*
 * Hands the command line to RunGame and exits with its result.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
