#pragma once
// The stand-in server: a development and test stand-in for the game server,
// built on the scripted server. It listens on loopback over UDP and TCP,
// gives every client a ship, signs in the accounts of its accounts file,
// answers the requests of the sign-in sequence that the client can take an
// answer to with fixed values, runs the safe quit's countdown and sails a
// ship to the cell its click asks for. It decides nothing else.
#include <array>
#include <functional>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "engine/maths.h"
#include "engine/ref.h"
#include "net/transport.h"

#include "testing/scripted_server.h"
#include "tools/standin/accounts.h"
#include "tools/standin/standin_boards.h"
#include "tools/standin/standin_chat.h"
#include "tools/standin/standin_fleet_store.h"
#include "tools/standin/standin_events.h"
#include "tools/standin/standin_event_pages.h"
#include "tools/standin/standin_chests.h"
#include "tools/standin/standin_wallet.h"
#include "tools/standin/standin_inventory.h"
#include "tools/standin/standin_markets.h"
#include "tools/standin/standin_progression.h"
#include "tools/standin/standin_season.h"
#include "tools/standin/standin_shipyard.h"
#include "tools/standin/standin_social.h"
#include "tools/standin/standin_account_screens.h"
#include "tools/standin/standin_moderation.h"

namespace net {
class NetworkConnection;
class Transport;
}  // namespace net

namespace engine {
class Component;
class GameObject;
class Tilemap;
}  // namespace engine

namespace game {
class FiloKuleSaldiri;
class FleetIslandsServer;
class NpcController;
class Player;
}

namespace standin {

struct Listen {
  std::string address;
  // 0: a free port, reported once listening.
  uint16_t port = 0;
};

// What the stand-in answers and with which values, for its --help.
std::string About();
// The requests it takes and drops, grouped by why.
struct UnansweredGroup {
  std::string_view why;
  std::vector<std::string_view> requests;
};
std::span<const UnansweredGroup> UnansweredRequests();
std::string UnansweredHelp();

class StandinServer {
 public:
  // The ship of every client, before it signs in.
  static constexpr float kSpeed = 15;
  static constexpr int32_t kHealth = 20000;
  static constexpr uint8_t kMap = 1;
  static constexpr uint8_t kShipModel = 0;
  // The one fleet the fleet boards rank; the fleets themselves keep no
  // board yet.
  static constexpr int32_t kFleet = 1;
  // On map 1; on another start map, the same point of that map's square.
  static constexpr engine::Vector3 kStart{1500, 1500, 0};
  // What the sign-in reply tells of every account.
  static constexpr int32_t kLevel = 1;
  // What the sign-in sequence's answers tell of every ship until the
  // features behind them keep values of their own: no allied fleets, and
  // the combat values of a ship with no equipment, those a ship has before
  // it is told any.
  static constexpr float kCannonInterval = 6;
  static constexpr float kRange = 100;
  static constexpr float kHitChance = 1;
  // The crystal blessing's goal base: the goal shown is this plus 41.
  static constexpr int32_t kBlessingBase = 9;
  // The safe quit: the countdown's length, and how recent a hit must be to
  // cancel it at its end.
  static constexpr float kQuitWait = 15;
  static constexpr float kQuitHitWindow = 3;

  // The failure texts the client knows: wrong name or password, and an
  // account that is signed in on another connection.
  static constexpr std::string_view kWrongLogin = "1";
  static constexpr std::string_view kSignedInElsewhere = "2";

  // A cannon shot at another player's ship: a fixed damage, capped at what
  // the target has left, within the range the client is told (and a little
  // more for a ship that moved while the request travelled), no sooner than
  // the interval it is told less the 0.3 s it asks early; never on maps 1
  // and 2.
  static constexpr int32_t kCannonDamage = 1000;
  static constexpr float kCannonRange = kRange + 10;
  static constexpr double kShotInterval = kCannonInterval - 0.3;
  // A ship hit this recently is refused the portal, as in battle.
  static constexpr float kPortalHitWindow = 10;

