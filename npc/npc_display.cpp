// The display half of every NPC class, run on each client's copy: creation,
// start and frame steps, sailing, heading pictures, the health bar, burning
// and sinking.
#include <string>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "engine/time.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "npc/npc_controller.h"
#include "npc/npc_scene_data.h"
#include "events/special_boss_effects.h"

namespace game {
namespace {

// Carries an NPC's copy from creation to sinking, branching on its NpcKind row. The constructor
// binds the synchronised fields that the row lists, Awake finds the child components, and Start
// settles destination, bar, name and pictures. After that the sync handlers only change where to
// sail, through gidilecekkonum and the route, and Update moves the ship a little each frame while
// route.isMoving holds. Pictures go through gemiSprites, which FillPictures loads with the intact
// or the damaged set and ChangeSpriteByDirection reads by heading. Health at zero sets gemiOldumu,
// which ends the frame steps and hands the ship to GemiBatir.
NpcSceneData* SceneData() {
  GameManager* gm = GameManager::gm.get();
  return gm ? NpcSceneData::Of(*gm) : nullptr;
}

template <class T>
T* ChildComponent(const engine::Transform& root, std::string_view path) {
  // A template may lack the child, so a missing path gives null and callers test the result.
  engine::Transform* at = root.Find(path);
  return at ? at->gameObject().GetComponent<T>() : nullptr;
}

// Pairs a set with two members of NpcSceneData rather than with vectors, so the table can be
// constexpr and serve whichever instance is live.
struct SpriteTables {
  NpcSpriteSet set;
  std::vector<engine::Sprite> NpcSceneData::*intact;
  std::vector<engine::Sprite> NpcSceneData::*damaged;
};
// NpcSpriteSet::None has no row. A set added to the enum needs one here, or FillPictures finds no
// table and leaves the pictures as they are.
constexpr SpriteTables kSpriteSets[] = {
    {NpcSpriteSet::Event, &NpcSceneData::eventGemiSprites, &NpcSceneData::eventGemiSpritesKirik},
    {NpcSpriteSet::XmasEvent, &NpcSceneData::xmasEventGemiSprites, &NpcSceneData::xmasEventGemiSpritesKirik},
    {NpcSpriteSet::Raid, &NpcSceneData::raidGemiSprites, &NpcSceneData::raidGemiSpritesKirik},
    {NpcSpriteSet::Admiral, &NpcSceneData::admiralGemiSprites, &NpcSceneData::admiralGemiSpritesKirik},
    {NpcSpriteSet::EventAdmiral, &NpcSceneData::eventAdmiralGemiSprites, &NpcSceneData::eventAdmiralGemiSpritesKirik},
    {NpcSpriteSet::OzelEventAdmiral, &NpcSceneData::ozelEventAdmiralGemiSprites,
     &NpcSceneData::ozelEventAdmiralGemiSpritesKirik},
    {NpcSpriteSet::XmasOzelEventAdmiral, &NpcSceneData::xmasOzelEventAdmiralGemiSprites,
     &NpcSceneData::xmasOzelEventAdmiralGemiSpritesKirik},
    {NpcSpriteSet::RaidAdmiral, &NpcSceneData::raidAdmiralGemiSprites, &NpcSceneData::raidAdmiralGemiSpritesKirik},
    {NpcSpriteSet::SkullboneAdmiral, &NpcSceneData::skullboneAdmiralGemiSprites,
     &NpcSceneData::skullboneAdmiralGemiSpritesKirik},
    {NpcSpriteSet::BaronAdmiral, &NpcSceneData::baronAdmiralGemiSprites, &NpcSceneData::baronAdmiralGemiSpritesKirik},
};

// Returns null for a set without a row; FillPictures takes that as nothing to change.
const std::vector<engine::Sprite>* SpriteSetOf(const NpcSceneData& data, NpcSpriteSet set, bool damaged) {
  for (const SpriteTables& t : kSpriteSets) {
    if (t.set == set) return &(data.*(damaged ? t.damaged : t.intact));
  }
  return nullptr;
}

}  // namespace

NpcSceneData* NpcSceneData::Of(const GameManager& gm) { return gm.GetComponent<NpcSceneData>(); }

// Gives the place of a picture within its set of four. The comparisons are strict, so a direction
// along an axis falls through to 3: (5, -2) gives 2, but (5, 0) and (0, 0) both give 3.
int HeadingIndex(engine::Vector3 d) {
  if (d.x > 0 && d.y > 0) return 0;
  if (d.x < 0 && d.y > 0) return 1;
  if (d.x > 0 && d.y < 0) return 2;
  return 3;
}

// Can and maxCan take bits 0 and 1 outright, so each kind's field list must begin with these two.
// The other fields exist only when the kind lists them, at the bit of their place in the list:
// gidileceksonkonum is bit 3 for a ship with an npcid and bit 2 for one without. Code that uses
// them must first test that they are there.
NpcController::NpcController(const NpcKind& kind) : Can(this, 0, 0), maxCan(this, 1, 0), kind_(kind) {
  if (const int bit = kind.BitOf(NpcField::npcid); bit >= 0) npcid.emplace(this, bit, 0);
  if (const int bit = kind.BitOf(NpcField::gidileceksonkonum); bit >= 0) {
    gidileceksonkonum.emplace(this, bit, engine::Vector3{}, &NpcController::SyncGemiyiKonumaYolla);
  }
  if (const int bit = kind.BitOf(NpcField::savasdurumukontrolsayacbaslatildi); bit >= 0) {
    savasdurumukontrolsayacbaslatildi.emplace(this, bit, false, &NpcController::SavasDurumuKontrolSayacDurum);
  }
  if (const int bit = kind.BitOf(NpcField::gidilecekkonum); bit >= 0) {
    syncGidilecekkonum.emplace(this, bit, engine::Vector3{}, &NpcController::SyncGemiyiHareketEttir);
  }
}

// Chooses the whole table; PictureBase gives the place in it, and the two must agree on the cases.
// Null means that there is no scene data or that the kind takes no pictures from a table.
const std::vector<engine::Sprite>* NpcController::PictureTable(bool damaged) const {
  const NpcSceneData* data = SceneData();
  if (!data) return nullptr;
  switch (kind_.pictures) {
    case NpcPictures::StandardTable:
      return damaged ? &data->standartGemiSpritesKirik : &data->standartGemiSprites;
    case NpcPictures::BonusTable: {
      const GameManager* gm = GameManager::gm.get();
      const int id = NpcIDCek();
      // These two show player ships, so their table is the manager's own; PictureBase gives the
      // matching 340 and 344, which are models 85 and 86 times four pictures.
      if ((id == 9 || id == 10) && gm) return damaged ? &gm->oyuncuGemiSpritesKirik : &gm->oyuncuGemiSprites;
      return damaged ? &data->standartGemiSpritesKirik : &data->standartGemiSprites;
    }
    case NpcPictures::ClassTable:
      return SpriteSetOf(*data, kind_.spriteSet, damaged);
    case NpcPictures::Monster:
      return &data->canavarSprites;
    default:
      return nullptr;
  }
}

// The first index of the kind's pictures: npcid 3 in a table of fours starts at 12 and uses 12 to
// 15. A class table that is not indexed by npcid starts at 0 for every npcid. A negative npcid
// becomes a huge size_t here, so callers check the sign themselves.
size_t NpcController::PictureBase(bool damaged) const {
  const int id = NpcIDCek();
  switch (kind_.pictures) {
    case NpcPictures::ClassTable:
      return (damaged ? kind_.damagedByNpcid : kind_.intactByNpcid) ? static_cast<size_t>(id) * 4 : 0;
    case NpcPictures::StandardTable: return static_cast<size_t>(id) * 4;
    case NpcPictures::BonusTable:
      if (id == 9) return 340;
      if (id == 10) return 344;
      return static_cast<size_t>(id) * 4;
    case NpcPictures::Monster: return static_cast<size_t>(id);
    default: return 0;
  }
}

// The four heading pictures from the class's table; a kind outside the
// table keeps what it shows, with a warning.
void NpcController::FillPictures(bool damaged) {
  if (kind_.pictures == NpcPictures::TemplateOwn) {
    // The damaged set overwrites the intact one, so later turns pick damaged pictures without
    // knowing that the ship burns. The intact case needs no work, as gemiSprites already holds the
    // template's own.
    if (damaged) gemiSprites = gemiSpritesKirik;
    return;
  }
  const std::vector<engine::Sprite>* table = PictureTable(damaged);
  if (!table) return;
  if (kind_.pictures == NpcPictures::Monster) {
    const size_t at = PictureBase(damaged);
    if (NpcIDCek() < 0 || at >= table->size()) {
      engine::Log::Warning(name() + ": no monster picture for npcid " + std::to_string(NpcIDCek()) + ".");
      return;
    }
    // A monster has one picture, so it is shown at once and gemiSprites is left alone.
    ChangeSprite((*table)[at]);
    return;
  }
  const size_t base = PictureBase(damaged);
  // The sign needs its own test: npcid -1 gives a base of four below zero, which wraps round, and
  // adding 4 brings it back to 0, which would pass the size check. The set is taken whole or not
  // at all: with 84 pictures npcid 20 uses 80 to 83, and 21 is refused.
  if (NpcIDCek() < 0 || base + 4 > table->size()) {
    engine::Log::Warning(name() + ": no ship pictures for npcid " + std::to_string(NpcIDCek()) + "; the shown one stays.");
    return;
  }
  for (size_t k = 0; k < 4; ++k) gemiSprites[k] = (*table)[base + k];
}

// The first child must be the one that carries the picture. Start fills the pictures again, so an
// npcid set between the two steps still gets its own set.
void NpcController::Awake() {
  engine::Transform& own = transform();
  if (own.childCount() > 0) {
    engine::GameObject& picture = own.GetChild(0)->gameObject();
    spriteRenderer = picture.GetComponent<engine::SpriteRenderer>();
    animator = picture.GetComponent<engine::Animator>();
  }
  canImage = ChildComponent<engine::Image>(own, kNpcFill);
  canslider = ChildComponent<engine::Slider>(own, kNpcSlider);
  FillPictures(false);
}

void NpcController::Start() {
  GameManager* gm = GameManager::gm.get();
  if (kind_.boss) {
    // A boss takes no tilemap and stays where it was spawned until its
    // synchronised destination says otherwise.
    gidilecekkonum = syncGidilecekkonum ? syncGidilecekkonum->get() : transform().position();
  } else {
    // A serverTilemap set beforehand wins over the manager's map.
    if (gm && !serverTilemap) tilemap = gm->tilemap;
    if (serverTilemap) tilemap = serverTilemap;
    gidilecekkonum = transform().position();
  }
  if (canslider) {
    canslider->SetMaxValue(static_cast<float>(maxCan.get()));
    canslider->SetValue(static_cast<float>(Can.get()));
  }
  NpcBilgileriniEslestir();
  // The ships are hidden below 1, the creatures at 0 or less: the same for
  // whole numbers.
  if (Can.get() < 1) {
    // An NPC that is already dead when it appears is hidden at once, without the waits and the
    // explosion of GemiBatir, and the flag keeps Update away from it.
    gemiOldumu = true;
    route.isMoving = false;
    gameObject().SetActive(false);
    return;
  }
  FillPictures(false);
  if (kind_.turns) {
    // An ordinary ship's destination is its own position at this point, so the direction is zero
    // and picture 3 is shown; a boss with a synchronised destination faces it.
    ChangeSpriteByDirection(gidilecekkonum - transform().position());
  } else {
    // A monster's picture was set by FillPictures just before; an empty gemiSprites[0] leaves it
    // in place.
    ChangeSprite(gemiSprites[0]);
  }
  // Only a client has a local ship to look for.
  if (kind_.nearbyEffects && isClient()) {
    // OnDestroy reads this, so that only a boss that was watching switches the effects off.
    watchesLocalShip_ = true;
    StartCoroutine(HaritadamiBak());
  }
}

void NpcController::Update() {
  if (gemiOldumu) return;
  if (kind_.boss) {
    GemiHareketEtsinLocal();
  } else {
    GemiHareketEtsinSunucu();
  }
  // A server's own instance sails the same route, so that its range checks
  // see the ship where the clients do; the bar and sinking are the clients'.
  if (isServer() && !isClient()) return;
  // Runs before the death test, so a hit that takes a burning kind straight to 0 still turns the
  // bar red and swaps in the damaged pictures before the ship sinks.
  HealthBarRule();
  if (Can.get() <= 0) {
    // Set before the routine starts; the next frame then returns at the top and the sinking is not
    // started twice.
    gemiOldumu = true;
    route.isMoving = false;
    StartCoroutine(GemiBatir());
  }
}

void NpcController::SyncGemiyiKonumaYolla(engine::Vector3, engine::Vector3) {
  GameManager* gm = GameManager::gm.get();
  // Covers a call that comes before Start has chosen the map, with the same preference for
  // serverTilemap.
  if (!tilemap) tilemap = serverTilemap ? serverTilemap : gm ? gm->tilemap : nullptr;
  if (!tilemap || !gidileceksonkonum) return;
  MoveToTarget(tilemap->WorldToCell(gidileceksonkonum->get()));
}

void NpcController::SyncGemiyiHareketEttir(engine::Vector3, engine::Vector3) {
  if (!syncGidilecekkonum) return;
  // Sets only the end point; GemiHareketEtsinLocal covers the distance frame by frame.
  gidilecekkonum = syncGidilecekkonum->get();
  // The handler only ever starts a move; arrival ends it.
  if (engine::Vector3::Distance(transform().position(), gidilecekkonum) > kArrival) route.isMoving = true;
  ChangeSpriteByDirection(gidilecekkonum - transform().position());
}

void NpcController::MoveToTarget(engine::Vector3Int newTarget) {
  route.MoveToTarget(*this, tilemap, transform().position(), newTarget, NpcRouteVariantOf(kind_.wireClass));
}

void NpcController::sunucugemigezdir(engine::Vector3Int gridPosition) {
  MoveToTarget(gridPosition);
  // A search that leaves no waypoints stops the ship, rather than letting it sail on to an old
  // gidilecekkonum.
  route.isMoving = !route.path.empty();
}

bool NpcController::IsWalkable(engine::Vector3Int position) const { return tilemap && tilemap->HasTile(position); }

// The path is kept while the ship is held, so it sails on from where it stopped. Release sets
// isMoving even with no route left; if the ship already stands at its destination, the next frame
// step clears it again.
void NpcController::SavasDurumuKontrolSayacDurum(bool, bool newvalue) {
  hiz = newvalue ? 0 : kSpeed;
  route.isMoving = !newvalue;
}

// gidilecekkonum is the current waypoint and route.path holds those after it. MoveTowards does not
// overshoot, and at most one waypoint is taken up per frame.
void NpcController::GemiHareketEtsinSunucu() {
  if (!route.isMoving) return;
  engine::Transform& own = transform();
  const float step = hiz * time().deltaTime();
  own.SetPosition(engine::Vector3::MoveTowards(own.position(), gidilecekkonum, step));
  if (engine::Vector3::Distance(own.position(), gidilecekkonum) >= kArrival) return;
  if (route.path.empty()) {
    route.isMoving = false;
    // Removes the remaining gap of less than kArrival, so that the ship rests exactly on its last
    // waypoint.
    own.SetPosition(gidilecekkonum);
  } else {
    gidilecekkonum = route.path.front();
    route.path.pop_front();
  }
  // After a waypoint this turns the ship to the next leg. At the end of the route the direction is
  // zero, which HeadingIndex maps to 3, so a resting ship shows picture 3.
  ChangeSpriteByDirection(gidilecekkonum - own.position());
}

// On arrival the boss keeps the heading it showed while sailing.
void NpcController::GemiHareketEtsinLocal() {
  if (!route.isMoving) return;
  engine::Transform& own = transform();
  const float step = hiz * time().deltaTime();
  own.SetPosition(engine::Vector3::MoveTowards(own.position(), gidilecekkonum, step));
  if (engine::Vector3::Distance(own.position(), gidilecekkonum) >= kArrival) return;
  route.isMoving = false;
  own.SetPosition(gidilecekkonum);
}

bool NpcController::LocalShipWithin(float range) const {
  const GameManager* gm = GameManager::gm.get();
  return gm && gm->MyShip && engine::Vector3::Distance(gm->MyShip->transform().position(), transform().position()) < range;
}

// Stops with the boss: its routines end when it is hidden or destroyed.
engine::Routine NpcController::HaritadamiBak() {
  for (;;) {
    co_await engine::WaitForSeconds{kBossNearbyEvery};
    // Fetched anew after each wait, since the manager may have gone in the meantime.
    GameManager* gm = GameManager::gm.get();
    if (gm && LocalShipWithin(kBossNearbyRange)) HalloweenBossGorduEfektleriAc(*gm, 1);
  }
}

void NpcController::OnDestroy() {
  GameManager* gm = GameManager::gm.get();
  if (watchesLocalShip_ && gm && LocalShipWithin(kBossNearbyRange)) HalloweenBossGorduEfektleriAc(*gm, 0);
}

void NpcController::ChangeSpriteByDirection(engine::Vector3 direction) {
  const int k = HeadingIndex(direction);
  if (kind_.pictures == NpcPictures::Animator) {
    const NpcSceneData* data = SceneData();
    if (!animator || !data) return;
    const engine::RuntimeAnimatorController& wanted = data->dragonAnimasyon[static_cast<size_t>(k)];
    // The running animation of the same heading is not restarted.
    if (!(animator->runtimeAnimatorController == wanted)) animator->runtimeAnimatorController = wanted;
    return;
  }
  ChangeSprite(gemiSprites[static_cast<size_t>(k)]);
}

// An empty sprite is ignored and the shown picture stays, so a gap in a set never blanks the ship.
void NpcController::ChangeSprite(const engine::Sprite& newSprite) {
  if (spriteRenderer && newSprite) spriteRenderer->sprite = newSprite;
}

void NpcController::NpcBilgileriniEslestir() {
  const GameManager* gm = GameManager::gm.get();
  const DilSistemi* dil = gm ? gm->DilSistemiObje.get() : nullptr;
  const int id = NpcIDCek();
  // A world without the language component (a server's) keeps the name it was given.
  if (!dil && kind_.name != NpcName::Fixed && !(kind_.name == NpcName::BonusList && (id == 9 || id == 10))) return;
  switch (kind_.name) {
    // Returns before the label is written, which keeps the template's text.
    case NpcName::Template: return;
    case NpcName::Fixed: gemiadioyuncularacik = std::string(kind_.fixedName); break;
    case NpcName::StandardList: gemiadioyuncularacik = dil ? dil->StandartNpcAdiCek(id) : ""; break;
    case NpcName::MonsterList: gemiadioyuncularacik = dil ? dil->CanavarAdiCek(id) : ""; break;
    case NpcName::BonusList:
      gemiadioyuncularacik = id == 9 ? "Virgo" : id == 10 ? "Leo" : dil ? dil->StandartNpcAdiCek(id) : "";
      break;
    case NpcName::AdmiralList: gemiadioyuncularacik = dil ? dil->AdmiralAdiCek(id) : ""; break;
    case NpcName::SpecialEventAdmiral:
      gemiadioyuncularacik = "Admiral " + (dil ? dil->OzelEtkinlikNpcAdiCek(id) : std::string());
      break;
  }
  if (auto* label = ChildComponent<engine::Label>(transform(), kNpcNameLabel)) label->text = gemiadioyuncularacik;
}

// With 1000 at most, 501 and up is green, 250 to 499 yellow and 249 or less red. Exactly 500 gives
// no colour, so the bar keeps the one it had; so does 0 of 0, which therefore sets nothing on
// fire.
std::optional<engine::Color> NpcBarColour(int32_t Can, int32_t most) {
  const float can = static_cast<float>(Can), whole = static_cast<float>(most);
  if (can > 0.5f * whole) return kNpcBarGreen;
  if (can < 0.25f * whole) return kNpcBarRed;
  if (can < 0.5f * whole) return kNpcBarYellow;
  return std::nullopt;
}

void NpcController::HealthBarRule() {
  if (canslider) canslider->SetValue(static_cast<float>(Can.get()));
  const std::optional<engine::Color> colour = NpcBarColour(Can.get(), maxCan.get());
  if (colour && canImage) canImage->color = *colour;
  // Fire starts at the same quarter mark as the red bar, so a change to the bar's limits moves
  // both. The flag keeps GemiYak from running again on each later red frame.
  if (colour == kNpcBarRed && kind_.burns && !npcgemiyaniyor) {
    npcgemiyaniyor = true;
    GemiYak();
  }
}

void NpcController::GemiYak() {
  if (engine::Transform* fire = transform().Find(kNpcBurning)) fire->gameObject().SetActive(true);
  if (kind_.burnFollowsLeg) {
    FillPictures(true);
    ChangeSpriteByDirection(gidilecekkonum - transform().position());
    return;
  }
  // The heading is found by matching the shown sprite, and this must come before FillPictures
  // overwrites gemiSprites. A ship showing picture 1 gets damaged picture 1; 3 stands both for the
  // last heading and for no match.
  size_t k = 3;
  if (spriteRenderer) {
    for (size_t i = 0; i < 3; ++i) {
      if (spriteRenderer->sprite == gemiSprites[i]) {
        k = i;
        break;
      }
    }
  }
  FillPictures(true);
  ChangeSprite(gemiSprites[k]);
}

engine::Routine NpcController::GemiBatir() {
  co_await engine::WaitForSeconds{kSinkFirstWait};
  GameManager* gm = GameManager::gm.get();
  const NpcSceneData* data = SceneData();
  if (kind_.explodes && gm && gm->efektMod && data) {
    // A range of 0 shows the explosion wherever the player is; with a range set, a client without
    // a ship of its own sees none.
    bool near = true;
    if (kind_.explosionRange > 0) {
      near = gm->MyShip && engine::Vector3::Distance(gm->MyShip->transform().position(), transform().position()) <
                               kind_.explosionRange;
    }
    if (near) {
      if (engine::GameObject* boom = scene().Instantiate(data->PatlamaAnimasyonu, &transform())) {
        boom->transform().SetLocalScale({kind_.explosionScale, kind_.explosionScale, kind_.explosionScale});
      }
    }
  }
  co_await engine::WaitForSeconds{kSinkSecondWait};
  // The copy stays hidden for good: the server shows a revived NPC by
  // sending the object anew, and may rely on that.
  if (kind_.clearsTarget && gm && gm->hedefgemi.get() == &gameObject()) gm->hedefgemi = nullptr;
  // Comes last because hiding the object ends its routines.
  gameObject().SetActive(false);
}

}  // namespace game
