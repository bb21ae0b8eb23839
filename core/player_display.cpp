// The change handlers that turn a ship's synchronised fields into what the
// player sees on it: name plate, id line, sprites and effects.
#include <algorithm>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/name_plate.h"
#include "core/player.h"
#include "core/ship_sprites.h"
#include "core/speed_effect.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Number of the text that ReadString looks up in the current language.
constexpr int kAssistantCaptainText = 669;

// gemiOzelBirSeyYapti packs its flags as prime factors: 2 for the crystal, 3 for the badge on the
// id line. So 6 carries both, 9 only the badge and 1 neither.
bool IsEven(int v) { return HasPrimeFlag(v, 2); }

}  // namespace

// Ignores its arguments and builds the plate from the current fields, so it can run whichever of
// them changed. Without a game manager the plate leaves the id out.
void Player::SyncOyuncuAdiYazdir(const std::string&, const std::string&) {
  const GameManager* gm = GameManager::gm.get();
  if (engine::Label* plate = NamePlate()) {
    plate->text = NamePlateText({oyuncuadi.get(), klantagi.get(), rutbe.get(), savasrutbe.get(), oyuncununid.get(),
                                 harita.get(), hangitakim.get(), gm && gm->idGozukmelimiMod});
  }
  ApplyReservedNameRule();
  gameObject().SetName(oyuncuadi.get());
}

// Hidden accounts: their own client still shows the hull; every other client
// shows nothing and cannot click the ship.
void Player::ApplyReservedNameRule() {
  const GameManager* gm = GameManager::gm.get();
  if (!gm || std::find(gm->hiddenShipNames.begin(), gm->hiddenShipNames.end(), oyuncuadi.get()) == gm->hiddenShipNames.end()) {
    return;
  }
  if (isLocalPlayer()) {
    // Child 0 stays active for the owner. The childCount test stops the loop early on a ship with
    // fewer than four children.
    for (size_t child = 1; child <= 3 && child < transform().childCount(); ++child) {
      transform().GetChild(child)->gameObject().SetActive(false);
    }
    return;
  }
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
  if (auto* collider = GetComponent<engine::BoxCollider>()) engine::Destroy(collider);
}

void Player::SyncHizTasiEfekti(bool, bool newValue) {
  if (!newValue) {
    // The effect is found again by its object name, so this path must match the name its prefab
    // gets when instantiated.
    if (engine::GameObject* effect = Child("HizTasiEfekti(Clone)")) engine::Destroy(effect);
    return;
  }
  const GameManager* gm = GameManager::gm.get();
  if (!gm || !gm->HizEfektiPrefab) return;
  engine::GameObject* effect = scene().Instantiate(gm->HizEfektiPrefab, transform().position());
  if (auto* rider = effect ? effect->GetComponent<HizEfektiScript>() : nullptr) rider->AnaGemi = &gameObject();
}

void Player::SyncGemiYarat(uint8_t, uint8_t) {
  // 255 is the value the field is constructed with; it is turned into model 0 before it serves as
  // an index.
  if (hangiGemi.get() == 255) hangiGemi.Set(0);
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  // Each model owns four consecutive sprites, one per heading: model 4 uses entries 16 to 19. Both
  // lists must hold the whole block, otherwise the ship keeps the sprites it had.
  const size_t first = static_cast<size_t>(hangiGemi.get()) * 4;
  if (first + 4 <= gm->oyuncuGemiSprites.size() && first + 4 <= gm->oyuncuGemiSpritesKirik.size()) {
    std::copy_n(gm->oyuncuGemiSprites.begin() + static_cast<std::ptrdiff_t>(first), 4, gemiSprites.begin());
    std::copy_n(gm->oyuncuGemiSpritesKirik.begin() + static_cast<std::ptrdiff_t>(first), 4, gemiSpritesKirik.begin());
  } else {
    engine::Log::Warning("Player: no sprites for ship model " + std::to_string(hangiGemi.get()));
  }
  if (isLocalPlayer()) {
    gm->GemimizDegisti(hangiGemi.get());
  } else {
    // Redraws another ship's health bars half a second after the model change. The method is
    // called by name, so the string must follow any renaming.
    Invoke("CaniGecGuncelle", 0.5f);
  }
  // Must come after the copying above, since it picks from the arrays just filled. The ship faces
  // the point it is sailing to.
  ChangeSpriteByDirection(gidilecekkonum - transform().position());
  GemiDegistiktenSonraEfektKontrolu();
}

