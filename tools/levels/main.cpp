// ovaro-levels: generate and verify the game's level files.
//
//   ovaro-levels generate [--out DIR] [--count N] [--from N] [--jobs N] [--draft]
//   ovaro-levels verify [--dir DIR] [--only A-B] [--jobs N] [--orders [--order-count N]] [--verbose]
//                       [--report-only paces,rules,duplicates,jams]
// --jobs defaults to $OVARO_JOBS, else one per core.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help") {
    std::cout << "usage: ovaro-levels generate [--out DIR] [--count N] [--from N] [--jobs N] [--draft]\n"
                 "       ovaro-levels verify [--dir DIR] [--only A-B] [--jobs N] [--orders [--order-count N]] [--verbose]\n"
                 "                           [--report-only paces,rules,duplicates,jams]\n";
    return args.empty() ? 2 : 0;
  }
  const std::string cmd = args[0];
  args.erase(args.begin());
  if (cmd == "verify") return CommandVerify(args);
  if (cmd == "generate") return CommandGenerate(args);
  std::cerr << "ovaro-levels: unknown command \"" << cmd << "\"\n";
  return 2;
}
