/*
 * Collects the remote calls of the game's features under the networked ship class. Constructing a
 * ship asks a once-only helper to do the registration for the class, and RegisterCalls passes the
 * same registrar on to one feature after another. The features keep their own calls in their own
 * folders, so this code holds only the list that ties them to the ship.
 */
#include "core/player.h"

#include "account/quit_logout.h"
#include "account/ship_sign_in.h"
#include "account/sign_in_requests.h"
#include "events/chests.h"
#include "events/cursed_captain.h"
#include "sailing/assistant_captain.h"
#include "economy/gift_codes.h"
#include "economy/material_bag.h"
#include "economy/premium_market.h"
#include "economy/wallet.h"
#include "events/special_maps.h"
#include "economy/auction.h"
#include "economy/black_market.h"
#include "economy/country_ships.h"
#include "fleets/fleets.h"
#include "events/daily_login.h"
#include "events/daily_quests.h"
#include "events/quests_exam.h"
#include "events/event_boards.h"
#include "events/season.h"
#include "events/event_flags.h"
#include "events/token_shops.h"
#include "events/event_pages.h"
#include "sailing/cannon_fire.h"
#include "sailing/click_to_move.h"
#include "sailing/map_change.h"
#include "sailing/combat_notices.h"
#include "sailing/hotbar.h"
#include "sailing/repair.h"
#include "sailing/rockets.h"
#include "ship/active_items.h"
#include "ship/blacksmith.h"
#include "ship/deck_crew.h"
#include "ship/skills.h"
#include "ship/ship_inventory.h"
#include "ship/rank_rewards.h"
#include "ship/shipyard.h"
#include "ship/ship_stats.h"

namespace game {

// Each ship constructed comes through here, which is why registration goes through the once-only
// helper and not straight to RegisterCalls.
Player::Player() { net::RegisterCallsOnce<Player>(); }

// Including a feature's header does not register anything: its calls join the ship only through a
// line in this list. A new feature therefore needs both its include and its line here.
void Player::RegisterCalls(net::RemoteCalls calls) {
  ShipSignIn::RegisterCalls(calls);
  SignInRequests::RegisterCalls(calls);
  ShipStats::RegisterCalls(calls);
  ShipFleet::RegisterCalls(calls);
  ShipQuit::RegisterCalls(calls);
  ClickToMove::RegisterCalls(calls);
  ShipRepair::RegisterCalls(calls);
  ShipMapChange::RegisterCalls(calls);
  CannonFire::RegisterCalls(calls);
  CombatNotices::RegisterCalls(calls);
  AssistantCaptainCalls::RegisterCalls(calls);
  ShipRockets::RegisterCalls(calls);
  ShipHotbar::RegisterCalls(calls);
  ShipWallet::RegisterCalls(calls);
  ShipBag::RegisterCalls(calls);
  ShipCodes::RegisterCalls(calls);
  ShipPremium::RegisterCalls(calls);
  ShipAuction::RegisterCalls(calls);
  ShipBlackMarket::RegisterCalls(calls);
  ShipCountryShips::RegisterCalls(calls);
  ShipInventory::RegisterCalls(calls);
  ActiveItemsCalls::RegisterCalls(calls);
  ShipyardCalls::RegisterCalls(calls);
  RankRewardCalls::RegisterCalls(calls);
  ShipSpecialMaps::RegisterCalls(calls);
  ShipEventFlags::RegisterCalls(calls);
  ShipTokenShops::RegisterCalls(calls);
  ShipEventBoards::RegisterCalls(calls);
  ShipEventPages::RegisterCalls(calls);
  ShipDailyLogin::RegisterCalls(calls);
  ShipDailyQuests::RegisterCalls(calls);
  ShipQuestTracker::RegisterCalls(calls);
  ShipPirateChest::RegisterCalls(calls);
  ShipCursedCaptain::RegisterCalls(calls);
  SkillCalls::RegisterCalls(calls);
  ShipSeason::RegisterCalls(calls);
  ShipDeck::RegisterCalls(calls);
  ShipBlacksmith::RegisterCalls(calls);
}

}  // namespace game
