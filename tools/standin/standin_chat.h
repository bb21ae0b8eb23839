#pragma once
// The stand-in's chat: GameManager's networked object on the server side,
// which GameManager's broadcasts are sent on, and what the chat keeps: the
// word lists and the last lines of each fleet.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "net/network_behaviour.h"
#include "social/word_filter.h"

namespace engine {
class Scene;
}

namespace standin {

class ServerGameManager : public net::NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "GameManager"; }
};

// Adds the server's GameManager object to a world being loaded.
void BuildServerGameManager(engine::Scene& scene);

struct ChatState {
  static constexpr std::size_t kFleetHistory = 30;
  // How far a speech bubble is seen, in world units.
  static constexpr float kBubbleRange = 1500;
  // Placeholder words: a real server's lists are its own.
  game::YasakliKelimeListeleri words{{"BADWORD"}, {}, {}, {"SPAMWORD"}, {}};
  struct Line {
    std::string name;
    std::string message;
  };
  // Newest first, by fleet.
  std::map<int32_t, std::deque<Line>> fleets;
};

}  // namespace standin
