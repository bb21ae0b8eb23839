#include <string>

#include "engine/number_text.h"
#include "scene/social_screens.h"
#include "tools/standin/standin_server.h"

namespace standin {

// Called by main on every start, not just for --help, and before the options are parsed. It
// therefore cannot use the config, the registered remote calls or the random seed, which all come
// later. Figures that stand beside an option are defaults: with --speed 20 --help the text still
// shows kSpeed. Main initializes its own variables from the same constants for speed, health, map,
// auction length and starting gold, which keeps the text and the real defaults equal.
std::string About() {
  using engine::ToText;
  using S = StandinServer;
  using P = Progression;
  // Adjacent literals merge by themselves, but each number needs a + on both sides. Line breaks
  // are typed by hand, so a longer number only lengthens its line. The casts to int32_t print
  // whole numbers: a fraction in kHarbour would be dropped from the text. Array entries are picked
  // by fixed index, so kTierGold needs at least three and kPrices four, and an entry added at the
  // end would not show up. UnansweredHelp adds the last part of the list and has to end with its
  // own line break, or the closing paragraph would continue on its last line.
  return "standin-server: a stand-in for the game server, for development and tests.\n"
         "It listens on loopback where the client's config file points: UDP where the entry with transport\n"
         "\"udp\" points and TCP where the one with \"tcp\" points, the default entry first. It\n"
         "- gives every client a ship: speed " + ToText(S::kSpeed) + " (or --speed), health " + ToText(S::kHealth) + ", map " +
         ToText(int32_t{S::kMap}) + " (or --map), at " + ToText(S::kStart.x) + ", " + ToText(S::kStart.y) +
         " of its square;\n"
         "- signs in the accounts of its accounts file at level " + ToText(S::kLevel) +
         ", and refuses wrong logins, a second\n"
         "  sign-in of one account and old client versions with the texts the client knows;\n"
         "- answers the sign-in's requests for the allied fleets (none) and for the equipment: each\n"
         "  account starts with 5 bronze and 2 silver cannons, a bronze sail and 2 bronze masts in the depot\n"
         "  and 2 bronze cannons, a bronze sail and 3 bronze masts on the ship, kept while it runs; the\n"
         "  ship's slots are those of a ship with no deck, skills or boosters (20 cannons, 3 sails, 30\n"
         "  masts), a transfer moves no more than one side holds or the other has room for, and the\n"
         "  skill-included combat values are fixed (cannon interval " + ToText(S::kCannonInterval) + " s, range " +
         ToText(S::kRange) + ", hit chance " + ToText(S::kHitChance) + ");\n"
         "- answers the active items: no timed effect is running and no crystal is collected;\n"
         "- lets every account use the assistant captain (\"(20 Days)\"); its on/off request switches the\n"
         "  ship's assistant-captain flag and answers with the new state; it stays on until switched off;\n"
         "- runs one timed event from its start: it runs " + ToText(EventCycle::kRunning) + " s, its shop open, then rests " +
         ToText(EventCycle::kClosed) + " s, and again\n"
         "  (the accounts file's [event] table sets running = s and closed = s); every signed-in client is\n"
         "  told the flags at each turn; the second event never runs but its shop is always open;\n"
         "- sells the event shops for bronze (the event's only while it runs) and the Divod-ori-Zuvur shop\n"
         "  for silver (" + ToText(Wallet::kStartSilver) + " to start) at fixed prices, paid in full or refused; one-time goods once per\n"
         "  account; the consumables among them go to the hotbar amounts;\n"
         "- serves the Divod-ori-Zuvur pages: damage its ships deal to other players' ships (cannon, rocket,\n"
         "  Elmo's fire) is the event damage; reward 1 (" + ToText(TeamEventStore::kRewardAmounts[0]) + " silver and pearls) is paid once from " +
         ToText(TeamEventStore::kGoal) + " damage and\n"
         "  reward 2 (" + ToText(TeamEventStore::kRewardAmounts[1]) + " of each) once from " + ToText(TeamEventStore::kSecondGoal) +
         ", a claim not due is answered with code 0; the home page's\n"
         "  button works while reward 1 is due; every account holds " + ToText(TeamEventStore::kStartChests) +
         " pirate chests besides the shop's, each giving in\n"
         "  turn 1500 flame cannonballs, 500 firework cannonballs, 250 silver or 2500 pearls, counted over the\n"
         "  openings of all accounts, of which the latest " + ToText(static_cast<int32_t>(TeamEventStore::kLatest)) +
         " are kept; an opening without a chest is not answered;\n"
         "- keeps a daily-login calendar of 30 days per account: one reward per UTC day (1000 gold and 10\n"
         "  flame cannonballs), the 31st claim starting the calendar again; tells the UTC date and time;\n"
         "- runs one daily quest per account at a time, taken for the map level the ship is on: hits on bots\n"
         "  and monsters, bot sinks, monster kills and chests on that level's two world maps count toward\n"
         "  the client scene's target (or --quest-target), and the scene's reward of that level is paid\n"
         "  into the wallet; a kind given up or completed stays closed for 20 hours;\n"
         "- counts the pirate exam of the account's level (1 to 9) from what it sees anywhere: sinks of the\n"
         "  level's three standard ships, kills of its monster, chests, and damage to its map admiral, up to\n"
         "  the client scene's targets (or --quest-target); with all six done it pays the level's experience\n"
         "  (at least up to the next level), gold, pearls and flame and firework cannonballs, not the silver\n"
         "  cannons, and tells the new level;\n"
         "- keeps a season per account: hits on system ships and on monsters, monster kills and the health\n"
         "  its repair restores count toward the client scene's season quest targets (the other quests\n"
         "  count nothing yet); each quest completed raises the season level by one, up to 30 (as the\n"
         "  premium offer does), and opens one more quest; a reward row is claimed in order once the level\n"
         "  reaches it: the free row k (from 0) pays " + ToText(SeasonState::kFreeGold) + " x (k + 1) gold, the pass row, with the\n"
         "  season ticket, " + ToText(SeasonState::kPassPearls) + " x (k + 1) pearls and " + ToText(SeasonState::kPassFlameBalls) +
         " x (k + 1) flame cannonballs; the season ends\n"
         "  on the last day of the current month (UTC);\n"
         "- keeps a wallet per account while it runs, from " + ToText(Wallet::kStartGold) + " gold (or --start-gold), " +
         ToText(Wallet::kStartPearls) + " pearls, " + ToText(Wallet::kStartCoins) + " Tazmor Coin, " +
         ToText(Wallet::kStartBronze) + " bronze, " + ToText(Wallet::kStartExperience) + " experience (level 2)\n"
         "  and the consumables below; sells consumables, ship parts (into the depot), bag items (at the\n"
         "  prices the bag shows) and premium offers (" + ToText(S::kOfferCoins) + " coins each) at fixed prices, paid in full or refused, at most a million at once;\n"
         "  accepts the gift code and the event code of its accounts file's [codes] table (gift = \"...\",\n"
         "  event = \"#...\") once per account: " + ToText(S::kGiftGold) + " gold and " + ToText(S::kGiftPearls) +
         " pearls, or " + ToText(S::kEventBronze) + " bronze and " + ToText(S::kEventFlameBalls) + " flame cannonballs;\n"
         "- keeps the seventeen consumables of each account in its wallet, from 1000 cannonballs and a few\n"
         "  of each other kind, so the market, the bag, the codes and the hotbar count the same amounts;\n"
         "  a heal (+" + ToText(S::kHealAmount) + " health), speed stone, range item or unstoppable takes one when the\n"
         "  skill's cooldown is over; gunpowder and shield switch on while one is left; a rocket (" +
         ToText(S::kRocketDamage) + ") or Elmo's\n"
         "  fire (" + ToText(S::kElmosFireDamage) + ") takes one and hits another player's ship in cannon reach, and every\n"
         "  client is told of the shot;\n"
         "- runs auction rounds of " + ToText(S::kAuctionMinutes) +
         " minutes (or --auction-minutes): a bid in gold above the item's highest is\n"
         "  charged at once and the bid it beats is paid back; at a round's end every client hears the\n"
         "  winners, who get the prizes the auction shows (the elite ship is the shipyard's elite line);\n"
         "- runs a black market between its accounts, each of which starts with one special ship (the\n"
         "  first account model 16, the next 17 and so on): one listing per seller at 50 to 999999 Tazmor Coin, the ship held until it is sold or\n"
         "  withdrawn; a purchase is refused when the listing changed after the buyer's last look at the\n"
         "  market; the seller gets the price less " + ToText(S::kBlackMarketTax) + " %;\n"
         "- sells each country ship once for " + ToText(S::kCountryShipBronze) + " bronze;\n"
         "- runs the safe quit: the quit request starts a " + ToText(S::kQuitWait) +
         " s countdown, during which the ship cannot\n"
         "  move and a cancel stops it; at its end the quit is granted, or cancelled when the ship was hit in\n"
         "  the last " + ToText(S::kQuitHitWindow) + " s; a client that confirms its granted quit is let go;\n"
         "- makes the centre of the cell that a click asks for the ship's destination;\n"
         "- lands a cannon shot at another player's ship within " + ToText(S::kCannonRange) + " units for " +
         ToText(S::kCannonDamage) + " damage, never more than\n"
         "  the target has left, at most once every " + ToText(S::kShotInterval) +
         " s per ship, and tells every client of the ball; on maps 1\n"
         "  and 2 it answers that players cannot be attacked there;\n"
         "- sinks a ship whose health reaches 0; the revive request brings it back at its map's spawn point\n"
         "  (where ships start) with full health (--health, default " + ToText(S::kHealth) + "); the quick revive brings it back\n"
         "  where it sank with full health, at most once every 300 s;\n"
         "- repairs by the game's rule: the request switches repair on or off; every 4 s it heals 2 % of the\n"
         "  maximum, and a new destination (unless premium), a hit in the last 5 s, death or full health ends it;\n"
         "- moves a ship that asks at a portal zone to the next map, beside the zone there that leads back,\n"
         "  and bars it from moving for 5 s; a ship hit in the last " + ToText(S::kPortalHitWindow) +
         " s is refused as in battle (no level rule);\n"
         "- counts a teleport down from 15 s, one tick a second, cancelled by a hit in the last 2 s (10 s at\n"
         "  the end); at its end it tells the client to enter the map;\n"
         "- serves the special maps: the raid check says the raid is open and the player holds 40 and 60\n"
         "  map pieces; the PVP raid map 52 is open (at its spawn point, counter 0) and the team map is not;\n"
         "  a bonus entry puts the ship in the middle of the first free room of 56, and sends ten waves of\n"
         "  bonus-room ships (of their wave's health, or --bonus-ship-health), five a wave and one in the\n"
         "  last, each sunk ship paying 50 experience, 100 gold and 5 pearls; leaving a room or the raid map\n"
         "  returns the ship to where it entered;\n"
         "- for a shot that sinks a ship, tells the shooter of the kill with " + ToText(S::kKillWarPoints) +
         " war points and a reward of " + ToText(S::kKillExperience) + " experience\n"
         "  and " + ToText(S::kKillPearls) + " pearls, tells the sunk player who sank it, and shows every client the kill effect;\n"
         "- keeps a few residents on the start map and on every world map a ship is on: three standard\n"
         "  bots (kinds 0 to 2), two monsters (kinds 0 and 1) and a key-piece ship, each made by its\n"
         "  spawner at a random open-sea spot of the map (its factor drawn from 0.95 to 1.05), but never\n"
         "  within " + ToText(static_cast<int32_t>(S::kHarbour)) + " units of where ships start there (a spot so near is drawn again); the\n"
         "  bots sail to a random point within 150 units of home every 8 to 15 s; a cannon shot in reach\n"
         "  hits an NPC for the same damage on any map; a hit bot holds still and fires back at its attacker\n"
         "  in its range and interval for its level's damage, never taking a ship below 1; at 0 every client\n"
         "  sees the kill effect and, for a class with a kill notice (the standard bots, the key-piece ship\n"
         "  and the event, Christmas, raid and dragon ships), hears the notice naming the shooter, whose\n"
         "  wallet gets the level's experience and gold (pearls for the pearl kinds 6, 10, 14 and 18;\n"
         "  pearls and bronze for the event ships, one key piece or crystal shown for the sinking shot); a\n"
         "  monster's killer gets its reward reply; 3 s later a fresh one from the spawner takes its place;\n"
         "  --seed N repeats every random draw of a run;\n"
         "- puts a map admiral of level 0 on map 1, " + ToText(S::kBossOffset.x) + ", " + ToText(S::kBossOffset.y) +
         " from the start point, and a boss of each --spawn-boss KIND MAP\n"
         "  at the same spot of its map, at its class's stats (or --boss-health); a boss fires back like a bot\n"
         "  and sails straight to a point within 100 units of home every 20 to 30 s when not in combat; at 0\n"
         "  every ship that hit it gets the boss reward line and its wallet the amounts: experience of the\n"
         "  boss's experience factor x 1000, pearls of its pearl factor x 100, and 10 of its third item; it is\n"
         "  removed 3 s after the kill and comes back " + ToText(S::kBossReturn) + " s later;\n"
         "- puts a standard, an event, a fortune and a pirate chest on each map that keeps residents, by\n"
         "  the chest spawners, at random open-sea spots outside the harbour (the fortune chest at one the\n"
         "  stand-in draws); the first ship\n"
         "  within " + ToText(static_cast<int32_t>(ChestState::kTouch)) + " units opens one and gets its reward in the wallet (a standard chest's tier\n"
         "  rolled 0 to 99 gives " + ToText(ChestState::kTierGold[0]) + ", " + ToText(ChestState::kTierGold[1]) + " or " +
         ToText(ChestState::kTierGold[2]) + " gold; event " + ToText(ChestState::kEventPearls) + " pearls; fortune " +
         ToText(ChestState::kFortuneGold) + " gold; a pirate chest\n"
         "  takes a Pirate Key for " + ToText(ChestState::kPiratePearls) + " pearls and stays without one); a fresh one comes " +
         ToText(static_cast<int32_t>(ChestState::kAwayFor)) + " s later elsewhere;\n"
         "  every opened chest goes to the account's chests for the cursed\n"
         "  captain (" + ToText(static_cast<int32_t>(ChestState::kStartHeld)) + " to start with), who takes a batch it holds for " +
         ToText(ChestState::kGoldPerChest) + " gold, " + ToText(ChestState::kPearlsPerChest) + " pearls\n"
         "  and " + ToText(ChestState::kBronzePerChest) + " bronze a chest and exchanges nothing for a larger one;\n"
         "- relays chat: general lines to everyone signed in, private lines only to their sender and\n"
         "  receiver (\"Offline\" when the receiver is not signed in), fleet lines to the fleet, which keeps\n"
         "  its last " + ToText(static_cast<int32_t>(ChatState::kFleetHistory)) + " lines, and speech\n"
         "  bubbles to ships on the same map within " + ToText(ChatState::kBubbleRange) +
         " units; \"/MOD \" lines are refused, as the stand-in takes\n"
         "  no moderator commands, and a line with a word of its short placeholder lists (BADWORD, SPAMWORD) is\n"
         "  not passed on;\n"
         "- keeps fleets per account while it runs (accounts start with none): founding is free for a name of\n"
         "  3 or more characters and a tag of 3 that no fleet uses; a player joins by applying and being\n"
         "  accepted by the leader or a co-leader (50 members at most); the leader names up to 2 co-leaders,\n"
         "  the leader or a co-leader up to 4 officers; a leader who leaves hands the fleet to the\n"
         "  highest-ranked member who joined first, and the last to leave ends it; deposits come from the\n"
         "  wallet, gifts to members from the treasury (by the leader or a co-leader); the log keeps 120\n"
         "  lines; the leader proposes, ends and declares relations by tag (buttons 1 to 4: ally, end\n"
         "  alliance, enemy, end enmity) and accepts proposals; no daily tax is taken and no fleet kills\n"
         "  are counted;\n"
         "- gives an unowned fleet island to the first fleet whose ship comes within 90 units of its\n"
         "  centre; towers cost the treasury 30,000,000 gold, 100,000,000 gold or 1,000,000 pearls by\n"
         "  grade and are built one grade at a time by a leader, co-leader or officer on the map of their\n"
         "  own island; the leader or a co-leader summons the baron once a run per fleet on an own island,\n"
         "  counted down over 60 s (no baron is spawned yet);\n"
         "- stands a grade 1 tower on the first place of every fleet island of maps 5 to 20, which goes with\n"
         "  the island to the fleet that claims it, beside the towers built there (a higher grade replaces\n"
         "  the one on its place); a cannon shot in reach hits a tower for the fixed damage unless it is\n"
         "  the shooter's own fleet's or an ally's; the tower turns on its attackers (a target keeps it for\n"
         "  20 shots while alive and in range) and fires back in its range and interval, never taking a\n"
         "  ship below 1; a tower left alone for 60 s is repaired, a hit one warns its fleet at most every\n"
         "  180 s, and one at 0 is removed 1.5 s later, its place free again;\n"
         "- takes one help call from the ship's items (10 s apart) and tells only the caller's fleet and\n"
         "  its allies where the caller is.\n"
         "- sells the shipyard's four ships out of the wallet (" + ToText(Ships::kPrices[0]) + " to " +
         ToText(Ships::kPrices[3]) + " gold), switches the ship level and\n"
         "  model among the owned ones, and pays each reward ladder's levels into the wallet once reached;\n"
         "- keeps each account's skills, talents, bone deck, crew and blacksmith materials while it runs,\n"
         "  and charges the wallet the prices the screens show: a skill level 25.000 gold per level reached,\n"
         "  a talent point the gold, pearls and crystals of its price table (" + ToText(P::kStartCrystals) +
         " crystals to start), a reset 100 crystals,\n"
         "  a deck level the gold or pearls the deck screen shows, a crew member " + ToText(P::kCrewGold) +
         " gold; a craft takes\n"
         "  the items and pearls its requirements name (each account starts with 3, 60, 6 and 1 of each\n"
         "  other item) and makes nothing the client shows; a short wallet is refused with the text the\n"
         "  client knows.\n"
         "- keeps each account's blacklist (ids of its accounts, at most " + ToText(static_cast<int32_t>(SocialState::kMaxBlacklist)) + ", remove code " +
         ToText(game::kBlacklistRemoveCode) + ");\n"
         "  shows profiles and the ranking boards from what it knows of its accounts: experience, elite and\n"
         "  war points, and the system ships, player ships and monsters each sank while it runs (quests, daily\n"
         "  logins and chests count 0; the fleet boards hold its one fleet); ranks equal scores by player id;\n"
         "- tells the locator where a signed-in ship is, as its map and grid coordinate, and answers\n"
         "  \"offline\" for players not signed in and for the protected players " + ToText(game::kLocatorProtectedIds[0]) + ", " +
         ToText(game::kLocatorProtectedIds[1]) + " and " + ToText(game::kLocatorProtectedIds[2]) + ";\n"
         "- keeps event and season points per account while it runs: each system ship or monster sunk is\n"
         "  worth " + ToText(BoardScores::kKillPoints) + " season points, and " + ToText(BoardScores::kKillPoints) +
         " event points while the event runs; the event and season boards rank\n"
         "  every account by them, the Divod-ori-Zuvur board by its event damage, and the event's fleet\n"
         "  board the fleets of its accounts by their members' event points; equal scores by id;\n"
         "- answers the account screens: a registration adds an account (a name and password of 6\n"
         "  characters or more, a valid e-mail, no \"/\" in the name, a name and e-mail no account uses) that\n"
         "  signs in at once; the password, name and e-mail changes and the deletion take the name, password\n"
         "  and the account's e-mail (an account added with --add-account has none, and then any e-mail does);\n"
         "  an account signed in is not deleted; no promotion code counts and a name change costs no item;\n"
         "  the changes are written back to the accounts file; it sends no mail: the forgotten-account\n"
         "  request is answered as if the account's data were mailed, and the codes of the deletion and the\n"
         "  e-mail change are written to its log as their mail (" + ToText(AccountCodes::kTries) +
         " wrong tries drop a code);\n"
         "- lets the accounts named by --moderator sign in with the admin rights: they ban an account from\n"
         "  the chat for 1 to " + ToText(ModerationState::kMaxBanDays) +
         " days (its lines are then refused with the time left) and kick a signed-in\n"
         "  player from the chat for the rest of that client's run; address bans and the admin box's coded\n"
         "  actions are answered as not kept; a request of any other account is refused and logged; every\n"
         "  player's chat report is thanked for and logged;\n"
         + UnansweredHelp() +
         "It is not a game server and decides nothing else: no gunpowder or shield effects, other rewards\n"
         "or other rules.";
}

}  // namespace standin
