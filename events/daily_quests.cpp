/*
 * Runs the daily-quest window and its requests. Picking a kind stores it and asks the server about
 * it; the info reply lands on ShipDailyQuests, which keeps the running kind and its map level and
 * passes the rest to the window for a full redraw. The action button then opens the start or the
 * give-up panel, depending on that stored running kind, and confirming sends the picked kind. A
 * reward reply refreshes hotbar, wallet and tracker and writes a logbook line. Scene objects are
 * found by child path, and missing ones are skipped.
 */
#include "events/daily_quests.h"

#include <optional>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "sailing/hotbar.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

// Ids of display texts, resolved through ReadText each time the window or a logbook line is
// written.
constexpr int kQuestActive = 222;
constexpr int kCancel = 51;
constexpr int kQuestCanBeStarted = 221;
constexpr int kAccept = 223;
constexpr int kMap = 209;
constexpr int kAcceptQuestion = 226;
constexpr int kCompleted = 230;
constexpr int kExperience = 197, kGold = 198, kPearl = 199;
constexpr size_t kTaskRows = 2, kRewardRows = 3;
// The reward icons: experience, gold, pearls.
constexpr std::array<size_t, kRewardRows> kRewardIcons = {6, 1, 2};
constexpr engine::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

std::string Dotted(int64_t number) { return GelenSayiyiNoktaliYapDondur(std::to_string(number)); }

// Gives null when the object, the child or the component is missing. SetText and Colour accept
// that null, so callers can chain them without checks and an incomplete scene just leaves that
// part undrawn.
template <class T>
T* Child(const engine::GameObject* object, std::string_view path) {
  engine::Transform* found = object ? object->transform().Find(path) : nullptr;
  return found ? found->gameObject().GetComponent<T>() : nullptr;
}
template <class T>
T* Child(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t index, std::string_view path) {
  return index < objects.size() ? Child<T>(objects[index].get(), path) : nullptr;
}
void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}
void Colour(engine::Text* text, engine::Color colour) {
  if (text) text->color = colour;
}
// Touches at most `count` entries from the front and never runs past the list, so a scene with
// fewer rows than expected is fine.
void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t count, bool shown) {
  for (size_t i = 0; i < std::min(count, objects.size()); ++i) engine::SetActive(objects[i], shown);
}
// Must hold before ShowKind is called, which indexes its per-kind arrays without a check of its
// own.
bool InKinds(int kind) { return kind >= 0 && kind < DailyQuests::kKinds; }

}  // namespace

void ShipDailyQuests::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipDailyQuests::GunlukGorevlerBilgiGosterSQL>("Player", "GunlukGorevlerBilgiGosterSQL");
  calls.Reply<&ShipDailyQuests::GunlukGorevlerBilgiGosterDonenVeriSonucu>("Player",
                                                                         "GunlukGorevlerBilgiGosterDonenVeriSonucu");
  calls.Request<&ShipDailyQuests::GunlukGorevBaslatSQL>("Player", "GunlukGorevBaslatSQL");
  calls.Request<&ShipDailyQuests::GunlukGorevVazgecSQL>("Player", "GunlukGorevVazgecSQL");
  calls.Reply<&ShipDailyQuests::GunlukGorevlerineEklemeYapDonenVeriSonucu>("Player",
                                                                          "GunlukGorevlerineEklemeYapDonenVeriSonucu");
}

void ShipDailyQuests::GunlukGorevlerBilgiGosterSQL(int32_t gelenGorevID) {
  SendOnShip<&ShipDailyQuests::GunlukGorevlerBilgiGosterSQL>(*this, gelenGorevID);
}
void ShipDailyQuests::GunlukGorevBaslatSQL(int32_t gelenGorevID) {
  SendOnShip<&ShipDailyQuests::GunlukGorevBaslatSQL>(*this, gelenGorevID);
}
void ShipDailyQuests::GunlukGorevVazgecSQL(int32_t gelenGorevID) {
  SendOnShip<&ShipDailyQuests::GunlukGorevVazgecSQL>(*this, gelenGorevID);
}