  // A sink's rewards: war points for the kill notices, and the experience
  // and pearls of the reward line, told as the world-map admiral's kind.
  static constexpr int32_t kKillWarPoints = 5;
  static constexpr int32_t kKillExperience = 100;
  static constexpr int32_t kKillPearls = 10;
  static constexpr int32_t kKillRewardKind = 1;
  // The rules of the consumables' use (our choice; the cooldowns are the
  // client's). The amounts are the wallet's.
  static constexpr int32_t kHealAmount = 5000;
  static constexpr int32_t kRocketDamage = 5000;
  static constexpr int32_t kElmosFireDamage = 2000;
  static constexpr double kHealCooldown = 15, kSpeedStoneCooldown = 10, kRocketCooldown = 9, kUnstoppableCooldown = 120,
                          kElmosFireCooldown = 20;
  // A use may come this much before its cooldown has passed here: the
  // client counts from the reply's arrival.
  static constexpr double kUseSlack = 0.3;
  // What the gift code, the event code and a starter package give.
  static constexpr int64_t kGiftGold = 10000;
  static constexpr int64_t kGiftPearls = 1000;
  static constexpr int64_t kEventBronze = 500;
  static constexpr int64_t kEventFlameBalls = 100;
  // Every premium offer's price in Tazmor Coin.
  static constexpr int64_t kOfferCoins = 100;

  // An auction round's length (our choice, --auction-minutes); the client
  // counts a round as 120 minutes, so it is told the minutes elapsed as
  // 120 less the whole minutes left.
  static constexpr double kAuctionMinutes = 10;
  // A black-market sale's tax, in percent of the price, kept by nobody.
  static constexpr int64_t kBlackMarketTax = 10;
  // Every country ship's price in bronze.
  static constexpr int64_t kCountryShipBronze = 250;

  StandinServer(Accounts accounts, const Listen& udp, const Listen& tcp, uint8_t startMap = kMap);

  // Both listeners, or false (logged).
  bool Start();
  uint16_t UdpPort() const;
  uint16_t TcpPort() const;
  // One server frame of `dt` seconds.
  void Frame(double dt);

  testkit::ScriptedServer& scripted() { return *server_; }
  // The health every ship gets (the default kHealth); before Start.
  void SetShipHealth(int32_t health) { shipHealth_ = health; }
  // The speed every ship sails at (the default kSpeed); before Start.
  void SetShipSpeed(float speed) { shipSpeed_ = speed; }
  // The health of every bonus-room ship (0: its row's); before Start.
  void SetBonusShipHealth(int32_t health) { bonusShipHealth_ = health; }
  // Every daily-quest and exam target (0: the client scene's); before Start.
  void SetQuestTarget(int32_t target) { questTarget_ = target; }
  // An auction round's length in seconds; before Start.
  void SetAuctionLength(double seconds) { auctionLength_ = seconds; }
  const MarketState& markets() const { return *markets_; }
  Ships& ships(int32_t playerId) { return ships_->Of(playerId); }
  // The gold every account's wallet starts with (the default
  // Wallet::kStartGold); before any account signs in.
  void SetStartGold(int64_t gold) { wallets_->SetStartGold(gold); }
  // A hit on a ship: its health and damage time, and death at 0.
  void Damage(game::Player& target, int32_t hasar);
  // Where a ship of `map` revives, as it starts there.
  static engine::Vector3 SpawnPoint(int map);
  const Accounts& accounts() const { return accounts_; }
  // The file the account screens' changes are written back to; none keeps
  // them in memory. Before Start.
  void SetAccountsFile(std::string path) { accountsFile_ = std::move(path); }
  // An account that signs in as a moderator; before it signs in.
  void AddModerator(std::string name) { moderation_->moderators.insert(std::move(name)); }
  // The codes that would have been mailed, for the tests.
  const AccountCodes& mailedCodes() const { return *codes_; }
  // Every account's wallet, for the features that charge and reward.
  WalletStore& wallets() { return *wallets_; }
  // Sends the account's four balances to its ship.
  void SendWallet(game::Player& player);
  Equipment& equipment(int32_t playerId) { return equipment_->Of(playerId); }
  // A boss of BossRewardKind 1 to 10 on `map`, beside the map admiral of
  // map 1 that is always there; before Start. False for an unknown kind.
  bool AddBoss(int kind, int map);
  // The name an NPC's reward and kill notice name.
  static std::string NameOf(const game::NpcController& npc);
  // The event and season points of every account, and the fleets the
  // event's fleet board ranks.
  BoardScores& boards() { return *boards_; }
  FleetStore& fleets() { return *fleets_; }
  // The Divod-ori-Zuvur pages' damage, rewards and pirate chests.
  TeamEventStore& teamEvent() { return *teamEvent_; }
  // The health every boss starts with (0: its class's own); before Start.
  void SetBossHealth(int32_t health) { bossHealth_ = health; }
  // A boss comes back this long after it was removed.
  static constexpr double kBossReturn = 30;
  // Random placement keeps NPCs and chests this far from where ships start
  // (our choice), so that a new ship starts in calm water.
  static constexpr float kHarbour = 250;
  // Where a boss waits on its map, from the start point.
  static constexpr engine::Vector3 kBossOffset{-20, -90, 0};

