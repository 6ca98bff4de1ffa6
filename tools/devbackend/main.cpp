// ovaro-devbackend --data-dir DIR [--settings FILE] [--documents DIR] [--host ADDR]
//                  [--config-port N] [--backend-port N]
#include <signal.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

#include "tools/devbackend/DevBackend.h"

namespace {
// Exit code 2 marks a command line mistake; failures while starting or serving return 1.
int Usage(const std::string& problem) {
  std::cerr << "ovaro-devbackend: " << problem << "\n"
            << "usage: ovaro-devbackend --data-dir DIR [--settings FILE] [--documents DIR] [--host ADDR]\n"
            << "                        [--config-port N] [--backend-port N]   (port 0: any free port)\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  DevBackendOptions options;
  options.settingsFile = std::string(OVARO_SOURCE_DIR) + "/settings.json";
  options.documentsDir = std::string(OVARO_SOURCE_DIR) + "/tools/devbackend/documents";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Every option takes a value, so a lone last word ends here, even an unknown one: "--help"
    // reports a missing value.
    if (i + 1 >= argc) return Usage("missing value after " + arg);
    std::string value = argv[++i];
    try {
      if (arg == "--data-dir") options.dataDir = value;
      else if (arg == "--settings") options.settingsFile = value;
      else if (arg == "--documents") options.documentsDir = value;
      else if (arg == "--host") options.host = value;
      else if (arg == "--config-port") options.configPort = std::stoi(value);
      else if (arg == "--backend-port") options.backendPort = std::stoi(value);
      else return Usage("unknown option " + arg);
    } catch (const std::exception&) {
      // std::stoi throws both for text that is no number and for one too large for int.
      return Usage("bad number for " + arg);
    }
  }
  if (options.dataDir.empty()) return Usage("--data-dir is required");

  // Signals are taken by sigwait on this thread; the server threads never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // New threads inherit this mask, so it must be set before any server thread starts.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed would otherwise end the process; ignored, it
  // becomes an ordinary write error.
  signal(SIGPIPE, SIG_IGN);

  try {
    DevBackend backend(options);
    backend.Bind();
    std::thread server([&backend] { backend.Run(); });
    // A stop asked for before the accept loops start would be lost; "ready" waits for them.
    while (!backend.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Printed after Bind, so the ports are the real ones even when 0 was given. std::endl flushes,
    // so a parent process reading a pipe sees the line at once.
    std::cout << "ovaro-devbackend ready configPort=" << backend.configPort()
              << " backendPort=" << backend.backendPort() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    backend.Stop();
    // Stop makes Run return. The join must come before backend leaves scope, because the thread
    // uses it by reference.
    server.join();
    std::cout << "ovaro-devbackend stopped" << std::endl;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    return 1;
  }
  return 0;
}
