/*
 * Registers the templates of the NPC ships, creatures and bosses and of two short effects, hands
 * them to the spawners, and fills the scene's NPC picture lists. Register wraps the common NpcBody
 * and a step for the kind into one recipe, and NpcShip and RegisterBoss add what ships and bosses
 * share. SetNpcSpawnerTemplates and BuildNpcScene fetch templates by name, so RegisterNpcTemplates
 * has to run before both.
 */
#include "scene/npc.h"

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "engine/collider.h"
#include "engine/effects.h"
#include "engine/renderers.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "net/network_identity.h"
#include "npc/kill_notices.h"
#include "npc/npc_classes.h"
#include "npc/npc_scene_data.h"
#include "npc/npc_spawners.h"
#include "scene/chests.h"
#include "events/special_boss_effects.h"

namespace game {
namespace {

// Our choice: the click box of an NPC, and how long the effects last.
constexpr float kClickBox = 20;
// Used both as the time the explosion emits and as the life of its particles.
constexpr float kExplosionTime = 1.75f;

// Makes names numbered from 0: Sprites("baron", 4) gives baron0 to baron3, and a count of 0 gives
// an empty list.
std::vector<engine::Sprite> Sprites(std::string_view prefix, int count) {
  std::vector<engine::Sprite> sprites;
  for (int i = 0; i < count; ++i) sprites.emplace_back(std::string(prefix) + std::to_string(i));
  return sprites;
}

// What every NPC template carries, in the order the controller reads it.
engine::GameObject& NpcBody(SceneBuilder& b, std::string_view name, std::string_view tag, bool picture) {
  engine::GameObject& npc = b.Tagged(b.At(name), tag);
  b.Add<net::NetworkIdentity>(npc);
  engine::GameObject& body = b.At("default", npc);
  // Kinds drawn by an Animator pass false and get that component on the same "default" child in
  // their own step.
  if (picture) b.Add<engine::SpriteRenderer>(body);
  b.Inactive(b.Add<engine::SpriteRenderer>("default/myshipunder", &npc).gameObject());
  engine::GameObject& canvas = b.At("OyuncuCanvas", npc);
  b.Add<engine::RectTransform>(canvas);
  // In world space the name and the slider move with the NPC instead of staying fixed on the
  // screen.
  b.Add<engine::Canvas>(canvas).renderMode = engine::RenderMode::WorldSpace;
  b.Ui<engine::RectTransform>("OyuncuAdBilgileri", canvas);
  // Steps that write a name find this label by the same path, so a change of the path has to be
  // made there too.
  b.Ui<engine::RichText>("OyuncuAdBilgileri/oyuncuadi", canvas);
  b.Ui<engine::Slider>("OyuncuAdBilgileri/Slider", canvas);
  b.Ui<engine::Image>("OyuncuAdBilgileri/Slider/Fill Area/Fill", canvas);
  // The box is centred on the NPC and reaches 10 to each side of it.
  b.Add<engine::BoxCollider>(npc).size = {kClickBox, kClickBox, 1};
  return npc;
}

// A routed ship: its burning child and its cannonball.
template <class C>
C& NpcShip(SceneBuilder& b, engine::GameObject& npc) {
  // The burning child sits under "default" and starts hidden.
  b.Inactive(b.At("default/gemiyan", npc));
  C& controller = b.Add<C>(npc);
  // Fetched while the recipe runs, so the cannonball template has to be registered by then.
  controller.gulle = b.scene().templates().Get(kNpcCannonballTemplate);
  return controller;
}

// Stores a recipe that makes the body first and then runs build on it, so build can rely on the
// body's children and add the controller last.
void Register(engine::Scene& scene, std::string_view name, std::function<void(SceneBuilder&, engine::GameObject&)> build,
              std::string_view tag, bool picture = true) {
  // The recipe outlives this call, and a string_view does not own its text, so the name and the
  // tag are copied into strings for it to capture.
  const std::string root(name), kind(tag);
  scene.templates().Register(root, [root, kind, build, picture](engine::Scene& s) {
    SceneBuilder b(s);
    engine::GameObject& npc = NpcBody(b, root, kind, picture);
    build(b, npc);
    return &npc;
  });
}

// A boss template whose label the controller leaves as the template writes it.
template <class C>
void RegisterBoss(engine::Scene& scene, std::string_view name, std::string_view label = {}) {
  // Copied for the same reason as the name: the recipe needs the label text after this call has
  // ended.
  const std::string text(label);
  Register(scene, name, [text](SceneBuilder& b, engine::GameObject& npc) {
    // Kind().pictures decides this twice: an Animator kind gets the Animator here and, through the
    // last argument of Register, no SpriteRenderer on its body. Other kinds get the reverse.
    if (C::Kind().pictures == NpcPictures::Animator) b.Add<engine::Animator>(b.At("default", npc));
    NpcShip<C>(b, npc);
    // Without a label the text stays as the body made it; the map, dragon and one of the Christmas
    // admirals are registered that way.
    if (text.empty()) return;
    if (auto* shown = b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", npc).GetComponent<engine::Label>()) shown->text = text;
  }, C::Kind().tag, C::Kind().pictures != NpcPictures::Animator);
}

// Makes an effect that plays once. With a lifetime of 1.75 it emits for 1.75 seconds, and each
// particle lives as long.
engine::GameObject* Effect(engine::Scene& s, std::string_view name, float lifetime) {
  engine::GameObject* root = s.CreateObject(std::string(name));
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  // A looping system would start again after its duration and never end by itself.
  particles->main.loop = false;
  particles->main.duration = lifetime;
  particles->main.startLifetime = lifetime;
  return root;
}

}  // namespace

// Each tag comes from the controller's own Kind(), so the object and its controller agree on it.
void RegisterNpcTemplates(engine::Scene& scene) {
  Register(scene, kBotTemplate, [](SceneBuilder& b, engine::GameObject& npc) { NpcShip<BotKontrol>(b, npc); },
           BotKontrol::Kind().tag);
  Register(scene, kKeyPieceTemplate, [](SceneBuilder& b, engine::GameObject& npc) {
    auto& ship = NpcShip<AnahtarParcaBotKontrol>(b, npc);
    // The two picture sets are paired by index: k = 2 sets anahtarparca2 in one and
    // anahtarparca_kirik2 in the other.
    for (size_t k = 0; k < 4; ++k) {
      ship.gemiSprites[k] = engine::Sprite("anahtarparca" + std::to_string(k));
      ship.gemiSpritesKirik[k] = engine::Sprite("anahtarparca_kirik" + std::to_string(k));
    }
  }, AnahtarParcaBotKontrol::Kind().tag);
  Register(scene, kDragonTemplate, [](SceneBuilder& b, engine::GameObject& npc) {
    // Takes the place of the sprite picture, which the false at the end of this registration
    // leaves out.
    b.Add<engine::Animator>(b.At("default", npc));
    NpcShip<DragonKontrol>(b, npc);
  }, DragonKontrol::Kind().tag, false);
  Register(scene, kBonusShipTemplate, [](SceneBuilder& b, engine::GameObject& npc) { NpcShip<BonusMapNpc>(b, npc); },
           BonusMapNpc::Kind().tag);
  Register(scene, kEventShipTemplate, [](SceneBuilder& b, engine::GameObject& npc) {
    NpcShip<EventBotKontrol>(b, npc);
    // Written after NpcShip on the finished body. If the object has no Label component, the name
    // is skipped and the ship is still made.
    if (auto* label = b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", npc).GetComponent<engine::Label>()) label->text = "Event Ship";
  }, EventBotKontrol::Kind().tag);
  Register(scene, kXmasShipTemplate, [](SceneBuilder& b, engine::GameObject& npc) {
    NpcShip<XmasEventNpcKontrol>(b, npc);
    if (auto* label = b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", npc).GetComponent<engine::Label>()) label->text = "Christmas Ship";
  }, XmasEventNpcKontrol::Kind().tag);
  Register(scene, kRaidShipTemplate, [](SceneBuilder& b, engine::GameObject& npc) { NpcShip<RaidMapBotKontrol>(b, npc); },
           RaidMapBotKontrol::Kind().tag);
  // The monster, the event creature and the cake add their controller directly instead of through
  // NpcShip, so they get no burning child and no cannonball.
  Register(scene, kMonsterTemplate, [](SceneBuilder& b, engine::GameObject& npc) { b.Add<YaratikKontrol>(npc); },
           YaratikKontrol::Kind().tag);
  Register(scene, kEventCreatureTemplate, [](SceneBuilder& b, engine::GameObject& npc) {
    b.Add<EtkinlikYaratikKontrol>(npc);
    if (auto* label = b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", npc).GetComponent<engine::Label>()) label->text = "Sea Spirit";
  }, EtkinlikYaratikKontrol::Kind().tag);
  Register(scene, kCakeTemplate, [](SceneBuilder& b, engine::GameObject& npc) {
    b.Add<PastaControl>(npc);
    if (auto* label = b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", npc).GetComponent<engine::Label>()) label->text = "Cake";
  }, PastaControl::Kind().tag);
  // The admirals and the baron differ in controller, template name and label; RegisterBoss reads
  // the tag and the way of drawing from the controller.
  RegisterBoss<AdmiralController>(scene, kMapAdmiralTemplate);
  RegisterBoss<DragonAdmiralController>(scene, kDragonAdmiralTemplate);
  RegisterBoss<EventAdmiralKontrol>(scene, kEventAdmiralTemplate, "Admiral Jack");
  RegisterBoss<OzelEventAdmiralKontrol>(scene, kOzelEventAdmiralTemplate, "Admiral Celeste");
  RegisterBoss<XmasOzelEventAdmiralKontrol>(scene, kXmasOzelEventAdmiralTemplate, "Snowman");
  RegisterBoss<RaidAdmiralKontrol>(scene, kRaidAdmiralTemplate, "Admiral Dreadnought");
  RegisterBoss<SkullAdmiralKontrol>(scene, kSkullAdmiralTemplate, "Admiral Skull");
  RegisterBoss<XmasEventAdmiralKontrol>(scene, kXmasAdmiralTemplate);
  RegisterBoss<BaronKontrol>(scene, kBaronTemplate, "Baron");
  scene.templates().Register(std::string(kNpcExplosionTemplate),
                             [](engine::Scene& s) { return Effect(s, kNpcExplosionTemplate, kExplosionTime); });
  scene.templates().Register(std::string(kNpcKillEffectTemplate), [](engine::Scene& s) {
    // Takes its length from the controller's constant, so changing that constant changes the
    // effect too.
    return Effect(s, kNpcKillEffectTemplate, NpcController::kKillEffectTime);
  });
}

// Copies template references into the spawners' fields by name. It creates no NPCs.
void SetNpcSpawnerTemplates(NpcSpawners& s, engine::Scene& scene) {
  const engine::Templates& t = scene.templates();
  s.standartNPCGemi = t.Get(kBotTemplate);
  s.haritaAmiralGemi = t.Get(kMapAdmiralTemplate);
  s.yaratik = t.Get(kMonsterTemplate);
  s.anahtarParcaNPCGemi = t.Get(kKeyPieceTemplate);
  s.dragonNPC = t.Get(kDragonTemplate);
  s.dragonAdmiral = t.Get(kDragonAdmiralTemplate);
  s.etkinlikNPC = t.Get(kEventShipTemplate);
  s.etkinlikAdmiral = t.Get(kEventAdmiralTemplate);
  s.etkinlikYaratik = t.Get(kEventCreatureTemplate);
  s.ozelEtkinlikAdmiral = t.Get(kOzelEventAdmiralTemplate);
  s.pastaAdmiral = t.Get(kCakeTemplate);
  s.xmasOzelEtkinlikAdmiral = t.Get(kXmasOzelEventAdmiralTemplate);
  s.XmasEtkinlikNPC = t.Get(kXmasShipTemplate);
  s.xmasEtkinlikAdmiral = t.Get(kXmasAdmiralTemplate);
  s.raidMapGemi = t.Get(kRaidShipTemplate);
  s.raidMapAdmiral = t.Get(kRaidAdmiralTemplate);
  s.skullboneAdmiralGemi = t.Get(kSkullAdmiralTemplate);
  s.baron = t.Get(kBaronTemplate);
  s.bonusHaritaDusmanGemi = t.Get(kBonusShipTemplate);
  // The five chest templates are not among those RegisterNpcTemplates makes, so the chests' own
  // registration has to come before this as well.
  s.Chest = t.Get(kChestTemplate);
  s.etkinlikChest = t.Get(kEventChestTemplate);
  s.xmasEtkinlikChest = t.Get(kXmasChestTemplate);
  s.korsanSandik = t.Get(kPirateChestTemplate);
  s.fortuneChest = t.Get(kFortuneChestTemplate);
}

// Takes the last manager found, inactive ones included, and does nothing without one. The picture
// data, the boss effects and the kill notices all go on the manager's object.
void BuildNpcScene(SceneBuilder& b) {
  GameManager* gm = nullptr;
  for (GameManager* found : b.scene().FindObjectsOfType<GameManager>(true)) gm = found;
  if (!gm) return;
  auto& data = b.Add<NpcSceneData>(gm->gameObject());
  // Four pictures to a kind in one flat list, so the numbers run from 0 to kStandardKinds × 4 - 1.
  // The _kirik list has the same length, so one index fits both.
  data.standartGemiSprites = Sprites("standartgemi", kStandardKinds * 4);
  data.standartGemiSpritesKirik = Sprites("standartgemi_kirik", kStandardKinds * 4);
  // Monsters have one picture to a kind, so here the list index is not multiplied by four.
  data.canavarSprites = Sprites("canavar", kMonsterKinds);
  for (size_t k = 0; k < 4; ++k) data.dragonAnimasyon[k] = engine::RuntimeAnimatorController("dragon" + std::to_string(k));
  data.eventGemiSprites = Sprites("eventgemi", 4);
  data.eventGemiSpritesKirik = Sprites("eventgemi_kirik", 4);
  data.xmasEventGemiSprites = Sprites("xmaseventgemi", 4);
  data.xmasEventGemiSpritesKirik = Sprites("xmaseventgemi_kirik", 4);
  data.raidGemiSprites = Sprites("raidgemi", 4);
  data.raidGemiSpritesKirik = Sprites("raidgemi_kirik", 4);
  // Laid out like the standard ships, with four pictures to an admiral level.
  data.admiralGemiSprites = Sprites("admiralgemi", kAdmiralLevels * 4);
  data.admiralGemiSpritesKirik = Sprites("admiralgemi_kirik", kAdmiralLevels * 4);
  data.eventAdmiralGemiSprites = Sprites("eventadmiral", 4);
  data.eventAdmiralGemiSpritesKirik = Sprites("eventadmiral_kirik", 4);
  data.ozelEventAdmiralGemiSprites = Sprites("ozeleventadmiral", 4);
  data.ozelEventAdmiralGemiSpritesKirik = Sprites("ozeleventadmiral_kirik", 4);
  // This list grows with kXmasAdmiralNames, but its _kirik list holds four pictures for all the
  // names, so the two share an index just for the first four.
  data.xmasOzelEventAdmiralGemiSprites = Sprites("xmasadmiral", kXmasAdmiralNames * 4);
  data.xmasOzelEventAdmiralGemiSpritesKirik = Sprites("xmasadmiral_kirik", 4);
  data.raidAdmiralGemiSprites = Sprites("raidadmiral", 4);
  data.raidAdmiralGemiSpritesKirik = Sprites("raidadmiral_kirik", 4);
  data.skullboneAdmiralGemiSprites = Sprites("skulladmiral", 4);
  data.skullboneAdmiralGemiSpritesKirik = Sprites("skulladmiral_kirik", 4);
  data.baronAdmiralGemiSprites = Sprites("baron", 4);
  data.baronAdmiralGemiSpritesKirik = Sprites("baron_kirik", 4);
  b.Add<SpecialBossEffects>(gm->gameObject());
  b.Add<NpcKillNotices>(gm->gameObject());
  // Both effects are looked up by name in the same scene, so their registration has to come first.
  data.PatlamaAnimasyonu = b.scene().templates().Get(kNpcExplosionTemplate);
  data.gemiOldurmeEfektPrefap = b.scene().templates().Get(kNpcKillEffectTemplate);
  // Uses the manager's canvas when it is set, and otherwise the object named "OyunIciCanvas".
  engine::GameObject& canvas = gm->oyunicicanvas ? *gm->oyunicicanvas : b.At("OyunIciCanvas");
  data.AmiralSayacText = &b.Placed(b.Ui<engine::Text>("AmiralSayac", canvas), {0, 420}, {300, 40});
}

}  // namespace game