 private:
  void PrepareShip(engine::GameObject& ship) const;
  // The answers (standin_answers.cpp).
  void AnswerSignIn();
  void AnswerSignInSequence();
  void AnswerMoves();
  // The cannon (standin_combat.cpp).
  void AnswerCombat();
  // Tells the shooter, the sunk player and every client of a sink
  // (standin_rewards.cpp).
  void Sunk(game::Player& shooter, game::Player& sunk);
  // The chat (standin_chat.cpp).
  void AnswerChat();
  ServerGameManager* Manager() const;
  template <class F>
  void EachSignedIn(F each) const;
  // Death, revival, repair, portals and the countdown teleport
  // (standin_death_portals.cpp).
  void AnswerDeathAndRepair();
  void AnswerPortals();
  void Revive(game::Player& ship, engine::Vector3 at);
  bool SignedInElsewhere(int32_t playerId, const net::NetworkConnection& from) const;
  // The NPCs (standin_npc.cpp): a few bots and monsters on every world map
  // a ship is on, placed by the spawners, sailing, hit by cannon, firing
  // back, sunk, rewarded and replaced.
  void SpawnNpcs();
  void NpcFrame();
  // The start map and every world map a signed-in ship is on.
  std::set<int> ShipMaps() const;
  // Random placement keeps clear of where ships start on `map`.
  bool InHarbour(int map, engine::Vector3 at) const;
  // Calls a random-placement spawner until what it made lies outside the
  // harbour, a few times at most; its object, or null.
  engine::Component* PlaceOutsideHarbour(int map, const std::function<engine::Component*()>& make);
  void KeepResidents(int map);
  game::NpcController* SpawnResident(int map, int resident);
  // A room ship of the bonus room (1 to 56), aimed at the room's player.
  game::NpcController* SpawnBonusShip(int room, int npcid, game::Player& against);
  // Whether the shooter's cannon has waited out its interval and the target
  // lies within its reach.
  bool CannonReady(const game::Player& shooter, const engine::Transform& target) const;
  // A cannon shot at an NPC; false when the target is no NPC.
  bool ShotAtNpc(net::NetworkConnection& from, game::Player& shooter, engine::GameObject& target);
  // Credits the killer and tells every client of the kill by the notice of
  // the NPC's class (standin_rewards.cpp); false for a class without one.
  bool SendKillNotice(game::Player& killer, game::NpcController& npc, const std::string& name);
  // The chests and the cursed captain (standin_chests.cpp).
  void SpawnChests();
  void SpawnChest(ChestState::AtSea& entry);
  void ChestFrame();
  // False when the chest stays at sea.
  bool OpenChest(net::NetworkConnection& connection, game::Player& ship, ChestState::AtSea& entry);
  void AnswerCursedCaptain();
  struct Npc {
    engine::Ref<game::NpcController> npc;
    std::string templateName;
    engine::Vector3 home;
    double nextMove = 0;
    double nextShot = 0;
    // A resident of a map: the map and its row of the residents' table.
    int map = 0;
    int resident = -1;
    // A boss: its reward kind and map, the ships that hit it, and when it
    // comes back once removed.
    int bossKind = 0;
    int bossMap = 0;
    std::vector<uint32_t> damagers;
    double returnAt = -1;
  };
  // The bosses (standin_bosses.cpp).
  game::NpcController* SpawnBoss(Npc& entry);
  void BossHit(Npc& entry, game::Player& shooter, int32_t hasar);
  void BossKilled(Npc& entry);
  void BossFrame(Npc& entry, double now);
  void FireBack(game::NpcController& npc, game::Player& foe, int32_t hasar);
  Npc* EntryOf(const game::NpcController& npc);
  void MakeSpawners();
  int32_t bossHealth_ = 0;
  bool spawningBoss_ = false;
  // The map a random placement is kept out of the harbour on (0: none),
  // and whether the spawner's last object was refused for lying in it.
  int harbourOf_ = 0;
  bool inHarbour_ = false;
  std::vector<Npc> npcs_;
  std::vector<engine::Ref<game::NpcController>> sunk_;
  // The special maps' kill counters, by map.
  std::map<int, int32_t> specialKills_;

