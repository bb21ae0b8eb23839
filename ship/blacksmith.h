#pragma once
// The blacksmith: seven crafts whose requirements show the needed and the
// owned amounts, green when the player has enough. The requests and replies
// sit on every ship object under the wire class "Player"; the screen is a
// feature component of GameManager's object. The server decides every craft.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ShipBlacksmith : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void DemirciMenusunuGosterSQL();
  void DemirciMenusunuGelistirSQL(int32_t gelenID);
  void DemirciMenusunuGosterSQLVeriDonus(const std::vector<int32_t>& gelenDizi, int64_t gelenElmas);
  void DemirciMenusunuGelistirSQLVeriDonus(int32_t gelenID);
};

inline constexpr int kBlacksmithCounts = 8;
inline constexpr int kRequirementTexts = 19;

// One requirement text: the needed amount, dotted, and the owned amount
// (count 0 to 7, or the pearls for -1), green when enough.
struct Requirement {
  int64_t needed;
  int count;
};
// By text index.
extern const Requirement kRequirements[kRequirementTexts];
std::string RequirementText(const Requirement& requirement, const std::vector<int32_t>& counts, int64_t pearls);

class BlacksmithScreen : public engine::Component {
 public:
  static BlacksmithScreen* Of();

  void DemirciMenusunuGoster();
  void DemirciMenusunuDuzenle(const std::vector<int32_t>& gelenDizi, int64_t gelenElmas);
  void DemirciMenusunuGelistir(int32_t id);
  void DemirciMenuBildirim(int32_t gelenVeri);

  std::vector<engine::Ref<engine::Text>> demirciMenusuTextler;
  // The inventory screen's notice panel.
  engine::Ref<engine::GameObject> envanterBildirimObje;
  engine::Ref<engine::Text> envanterBildirimText;
};

}  // namespace game
