#pragma once
// Combat's part of the scene: the projectile, rocket, Elmo's fire, impact,
// sound and floating-text templates; on the ship template its cannon, its
// projectiles and its muzzle flashes; on the game canvas the mobile attack
// and stop buttons.
#include <string>
#include <string_view>

#include "scene/builder.h"

namespace game {

// Projectiles of every ship by projectile index; decorative balls by index.
inline constexpr int kShipProjectiles = 10;
inline constexpr int kDecorativeBallTemplates = 15;
inline std::string ProjectileTemplate(int index) { return "Gulle" + std::to_string(index); }
inline std::string DecorativeBallTemplate(int index) { return "SahteGulle" + std::to_string(index); }

inline constexpr std::string_view kCannonSoundTemplate = "GulleSesi";
inline constexpr std::string_view kShipImpactTemplate = "GemiHasarPatlama";
inline constexpr std::string_view kCreatureImpactTemplate = "CanavarKanPatlamasi";
inline constexpr std::string_view kSplashTemplate = "SuPatlamasi";
inline constexpr std::string_view kRocketTemplate = "Roket";
inline constexpr std::string_view kRocketTextTemplate = "RoketHasarText";
inline constexpr std::string_view kRocketExplosionTemplate = "RoketPatlama";
inline constexpr std::string_view kElmosFireTemplate = "ElmosFire";
inline constexpr std::string_view kElmosFireExplosionTemplate = "ElmosFirePatlama";
inline constexpr std::string_view kStolenHealthTextTemplate = "PozitifTextLocal";
inline constexpr std::string_view kNetworkedTextTemplate = "DamageTextSayilar";

// The eight cannonball text variants: plain, shield, gunpowder and critical
// hit in every combination.
inline constexpr std::string_view kDamageTextTemplates[8] = {
    "HasarText",         "HasarTextKritikli",       "HasarTextBarutlu",       "HasarTextBarutKritikli",
    "HasarTextKalkan",   "HasarTextKalkanKritikli", "HasarTextKalkanBarutlu", "HasarTextBarutKritikKalkan"};

void RegisterCombatTemplates(engine::Scene& scene);
// The ship template's cannon, rockets and flash children.
void AddCombatShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the settings scene, whose mobile attack images it makes buttons of.
void BuildCombatScene(SceneBuilder& b);

}  // namespace game