  // The sign-in sequence's requests, one function per feature, which that
  // feature's own server half replaces (standin_sign_in_answers.cpp).
  void AnswerEquipment();
  void AnswerHotbarAmounts();
  void AnswerWallet();
  void AnswerBlacklist();
  void AnswerDailyLogin();
  void AnswerEvents();
  void AnswerAssistantCaptain();
  // The consumables (standin_hotbar.cpp); their amounts are the wallet's.
  struct Toggles {
    bool gunpowderOn = false;
    bool shieldOn = false;
  };
  int64_t& AmountOf(const game::Player& ship, int materialId);
  bool Use(game::Player& ship, int materialId, double cooldown);
  game::Player* ShotTarget(const game::Player& shooter, const engine::Ref<engine::GameObject>& Hedef,
                           float range) const;
  int32_t Hit(game::Player& shooter, game::Player& target, int32_t damage, std::string_view what);
  void AnswerToggles();
  void AnswerConsumableUses();
  void AnswerShots();
  template <auto Request, auto Rpc, auto Ack>
  void AnswerShot(int materialId, double cooldown, int32_t damage, std::string_view what);
  // The wallet, the markets, the bag and the codes (standin_wallet.cpp).
  void AnswerEconomy();
  void AnswerMaterialMarket();
  void AnswerBag();
  void AnswerCodes();
  void AnswerPremiumMarket();
  void SendPremiumMarket(game::Player& player);
  // Charges `count` (1 to a million) of an item at `each`; false when
  // refused or short.
  bool Pay(game::Player& player, Currency currency, int64_t each, int64_t count);
  // The inventory, its transfers and the active items (standin_inventory.cpp).
  void SendEquipment(game::Player& player);
  void AnswerActiveItems();
  // The shipyard and the ship tabs (standin_shipyard.cpp).
  void AnswerShipyard();
  void AnswerRankRewards();
  // The auction, the black market and the country ships (standin_markets.cpp).
  void AnswerMarkets();
  void AnswerAuction();
  void AnswerBlackMarket();
  void AnswerCountryShips();
  void AuctionFrame();
  void EndAuctionRound();
  void SendAuction(game::Player& player);
  void SendOwnSpecialShips(game::Player& player);
  int64_t EliteOf(int32_t playerId);
  // The fleets (standin_fleets.cpp, standin_fleet_relations.cpp).
  void AnswerFleets();
  void AnswerFleetWindow();
  void AnswerFleetMembers();
  void AnswerFleetTreasury();
  void AnswerDiplomacy();
  void AnswerIslands();
  void AnswerBaronAndHelpCall();
  void SetUpFleetIslands();
  // The fleet towers (standin_towers.cpp).
  void SetUpFleetTowers();
  void RaiseIslandTowers();
  void RemoveTower(game::FiloKuleSaldiri& tower);
  // A cannon shot at a fleet tower; false when the target is no tower.
  bool ShotAtTower(game::Player& shooter, engine::GameObject& target);
  void TowerFrame();
  game::Player* ShipOf(int32_t playerId) const;
  // Writes the account's fleet tag and id on its ship, and its allies.
  void ShowFleetOn(int32_t playerId);
  void SendAllies(game::Player& ship);
  void SendFleetState(game::Player& ship);
  void Notice(game::Player& ship, bool done);
  void SendAllianceProposals(game::Player& ship);
  void RelationsChanged(const std::vector<int32_t>& fleetIds);
  // To one ship, or broadcast with null.
  void SendIslandOwners(game::Player* to);
  void ClaimIslands();
  void SendTowerPage(game::Player& ship);
  bool BuildTower(game::Player& ship, const std::string& which);
  void SendHelpCall(game::Player& caller);
  static std::string Clock();
  // The timed event, the token shops, the daily login and the server date
  // (standin_events.cpp).
  void AnswerTimedEvents();
  void AnswerTokenShops();
  void SendEventFlags(game::Player& player);
  void EventFrame();
  // The Divod-ori-Zuvur event's pages (standin_event_pages.cpp).
  void AnswerEventPages();
  void CountTeamEventDamage(const game::Player& shooter, int32_t hasar);
  int64_t PirateChestsOf(int32_t playerId);
  template <class Each>
  void ForEachSignedIn(Each each);
  // The daily quests (standin_quests.cpp); kinds are counted by the hits,
  // sinks and kills that the NPCs' server half sees.
  void AnswerDailyQuests();
  void AnswerQuestTracker();
  void SendQuestInfo(game::Player& player, int32_t shown);
  int32_t QuestMinutes(const DailyQuestState& q, int kind) const;
  void CountDailyQuest(game::Player& player, int kind, int64_t amount);
  // The pirate exam (standin_quests.cpp): a landed hit on an NPC, which
  // counts its sink, kill or the damage to an admiral; an opened chest,
  // which counts for the exam and the daily quest.
  void CountExam(game::Player& player, const game::NpcController& npc, int64_t hasar);
  void CountQuestChest(game::Player& player);
  void CountExamTask(game::Player& player, int task, int64_t amount);
  int32_t LevelOf(const game::Player& player);
  int32_t QuestTarget(int table) const { return questTarget_ > 0 ? questTarget_ : table; }
  int32_t questTarget_ = 0;
  // The season (standin_season.cpp): quests counted from what the daily
  // quests and the repair see, the two tracks' claims.
  void AnswerSeason();
  void SeasonSeesDailyKind(game::Player& player, int kind, int64_t amount);
  void CountSeason(game::Player& player, int quest, int64_t amount);
  void SendSeasonProgress(game::Player& player);
  void ClaimSeasonRow(game::Player& player, int32_t row, bool pass);
  // Skills, talents, the bone deck and crew, the blacksmith
  // (standin_progression.cpp).
  void AnswerProgression();
  void AnswerTalents();
  // The blacklist, profiles, boards and locator (standin_social.cpp).
  void AnswerSocial();
  game::Player* SignedInShip(int32_t playerId) const;
  std::vector<BoardEntry> BoardEntries(int32_t kind);
  static int32_t OwnBoardId(const game::Player& player, int32_t kind);
  void SendProfile(game::Player& to, int32_t id);
  void SendLocation(game::Player& to, int32_t kim);
  // The event, season and Divod-ori-Zuvur boards (standin_boards.cpp).
  void AnswerBoards();
  void CountBoardKill(const game::Player& shooter);
  // Every account with the score `score` gives its player id.
  std::vector<BoardEntry> PlayerBoardEntries(const std::function<int64_t(int32_t)>& score);
  std::vector<BoardEntry> FleetBoardEntries();
  // The account screens (standin_account_screens.cpp).
  void AnswerAccountScreens();
  void AnswerRegistration();
  void AnswerAccountChanges();
  void AnswerAccountDeletion();
  void AnswerEmailChange();
  void AccountsChanged();
  // The account of a name and password, whose e-mail (when it has one) is
  // the one typed; else null, and the TextId that tells why.
  const Account* Credentials(const std::string& name, const std::string& password, const std::string& email,
                             int32_t& refused) const;
  // Moderation and chat reports (standin_moderation.cpp).
  void AnswerModeration();
  int32_t RightsOf(const Account& account) const;
  // A moderator's signed-in ship, or null (logged).
  game::Player* Moderator(game::Player* sender, std::string_view what);
  // True, with the ban's minutes told, when the sender may not chat.
  bool ChatBanned(game::Player& sender);
  // The safe quit and the quit now (standin_quit.cpp).
  void AnswerQuit();
  // A client that confirmed its granted quit is let go between frames.
  void CloseConfirmedQuits();

