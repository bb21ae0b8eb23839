#include "app/program.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/client_scene.h"
#include "app/client_watches.h"
#include "app/combat_lines.h"
#include "app/front_end.h"
#include "app/installation.h"
#include "app/line_reader.h"
#include "app/terminal.h"
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "account/quit_logout.h"
#include "account/password_seal.h"
#include "core/remote_call_classes.h"
#include "account/saved_logins.h"
#include "engine/application.h"
#include "engine/device.h"
#include "engine/engine_loop.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

namespace app {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) { interrupted = 1; }

void CatchSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // A closed terminal ends the game as Ctrl-C does, with a clean stop.
  std::signal(SIGHUP, OnSignal);
  // A reader that goes away must not kill the client mid-frame.
  std::signal(SIGPIPE, SIG_IGN);
}

std::optional<engine::SettingsStore> OpenSettings(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (error) {
    engine::Log::Error("cannot make the folder of the settings database " + path + ": " + error.message());
    return std::nullopt;
  }
  return engine::SettingsStore::OpenOrStartFresh(path);
}

void DescribeDevice(const Config& config) {
  engine::DeviceInfo device = engine::SystemInfo::DetectHost();
  device.deviceUniqueIdentifier = InstallationId(config.settingsPath + ".id");
  engine::SystemInfo::Set(std::move(device));
}

// The game's quit-now, which tells the server when there is a ship.
void QuitNow() {
  game::GameManager* gm = game::GameManager::gm.get();
  game::QuitScreen* quit = gm ? gm->GetComponent<game::QuitScreen>() : nullptr;
  if (quit) {
    quit->OyundanHemenCik();
  } else {
    engine::Application::Quit();
  }
}

}  // namespace

int RunClient(const Config& config, RunOptions options) {
  CatchSignals();
  std::optional<engine::SettingsStore> settings = OpenSettings(config.settingsPath);
  if (!settings) return 1;
  game::ScopedClientPrefs prefs(*settings);
  const game::PasswordSeal seal = game::PasswordSeal::ForKeyFile(game::PasswordSeal::KeyPathFor(config.settingsPath));
  game::UseSavedLoginSeal(&seal);
  DescribeDevice(config);
  engine::Application::Reset();
  game::RegisterRemoteCalls();

  engine::SteadyClock clock;
  engine::Scene scene(clock);
  LoadClientScene(scene, config);

  // The front end writes into a buffer that goes to the terminal after each
  // step, so that the terminal can keep it out of the line being typed.
  std::ostringstream printed;
  FrontEnd frontEnd(scene, printed, ClientWatches());
  frontEnd.SetQuitAction(QuitNow);
  frontEnd.AddFeed(DamageTextLines{});
  std::unique_ptr<Terminal> terminal = Terminal::ForStandardStreams();
  auto show = [&] {
    terminal->Write(printed.view());
    printed.str("");
  };
  if (!options.script) {
    const ServerEntry& server = config.connection.servers[0];
    printed << "naval-client: connecting to " << server.address << ':' << server.port << " over "
            << TransportName(server.transport) << ". Type help for the commands.\n";
    show();
  }
  bool inputEnded = false;

  engine::ThreadSleeper sleeper;
  engine::Engine loop(scene, clock, sleeper, [&config] {
    const int rate = engine::Application::Settings().targetFrameRate;
    return rate > 0 ? rate : config.targetFrameRate;
  });
  while (!interrupted && !engine::Application::QuitRequested()) {
    for (const LineReader::Line& line : terminal->Poll()) {
      if (line.overlong) {
        printed << "? a line longer than " << LineReader::kMaxLine << " bytes was dropped\n";
      } else {
        frontEnd.Submit(line.text);
      }
    }
    // The end of input leaves the game as `quit` does, once.
    if (terminal->ended() && !inputEnded) {
      inputEnded = true;
      frontEnd.Submit("quit");
    }
    frontEnd.BeforeFrame();
    loop.RunFrame();
    frontEnd.AfterFrame();
    show();
  }
  scene.ApplicationQuit();
  game::UseSavedLoginSeal(nullptr);
  return 0;
}

}  // namespace app
