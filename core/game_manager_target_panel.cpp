// The side panel that shows the current target's health, name and avatar.
#include "core/game_manager.h"
#include "core/name_plate.h"
#include "core/number_format.h"
#include "core/player.h"
#include "core/target_kinds.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"

namespace game {
namespace {

// The sprite list is returned by reference, so nothing is copied and the result lives only as long
// as the game manager. The return after the switch covers a value that matches no case and gives
// the GemiResimleri list.
const std::vector<engine::Sprite>& Table(const GameManager& gm, AvatarTable table) {
  switch (table) {
    case AvatarTable::GemiResimleri: return gm.GemiResimleri;
    case AvatarTable::standartNpcResimler: return gm.standartNpcResimler;
    case AvatarTable::bossNpcResimler: return gm.bossNpcResimler;
    case AvatarTable::canavarResimler: return gm.canavarResimler;
    case AvatarTable::xmasEventNpcResimler: return gm.xmasEventNpcResimler;
    case AvatarTable::ozelNpcResimler: return gm.ozelNpcResimler;
  }
  return gm.GemiResimleri;
}

// Gathers what the avatar choice needs from whichever components the target carries. A component
// that is absent leaves its fields at the defaults of TargetFacts, so callers check KnowsItsKind
// first to avoid choosing from defaults.
TargetFacts FactsOf(const engine::GameObject& target) {
  TargetFacts facts{target.tag()};
  if (const auto* npc = target.GetComponent<TargetAvatarFacts>()) {
    facts.npcid = npc->AvatarNpcId();
    facts.towerMaksCan = npc->AvatarMaksCan();
  }
  if (const auto* player = target.GetComponent<Player>()) facts.hangiGemi = player->hangiGemi.get();
  return facts;
}

// The tag decides which component must be present: "oyuncunick" needs a Player, any other tag
// needs a TargetAvatarFacts. A target that has only the other one counts as unknown.
bool KnowsItsKind(const engine::GameObject& target) {
  return target.CompareTag("oyuncunick") ? target.GetComponent<Player>() != nullptr
                                         : target.GetComponent<TargetAvatarFacts>() != nullptr;
}

// On the team battle map the side stands in for the player's name: a nonzero hangitakim gives
// "BLUE", zero gives "RED".
std::string PlayerTargetName(const Player& target, int haritaKac) {
  if (haritaKac == kTeamBattleMap) return target.hangitakim.get() ? "BLUE" : "RED";
  return FleetTaggedName(target.klantagi.get(), target.oyuncuadi.get());
}

}  // namespace

// The text shows rounded numbers while the slider takes the exact ones, so a health of 49.6 reads
// as 50 but fills the bar to 49.6.
void GameManager::ShowHealth(const engine::Slider& health) {
  const int value = engine::Mathf::RoundToInt(health.value());
  const int maximum = engine::Mathf::RoundToInt(health.maxValue());
  if (Saldirdigimizkisican) {
    Saldirdigimizkisican->text =
        GelenSayiyiNoktaliYapDondur(engine::ToText(value)) + "/" + GelenSayiyiNoktaliYapDondur(engine::ToText(maximum));
  }
  if (Saldirdigimizkisislider) {
    // The maximum goes first so that the value is set against the new target's range and not the
    // previous target's.
    Saldirdigimizkisislider->SetMaxValue(health.maxValue());
    Saldirdigimizkisislider->SetValue(health.value());
  }
}

// The caller must have set hedefgemi, which is dereferenced at once. The child paths below are
// looked up by name, and a missing child leaves that part of the panel as it was.
void GameManager::RefreshTargetPanel() {
  engine::GameObject& target = *hedefgemi;
  if (Saldirdigimizkisiyanbilgigameobject) Saldirdigimizkisiyanbilgigameobject->SetActive(true);
  if (engine::Transform* bar = target.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/Slider")) {
    if (const auto* health = bar->gameObject().GetComponent<engine::Slider>()) ShowHealth(*health);
  }
  if (Saldirdigimizkisiad) {
    if (engine::Transform* label = target.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi")) {
      if (const auto* name = label->gameObject().GetComponent<engine::Label>()) Saldirdigimizkisiad->text = name->text;
    }
  }
  if (!SaldirdigimizkisiAvatar) return;
  // Without a choice the previous sprite stays and nothing is logged; an entry outside its table
  // also keeps the sprite but logs a warning.
  const std::optional<AvatarChoice> avatar = KnowsItsKind(target) ? AvatarFor(FactsOf(target)) : std::nullopt;
  if (avatar) {
    const std::vector<engine::Sprite>& table = Table(*this, avatar->table);
    if (avatar->entry >= 0 && static_cast<size_t>(avatar->entry) < table.size()) {
      SaldirdigimizkisiAvatar->sprite = table[static_cast<size_t>(avatar->entry)];
    } else {
      engine::Log::Warning("Target panel: no avatar " + std::to_string(avatar->entry) + " for " + target.tag());
    }
  }
  // This runs after the label copy above because it overwrites that text for players with the team
  // or fleet form of the name.
  if (const auto* player = target.GetComponent<Player>(); player && target.CompareTag("oyuncunick") && Saldirdigimizkisiad) {
    Saldirdigimizkisiad->text = PlayerTargetName(*player, HaritaKac);
  }
}

}  // namespace game