  Accounts accounts_;
  uint8_t startMap_;
  // Server time of each ship's last shot, by its network id.
  std::map<uint32_t, double> lastShot_;
  // Server time of each ship's last quick revive.
  std::map<uint32_t, double> lastQuickRevive_;

  // The special maps (standin_special_maps.cpp): the raid check, the raid
  // map 52, the team map's refusal and the bonus rooms with their waves.
  void AnswerSpecialMaps();
  void MoveShip(game::Player& ship, int map, engine::Vector3 at);
  struct BonusVisit {
    int room = 0;
    int wave = 0;
    int sunk = 0;
    std::vector<engine::Ref<game::NpcController>> ships;
  };
  void EnterBonusRoom(game::Player& ship);
  void SpawnBonusWave(BonusVisit& visit, game::Player& ship);
  void ClearBonusShips(BonusVisit& visit);
  void LeaveSpecialMap(game::Player& ship);
  // A sunk bonus-room ship counts toward its wave; false for any other NPC.
  bool BonusShipSunk(net::NetworkConnection& from, game::Player& shooter, game::NpcController& npc);
  struct Return {
    uint8_t map = 0;
    engine::Vector3 at;
  };
  std::map<uint32_t, Return> returns_;
  std::map<uint32_t, BonusVisit> visits_;
  std::set<int> roomTaken_;
  int32_t bonusShipHealth_ = 0;
  int32_t shipHealth_ = kHealth;
  float shipSpeed_ = kSpeed;
  // The two toggles by player id, and the server time of each ship's last
  // use of each consumable, by its network id and MaterialId.
  std::map<int32_t, Toggles> toggles_;
  std::map<std::pair<uint32_t, int>, double> lastUse_;
  // The client's sea, for the centre of a cell a click asks for.
  std::shared_ptr<engine::Tilemap> sea_;
  net::Transport* udp_ = nullptr;
  net::Transport* tcp_ = nullptr;
  std::unique_ptr<testkit::ScriptedServer> server_;
  std::vector<net::ConnectionId> confirmedQuits_;
  std::unique_ptr<ChatState> chat_ = std::make_unique<ChatState>();
  std::unique_ptr<WalletStore> wallets_ = std::make_unique<WalletStore>();
  std::unique_ptr<EquipmentStore> equipment_;
  std::unique_ptr<ShipStore> ships_;
  std::unique_ptr<MarketState> markets_ = std::make_unique<MarketState>();
  double auctionLength_ = kAuctionMinutes * 60;
  std::unique_ptr<FleetStore> fleets_ = std::make_unique<FleetStore>();
  game::FleetIslandsServer* islands_ = nullptr;
  std::unique_ptr<EventStore> events_ = std::make_unique<EventStore>();
  bool eventRunning_ = false;
  std::unique_ptr<TeamEventStore> teamEvent_ = std::make_unique<TeamEventStore>();
  std::unique_ptr<ChestState> chests_ = std::make_unique<ChestState>();
  std::unique_ptr<ProgressionStore> progression_ = std::make_unique<ProgressionStore>();
  std::unique_ptr<SocialState> social_ = std::make_unique<SocialState>();
  std::unique_ptr<BoardScores> boards_ = std::make_unique<BoardScores>();
  std::unique_ptr<SeasonStore> seasons_ = std::make_unique<SeasonStore>();
  std::string accountsFile_;
  std::unique_ptr<AccountCodes> codes_ = std::make_unique<AccountCodes>();
  std::unique_ptr<ModerationState> moderation_ = std::make_unique<ModerationState>();
};

}  // namespace standin