void Player::ChangeSpriteByDirection(engine::Vector3 direction) {
  // The damaged set starts at 30 % of the maximum inclusive: 30 of 100 uses it, 31 of 100 does
  // not.
  const auto& sprites = UsesDamagedSprites(Can.get(), MaksCan.get()) ? gemiSpritesKirik : gemiSprites;
  ChangeSprite(sprites[static_cast<size_t>(DirectionIndex(direction.x, direction.y))]);
}

void Player::ChangeSprite(const engine::Sprite& sprite) {
  // An empty sprite is ignored, so the picture already shown stays.
  if (spriteRenderer && sprite) spriteRenderer->sprite = sprite;
}

void Player::GemiDegistiktenSonraEfektKontrolu() {
  // The old effect goes before any of the checks below, so a model without an effect, or the
  // option switched off, leaves the ship with none.
  if (ozelGemiEfekt) engine::Destroy(ozelGemiEfekt);
  ozelGemiEfekt.reset();
  const GameManager* gm = GameManager::gm.get();
  const std::optional<int> effect = ModelEffectIndex(hangiGemi.get());
  if (!gm || !gm->gemiozelefektMod || !effect) return;
  if (static_cast<size_t>(*effect) >= gm->ozelGemiEfektleri.size()) {
    engine::Log::Warning("Player: no effect " + std::to_string(*effect) + " for ship model " + std::to_string(hangiGemi.get()));
    return;
  }
  ozelGemiEfekt = scene().Instantiate(gm->ozelGemiEfektleri[static_cast<size_t>(*effect)], &transform());
}

// Passes the current health as both old and new value, so the handler sees no loss.
void Player::CaniGecGuncelle() { CanKontrol(Can.get(), Can.get()); }

void Player::SyncOyuncuIdYazdir(int32_t, int32_t) {
  // The line depends on both the bone deck and the special flags, which is why the handler of
  // either field ends up here.
  if (engine::Label* line = IdLine()) line->text = IdLineText(oyuncununkemikguvertesi.get(), gemiOzelBirSeyYapti.get());
}

void Player::SyncGemiOzelBirseyYapti(int32_t, int32_t) {
  const int v = gemiOzelBirSeyYapti.get();
  gemiOzelBirSeyYapti.Set(v);
  const GameManager* gm = GameManager::gm.get();
  const bool crystalShown = gm && gm->kristalnimetmod;
  engine::GameObject* crystal = Child("default/KristalNimet");
  // The owner's crystal follows the flag both ways: an odd value hides it. On other ships, below,
  // an odd value leaves it as it is.
  if (isLocalPlayer()) {
    if (crystal && !IsEven(v)) crystal->SetActive(false);
    if (crystal && IsEven(v) && crystalShown) crystal->SetActive(true);
    if (HasPrimeFlag(v, 3)) SyncOyuncuIdYazdir(oyuncununkemikguvertesi.get(), oyuncununkemikguvertesi.get());
    return;
  }
  if (crystal && IsEven(v) && harita.get() != kTeamBattleMap && crystalShown) crystal->SetActive(true);
  // On another ship a bone deck keeps its own id line; the badge is written only when the deck is
  // 0.
  if (HasPrimeFlag(v, 3) && oyuncununkemikguvertesi.get() == 0) {
    SyncOyuncuIdYazdir(oyuncununkemikguvertesi.get(), oyuncununkemikguvertesi.get());
  }
}

void Player::SyncDokunulmazlik(bool, bool newValue) {
  if (engine::Label* plate = NamePlate()) plate->color = newValue ? kGreen : kWhite;
}

void Player::SyncGemiBotKullanimi(bool, bool newValue) {
  GameManager* gm = GameManager::gm.get();
  if (!isLocalPlayer()) {
    if (!newValue) {
      // Once the assistant stops, the usual id line is rebuilt from the fields, as the yellow text
      // had replaced it.
      SyncOyuncuIdYazdir(oyuncununkemikguvertesi.get(), oyuncununkemikguvertesi.get());
    } else if (engine::Label* line = IdLine()) {
      const DilSistemi* dil = gm ? gm->DilSistemiObje.get() : nullptr;
      line->text = "<color=yellow>" + (dil ? dil->ReadString(kAssistantCaptainText) : std::string()) + "</color>";
    }
    return;
  }
  // The owner sees the assistant through the ring colour and not the id line; the game manager's
  // flag tells the rest of the client.
  ColourRing(newValue);
  if (gm) gm->yardimciKaptanAktifmi = newValue;
}

void Player::ColourRing(bool assistantSails) {
  engine::GameObject* ring = Child("default/myshipunder");
  auto* sprite = ring ? ring->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (sprite) sprite->color = assistantSails ? kGreen : kCyan;
}

}  // namespace game
