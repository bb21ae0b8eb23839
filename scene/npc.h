#pragma once
// The NPCs' part of the scene: one template per NPC class with the child
// layout the controller and the target panel read (child 0 "default" with
// the picture, its burning effect "default/gemiyan" and selection ring
// "default/myshipunder", the health bar and name label under
// "OyuncuCanvas/OyuncuAdBilgileri"), the explosion and kill-effect templates,
// and on the game-wide controller the NPC picture tables and the special
// maps' kill counter.
#include <string_view>

#include "scene/builder.h"

namespace game {

inline constexpr std::string_view kBotTemplate = "BotGemi";
inline constexpr std::string_view kKeyPieceTemplate = "AnahtarParcaBotGemi";
inline constexpr std::string_view kDragonTemplate = "DragonNpc";
inline constexpr std::string_view kBonusShipTemplate = "BonusMapNpc";
inline constexpr std::string_view kEventShipTemplate = "EventBotGemi";
inline constexpr std::string_view kXmasShipTemplate = "XmasEventNpcGemi";
inline constexpr std::string_view kRaidShipTemplate = "RaidMapBotGemi";
inline constexpr std::string_view kMonsterTemplate = "Yaratik";
inline constexpr std::string_view kEventCreatureTemplate = "EtkinlikYaratik";
inline constexpr std::string_view kCakeTemplate = "Pasta";
inline constexpr std::string_view kMapAdmiralTemplate = "HaritaAmiralGemi";
inline constexpr std::string_view kDragonAdmiralTemplate = "DragonAdmiral";
inline constexpr std::string_view kEventAdmiralTemplate = "EtkinlikAdmiral";
inline constexpr std::string_view kOzelEventAdmiralTemplate = "OzelEtkinlikAdmiral";
inline constexpr std::string_view kXmasOzelEventAdmiralTemplate = "XmasOzelEtkinlikAdmiral";
inline constexpr std::string_view kRaidAdmiralTemplate = "RaidMapAdmiral";
inline constexpr std::string_view kSkullAdmiralTemplate = "SkullboneAdmiralGemi";
inline constexpr std::string_view kXmasAdmiralTemplate = "XmasEtkinlikAdmiral";
inline constexpr std::string_view kBaronTemplate = "Baron";
inline constexpr std::string_view kNpcExplosionTemplate = "PatlamaAnimasyonu";
inline constexpr std::string_view kNpcKillEffectTemplate = "GemiOldurmeEfekti";
// The NPC cannonball: the first projectile.
inline constexpr std::string_view kNpcCannonballTemplate = "Gulle0";

// Standard kinds, monster kinds.
inline constexpr int kStandardKinds = 21, kMonsterKinds = 10;
// Map admiral levels, Christmas admiral names.
inline constexpr int kAdmiralLevels = 10, kXmasAdmiralNames = 48;

class NpcSpawners;

// The spawners' templates, from a world where RegisterNpcTemplates and
// RegisterChestTemplates ran.
void SetNpcSpawnerTemplates(NpcSpawners& spawners, engine::Scene& scene);

// Both a client and a server world need them.
void RegisterNpcTemplates(engine::Scene& scene);
// On the client's game-wide controller, after the core scene.
void BuildNpcScene(SceneBuilder& b);

}  // namespace game