void ShipDailyQuests::GunlukGorevlerBilgiGosterDonenVeriSonucu(int32_t alinanGorevID, int32_t gelenGorevID,
                                                               const std::string& gelenZaman,
                                                               int32_t alinanGunlukGorevHaritaLevel,
                                                               int32_t gelenoyuncuLeveli, int32_t gelengunlukgorevilerleme,
                                                               const std::vector<int32_t>& gelenGorevlerSure) {
  // Stored before the window is looked up, so the state is kept even when there is no window.
  // GunlukGorevEylem later reads the running kind from here to choose between its two panels.
  oyuncuhangigunlukgoreviyapiyor = alinanGorevID;
  oyuncugunlukgorevharitalevel = alinanGunlukGorevHaritaLevel;
  if (Player* ship = GetComponent<Player>()) ship->oyuncuLeveli = gelenoyuncuLeveli;
  GameManager* gm = GameManager::gm.get();
  if (DailyQuests* window = gm ? DailyQuests::Of(*gm) : nullptr) {
    window->GunlukGorevBilgiMenuDuzenle(alinanGorevID, gelenGorevID, gelenZaman, alinanGunlukGorevHaritaLevel,
                                        gelengunlukgorevilerleme, gelenGorevlerSure);
  }
}

void ShipDailyQuests::GunlukGorevlerineEklemeYapDonenVeriSonucu(int32_t gelenXp, int32_t gelenAltin, int32_t gelenElmas) {
  GameManager* gm = GameManager::gm.get();
  // Everything below works through the manager, so without one the reward reply has no visible
  // effect.
  if (!gm) return;
  HotbarBilgisayarMenuDuzenle(*gm);
  AltinVeElmasimiziGuncelle(*gm);
  KenarMenuGunlukGorevlerAcikmiKontrol(*gm);
  auto t = [this](int id) { return ReadText(scene(), id); };
  // The amounts appear in the order experience, gold, pearls, each followed by its name in bold.
  gm->SonOLayYazdir(t(kCompleted) + " " + Dotted(gelenXp) + " <b>" + t(kExperience) + "</b>, " + Dotted(gelenAltin) +
                    " <b>" + t(kGold) + "</b>, " + Dotted(gelenElmas) + " <b>" + t(kPearl) + "</b>");
}

DailyQuests* DailyQuests::Of(const GameManager& gm) { return gm.GetComponent<DailyQuests>(); }

ShipDailyQuests* DailyQuests::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipDailyQuests>() : nullptr;
}

// The fallback 1 keeps the level a valid table row when there is no ship to ask.
int DailyQuests::CurrentMapLevel() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? GetHarita(gm->MyShip->harita.get()) : 1;
}

void DailyQuests::GunlukGorevBilgiGoster(int gorevID) {
  // Remembered before sending and even without a ship, because GunlukGorevBaslat and
  // GunlukGorevVazgec send this id later.
  secilenGorevID = gorevID;
  if (ShipDailyQuests* ship = Ship()) ship->GunlukGorevlerBilgiGosterSQL(gorevID);
}

// Task row 0 and the three rewards of `kind` at map `level`; a level or a
// table the scene does not hold leaves them as they were.
void DailyQuests::ShowKind(int kind, int level, int progress) {
  const auto& targets = gunlukGorevMaxDeger[static_cast<size_t>(kind)];
  const auto& rewards = gunlukGorevOduller[static_cast<size_t>(kind)];
  // Levels count from 1 and table rows from 0. Level 0 would wrap to a huge index here, but the
  // `level < 1` test comes first and ends the check before `at` is used.
  const auto at = static_cast<size_t>(level - 1);
  // Both tables must cover the level before anything is written, so the rows never mix a new
  // target with old rewards. Level 3 gives at = 2 and needs target 2 and rewards 6 to 8.
  if (level < 1 || at >= targets.size() || 3 * at + 2 >= rewards.size()) {
    engine::Log::Warning("Daily quests: no target or rewards of kind " + std::to_string(kind) + " at map level " +
                         std::to_string(level) + "; the window keeps them.");
    return;
  }
  SetText(Child<engine::Text>(gorevBilgiNesne, 0, "GorevIlerlemesi"), Dotted(progress) + " / " + Dotted(targets[at]));
  SetText(Child<engine::Text>(gorevBilgiNesne, 0, "GorevAdi"), ReadText(scene(), kTitles[static_cast<size_t>(kind)]));
  for (size_t r = 0; r < kRewardRows; ++r) {
    // Three rewards per level lie side by side: at level 3, rows 0, 1 and 2 read entries 6, 7 and
    // 8, which are experience, gold and pearls.
    SetText(Child<engine::Text>(gorevBilgiOdullerNesne, r, "Sayilar/OdulMiktar"), Dotted(rewards[3 * at + r]));
  }
}

