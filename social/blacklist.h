#pragma once
// The blacklist screen, on GameManager's object: the ids whose chat lines
// the client hides, shown as a list, and the add and remove buttons. The
// server keeps the list; each of its replies replaces GameManager's
// karaListediOyuncular whole.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class GameManager;

class BlacklistScreen : public engine::Component {
 public:
  // The add button's action code; the remove button passes the scene's.
  static constexpr int32_t kAdd = 1;

  static BlacklistScreen* Of(const GameManager& gm);

  void KaraListeGoster();
  void KaraListeEkleCikar(int32_t id);
  void KaraListeyeEkleOyuncu();

  // The replies' screen halves.
  void KaraListeGosterDonus(std::vector<int32_t> gelenKaraListeID);
  void KaraListeEkleDonus();

  engine::Ref<engine::InputField> karaListeOyuncuIDInputField;
  engine::Ref<engine::Text> karaListeEklenenOyuncularText;
};

// A player id typed or picked: a decimal int above 0.
std::optional<int32_t> PlayerIdOf(std::string_view text);

}  // namespace game
