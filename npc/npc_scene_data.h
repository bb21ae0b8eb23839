#pragma once
// What the game-wide controller holds for the NPCs: the ship pictures of
// every class by kind and heading, intact and damaged, the monsters'
// pictures, the dragon's animations, the explosion and kill-effect
// templates, and the special maps' kill counter. A feature component on the
// GameManager object.
#include <array>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/templates.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;

class NpcSceneData : public engine::Component {
 public:
  static NpcSceneData* Of(const GameManager& gm);

  // Four per standard kind, at npcid * 4 + heading.
  std::vector<engine::Sprite> standartGemiSprites;
  std::vector<engine::Sprite> standartGemiSpritesKirik;
  std::vector<engine::Sprite> canavarSprites;
  std::array<engine::RuntimeAnimatorController, 4> dragonAnimasyon{};
  std::vector<engine::Sprite> eventGemiSprites, eventGemiSpritesKirik;
  std::vector<engine::Sprite> xmasEventGemiSprites, xmasEventGemiSpritesKirik;
  std::vector<engine::Sprite> raidGemiSprites, raidGemiSpritesKirik;
  // The bosses': the map admiral's four per level, the Christmas admiral's
  // intact four per name (its damaged set is one for all), the others four.
  std::vector<engine::Sprite> admiralGemiSprites, admiralGemiSpritesKirik;
  std::vector<engine::Sprite> eventAdmiralGemiSprites, eventAdmiralGemiSpritesKirik;
  std::vector<engine::Sprite> ozelEventAdmiralGemiSprites, ozelEventAdmiralGemiSpritesKirik;
  std::vector<engine::Sprite> xmasOzelEventAdmiralGemiSprites, xmasOzelEventAdmiralGemiSpritesKirik;
  std::vector<engine::Sprite> raidAdmiralGemiSprites, raidAdmiralGemiSpritesKirik;
  std::vector<engine::Sprite> skullboneAdmiralGemiSprites, skullboneAdmiralGemiSpritesKirik;
  std::vector<engine::Sprite> baronAdmiralGemiSprites, baronAdmiralGemiSpritesKirik;
  engine::Template PatlamaAnimasyonu;
  engine::Template gemiOldurmeEfektPrefap;
  engine::Ref<engine::Text> AmiralSayacText;
};

}  // namespace game