void DailyQuests::GunlukGorevBilgiMenuDuzenle(int alinanGorevID, int gelenGorevID, const std::string& gelenZaman,
                                              int alinanGunlukGorevHaritaLevel, int gelenIlerlemeSeviyesi,
                                              const std::vector<int32_t>& gelenGorevlerSure) {
  // The redraw starts from a blank window, because the same objects serve every kind and would
  // keep colours and rows from the previous reply. It then colours the kind buttons, picks one of
  // four states for the details and fills the rows for the level that state calls for.
  const int current = CurrentMapLevel();
  Show(gorevBilgiNesne, gorevBilgiNesne.size(), false);
  Show(gorevBilgiOdullerNesne, gorevBilgiOdullerNesne.size(), false);
  for (size_t k = 0; k < solGorevButonlariNesne.size(); ++k) Colour(Child<engine::Text>(solGorevButonlariNesne, k, "GorevAdi"), kWhite);
  engine::SetActive(gorevBilgileriNesne, false);
  for (size_t k = 0; k < gelenGorevlerSure.size(); ++k) {
    // The entry's position in the list is the kind. With the limit of 1200, a value of 1199 turns
    // the button red and 1200 leaves it white.
    if (gelenGorevlerSure[k] < kOpenAfterMinutes) Colour(Child<engine::Text>(solGorevButonlariNesne, k, "GorevAdi"), kRed);
  }
  // After the closed kinds: the running one is green even while closed.
  if (alinanGorevID >= 0) {
    Colour(Child<engine::Text>(solGorevButonlariNesne, static_cast<size_t>(alinanGorevID), "GorevAdi"), kGreen);
  }
  engine::SetActive(gorevBilgileriNesne, true);
  engine::Text* info = Child<engine::Text>(gorevBilgileriNesne.get(), "GorevBilgi");
  engine::Transform* action = gorevBilgileriNesne ? gorevBilgileriNesne->transform().Find("EsyaVazgecButton") : nullptr;
  engine::Text* actionLabel = Child<engine::Text>(gorevBilgileriNesne.get(), "EsyaVazgecButton/GorevButonText");
  auto actionShown = [&](bool shown, std::string label) {
    if (action) action->gameObject().SetActive(shown);
    SetText(actionLabel, std::move(label));
  };
  int level = current;
  Show(gorevBilgiNesne, kTaskRows, true);
  Show(gorevBilgiOdullerNesne, kRewardRows, true);
  // The requested kind is the one running, so the button offers to cancel it and the reply's
  // progress applies.
  if (alinanGorevID == gelenGorevID) {
    SetText(info, ReadText(scene(), kQuestActive));
    actionShown(true, ReadText(scene(), kCancel));
    // A running quest keeps the map level sent with it, so its target and rewards do not change
    // when the ship moves to another map.
    level = alinanGunlukGorevHaritaLevel;
    if (InKinds(gelenGorevID)) ShowKind(gelenGorevID, level, gelenIlerlemeSeviyesi);
  } else {
    // The minutes arrive as text. If they do not parse, the limit itself stands in, which fails
    // the `<` test below, so the kind is treated as open and a warning is logged.
    const std::optional<int32_t> parsed = engine::ParseInt(gelenZaman);
    if (!parsed) engine::Log::Warning("Daily quests: the minutes \"" + gelenZaman + "\" are no whole number; the kind counts as open.");
    const int minutes = parsed.value_or(kOpenAfterMinutes);
    if (minutes < kOpenAfterMinutes) {
      const GameManager* gm = GetComponent<GameManager>();
      // Shows the time left: 1150 minutes give 1200 - 1150 = 50, which the manager formats. The
      // button is hidden, as the kind cannot be started yet.
      SetText(info, gm ? gm->GelenZamaniGunSaatDakikaYap(std::to_string(kOpenAfterMinutes - minutes)) : "");
      actionShown(false, "");
    } else if (alinanGorevID == -1) {
      SetText(info, ReadText(scene(), kQuestCanBeStarted));
      actionShown(true, ReadText(scene(), kAccept));
    } else {
      // The kind is open but another one is running, so neither start nor cancel applies and the
      // details are hidden. The rows are still filled below.
      engine::SetActive(gorevBilgileriNesne, false);
    }
    // A kind that is not running shows progress 0 against the target for the ship's current map
    // level.
    if (InKinds(gelenGorevID)) ShowKind(gelenGorevID, current, 0);
  }
  // Uses the level chosen above, so a running quest names its own maps: level 3 gives "3/1, 3/2".
  const std::string l = std::to_string(level);
  SetText(Child<engine::Text>(gorevBilgiNesne, 1, "GorevAdi"), ReadText(scene(), kMap));
  SetText(Child<engine::Text>(gorevBilgiNesne, 1, "GorevIlerlemesi"), l + "/1, " + l + "/2");
  for (size_t row = 0; row < kTaskRows; ++row) {
    Colour(Child<engine::Text>(gorevBilgiNesne, row, "GorevIlerlemesi"), kWhite);
    Colour(Child<engine::Text>(gorevBilgiNesne, row, "GorevAdi"), kWhite);
  }
  for (size_t r = 0; r < kRewardRows; ++r) {
    auto* icon = Child<engine::Image>(gorevBilgiOdullerNesne, r, "OdulGorsel");
    // The largest icon index is 6, so the sprite list needs seven entries; with a shorter one the
    // row keeps the icon it had.
    if (icon && kRewardIcons[r] < gorevlerSprite.size()) icon->sprite = gorevlerSprite[kRewardIcons[r]];
  }
  // Comes last, once the window shows the new state.
  if (GameManager* gm = GetComponent<GameManager>()) KenarMenuGunlukGorevlerAcikmiKontrol(*gm);
}

// Opens a confirmation panel and sends nothing; GunlukGorevBaslat and GunlukGorevVazgec do the
// sending. With a kind running it is the give-up panel. Otherwise, and also without a ship, it is
// the start panel.
void DailyQuests::GunlukGorevEylem() {
  const ShipDailyQuests* ship = Ship();
  if (ship && ship->oyuncuhangigunlukgoreviyapiyor >= 0) {
    engine::SetActive(gorevVazgecNesne, true);
    return;
  }
  engine::SetActive(gorevBaslatNesne, true);
  // Read at the moment of asking, so the question names the map the ship is on now; level 4 gives
  // "[4/1, 4/2]" in yellow.
  const std::string c = std::to_string(CurrentMapLevel());
  SetText(gunlukGorevHaritaBilgisiText.get(), ReadText(scene(), kAcceptQuestion) + "<color=yellow> " + ReadText(scene(), kMap) +
                                                  "[" + c + "/1, " + c + "/2]</color>");
}

// Sends the kind last picked through GunlukGorevBilgiGoster, which is -1 until a first pick. The
// window itself is not touched here.
void DailyQuests::GunlukGorevBaslat() {
  if (ShipDailyQuests* ship = Ship()) ship->GunlukGorevBaslatSQL(secilenGorevID);
}

void DailyQuests::GunlukGorevVazgec() {
  if (ShipDailyQuests* ship = Ship()) ship->GunlukGorevVazgecSQL(secilenGorevID);
}

}  // namespace game
