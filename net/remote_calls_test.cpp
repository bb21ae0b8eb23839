/*
 * Each test gets its own registry, filled by the fixture's constructor, and drives a call by
 * handing a payload to the entry's invoker. The bodies record what they received in the ship's
 * got, and the captured log shows why a call was dropped. CallSlot is static and shared between
 * tests, but each registration rewrites it, so Entry uses it only to find the id and then reads
 * the fixture's registry.
 */
#include "net/remote_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/network_connection.h"

namespace net {
namespace {

// Checked at compile time against literal values, so a change to the hash function stops the
// build. The call id is the low half of the hash, 0x3be3.
static_assert(RemoteCallHash("System.Void Player::EnvanterTersaneAcSQL()") == 0x20503be3);
static_assert(CallIdOf(RemoteCallHash("System.Void Player::EnvanterTersaneAcSQL()")) == 0x3be3);

// Test-only networked classes; their wire names are chosen so that derived
// signatures can be checked against known hashes.
struct Received {
  // Counts body runs, so a test can also prove that no body ran.
  int calls = 0;
  std::vector<std::string> texts;
  int32_t number = 0;
  NetworkConnection* connection = nullptr;
};

// The members with empty bodies exist for their parameter types and names: registering them yields
// a signature and an id without any effect to observe.
class TestShip : public NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Player"; }

  void EnvanterTersaneAcSQL() {}
  void KorsanSandikAcDonus(int32_t amount, int32_t textId, bool hasKey) {
    ++got.calls;
    // Packs all three arguments into one number, so a swapped or lost one shows: 7, 42 and true
    // give 7000 + 420 + 1 = 7421.
    got.number = amount * 1000 + textId * 10 + (hasKey ? 1 : 0);
  }
  // Mixes a const reference with by-value parameters; MemberCall decays both, so the reference is
  // written as a plain string type.
  void AllKinds(bool, uint8_t, int32_t, int64_t, float, const std::string&, std::vector<int32_t>,
                std::vector<std::string>, std::vector<bool>, engine::Vector3, engine::Vector3Int) {}
  void Announce(const std::string& text, std::vector<std::string> more) {
    ++got.calls;
    got.texts = more;
    // The single text goes in front of the list, so one comparison covers both arguments and their
    // order.
    got.texts.insert(got.texts.begin(), text);
  }
  void ToConnection(NetworkConnection* to, int32_t textId) {
    ++got.calls;
    got.connection = to;
    got.number = textId;
  }
  // Registered under the class name TestShip, this and the next member have different signatures
  // but the same call id, 0x0897. Renaming either one breaks the collision test.
  void Collide() {}
  void Collide38797() {}

  Received got;
};

// A second wire class that has none of the ship's bodies, used for the missing-body case and for
// grouping in the listing.
class TestManager : public NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "GameManager"; }
  void AdminTarafindanBotCeza(int32_t playerId) { lastId = playerId; }
  int32_t lastId = 0;
};

struct Payload {
  NetworkWriter writer;
  // Data() is a view of the writer's buffer as it stands, so encode everything before asking for a
  // reader.
  NetworkReader Reader() const { return NetworkReader(writer.Data()); }
};

// The side check looks at one flag per kind: clientActive lets replies and broadcasts run,
// serverActive lets requests run.
const CallContext kOnClient{.clientActive = true};
const CallContext kOnServer{.serverActive = true};

class RemoteCallsTest : public ::testing::Test {
 protected:
  // The listing test expects exactly this order. Every member below is already built when this
  // body runs, so calls and log are usable here.
  RemoteCallsTest() {
    calls.Request<&TestShip::EnvanterTersaneAcSQL>("Player", "EnvanterTersaneAcSQL");
    calls.Reply<&TestShip::KorsanSandikAcDonus>("Player", "KorsanSandikAcDonus");
    calls.Reply<&TestShip::ToConnection>("Player", "ToConnection");
    calls.Broadcast<&TestShip::Announce>("Player", "Announce");
    calls.Broadcast<&TestManager::AdminTarafindanBotCeza>("GameManager", "AdminTarafindanBotCeza");
  }
  template <auto M>
  const CallEntry& Entry() {
    // Goes from the member to its id and then to the registry's own copy, so tests see the entry
    // an arriving call would find. The member must already be registered in this fixture.
    const CallEntry* entry = registry.Find(CallSlot<M>::entry.callId());
    EXPECT_NE(entry, nullptr);
    return *entry;
  }

  // Declaration order matters: the scene is built from the clock, calls from the registry, and the
  // ship from the scene.
  engine::ManualClock clock;
  engine::Scene scene{clock};
  RemoteCallRegistry registry;
  RemoteCalls calls{registry};
  TestShip& ship = *scene.CreateObject("ship")->AddComponent<TestShip>();
  engine::LogCapture log;
};

TEST_F(RemoteCallsTest, SignatureAndHashFollowFromTheParameterTypes) {
  struct Case {
    const CallEntry& entry;
    const char* signature;
    uint32_t hash;
  };
  // The hashes are literals rather than computed here, so a change in either the signature text or
  // the hash function is noticed.
  const Case cases[] = {
      {Entry<&TestShip::EnvanterTersaneAcSQL>(), "System.Void Player::EnvanterTersaneAcSQL()", 0x20503be3},
      {Entry<&TestShip::KorsanSandikAcDonus>(),
       "System.Void Player::KorsanSandikAcDonus(System.Int32,System.Int32,System.Boolean)", 0x0ff1769e},
      {Entry<&TestManager::AdminTarafindanBotCeza>(), "System.Void GameManager::AdminTarafindanBotCeza(System.Int32)",
       0xe3558a18},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.entry.signature, c.signature);
    EXPECT_EQ(c.entry.hash, c.hash) << c.signature;
    EXPECT_EQ(c.entry.callId(), c.hash & 0xffff) << c.signature;
  }

  // Registered here and not in the fixture, which keeps it out of the listing that another test
  // compares in full.
  calls.Reply<&TestShip::AllKinds>("Player", "AllKinds");
  EXPECT_EQ(Entry<&TestShip::AllKinds>().signature,
            "System.Void Player::AllKinds(System.Boolean,System.Byte,System.Int32,System.Int64,System.Single,"
            "System.String,System.Int32[],System.String[],System.Boolean[],engine.Vector3,engine.Vector3Int)");
  // The connection parameter takes part in the signature, and so in the hash, although it puts no
  // bytes on the wire.
  EXPECT_EQ(Entry<&TestShip::ToConnection>().signature,
            "System.Void Player::ToConnection(net.NetworkConnection,System.Int32)");
}

TEST_F(RemoteCallsTest, KindsAndOwnershipAsRegistered) {
  // Ownership::None is passed explicitly; the fixture's request leaves the argument out and gets
  // the default, which requires the owner.
  calls.Request<&TestShip::Collide>("KullaniciKaydet", "Collide", Ownership::None);
  EXPECT_TRUE(Entry<&TestShip::EnvanterTersaneAcSQL>().requiresOwnership);
  EXPECT_FALSE(Entry<&TestShip::Collide>().requiresOwnership);
  EXPECT_EQ(Entry<&TestShip::KorsanSandikAcDonus>().kind, CallKind::OwnerReply);
  EXPECT_EQ(Entry<&TestShip::Announce>().kind, CallKind::Broadcast);
  EXPECT_TRUE(Entry<&TestShip::Announce>().IsReply());
  EXPECT_FALSE(Entry<&TestShip::EnvanterTersaneAcSQL>().IsReply());
}

TEST_F(RemoteCallsTest, GivenHashReplacesTheDerivedOne) {
  calls.Reply<&TestShip::Collide>("SandikKontrol", "SandikDonus", GivenHash(0xdabbacfa));
  // The id comes from the low half of the given hash 0xdabbacfa, while the signature is still
  // built from the names.
  const CallEntry* entry = registry.Find(0xacfa);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->hash, 0xdabbacfau);
  EXPECT_EQ(entry->signature, "System.Void SandikKontrol::SandikDonus()");
}

TEST_F(RemoteCallsTest, ArrivingReplyRunsItsBodyWithDecodedArguments) {
  Payload p;
  EncodeArguments<&TestShip::KorsanSandikAcDonus>(p.writer, 7, 42, true);
  auto reader = p.Reader();
  const auto& entry = Entry<&TestShip::KorsanSandikAcDonus>();
  entry.invoker(entry, ship, reader, kOnClient);
  EXPECT_EQ(ship.got.calls, 1);
  EXPECT_EQ(ship.got.number, 7421);

  Payload texts;
  // The empty string in the list must arrive as an element of its own: its length prefix is 1,
  // where null would be 0.
  EncodeArguments<&TestShip::Announce>(texts.writer, "a", std::vector<std::string>{"b", ""});
  auto textReader = texts.Reader();
  const auto& announce = Entry<&TestShip::Announce>();
  announce.invoker(announce, ship, textReader, kOnClient);
  EXPECT_EQ(ship.got.texts, (std::vector<std::string>{"a", "b", ""}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteCallsTest, ExplicitConnectionIsNotOnTheWireAndArrivesAsTheSender) {
  Payload p;
  // The null connection writes nothing, leaving only 5, which zigzag turns into 10, the single
  // byte 0x0a.
  EncodeArguments<&TestShip::ToConnection>(p.writer, nullptr, 5);
  ASSERT_EQ(p.writer.Size(), 1u);
  EXPECT_EQ(p.writer.Data()[0], 0x0a);

  NetworkConnection sender(7);
  CallContext context = kOnClient;
  // The connection argument is filled from the context at decoding, whatever the sender passed for
  // it.
  context.connection = &sender;
  auto reader = p.Reader();
  const auto& entry = Entry<&TestShip::ToConnection>();
  entry.invoker(entry, ship, reader, context);
  EXPECT_EQ(ship.got.connection, &sender);
  EXPECT_EQ(ship.got.number, 5);
}

TEST_F(RemoteCallsTest, BadPayloadsRunNoBody) {
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
  };
  // The valid payload is 0x0e, 0x54, 0x01 for 7, 42 and true; the middle cases drop its last byte
  // or add one. In the last case tag 0xfc announces five bytes holding 2^32, which unzigzags to
  // 2^31, one more than an int32_t can hold.
  const Case cases[] = {
      {"empty", {}},
      {"ends before the last argument", {0x0e, 0x54}},
      {"bytes left over", {0x0e, 0x54, 0x01, 0x00}},
      {"int beyond 32 bits", {0xfc, 0, 0, 0, 0, 1, 0x54, 0x01}},
  };
  const auto& entry = Entry<&TestShip::KorsanSandikAcDonus>();
  for (const auto& c : cases) {
    // Cleared for each case, so that an earlier case's line cannot satisfy the check below.
    log.Clear();
    NetworkReader reader(c.payload);
    entry.invoker(entry, ship, reader, kOnClient);
    EXPECT_EQ(ship.got.calls, 0) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dropped remote call Player::KorsanSandikAcDonus")) << c.name;
  }
}

TEST_F(RemoteCallsTest, WrongSideIsLoggedAndNothingIsRead) {
  // The method name differs from the C++ member's, which shows that the log uses the registered
  // name.
  calls.Request<&TestShip::Collide>("KullaniciKaydet", "KullaniciGiris", Ownership::None);
  struct Case {
    const CallEntry& entry;
    CallContext context;
    const char* text;
  };
  const Case cases[] = {
      {Entry<&TestShip::Collide>(), kOnClient, "Command KullaniciGiris called on client."},
      {Entry<&TestShip::KorsanSandikAcDonus>(), kOnServer, "TargetRPC KorsanSandikAcDonus called on server."},
      {Entry<&TestShip::Announce>(), kOnServer, "RPC Announce called on server."},
  };
  // Well formed for KorsanSandikAcDonus, so decoding is not what stops that call.
  const std::vector<uint8_t> payload = {0x0e, 0x54, 0x01};
  for (const auto& c : cases) {
    log.Clear();
    NetworkReader reader(payload);
    c.entry.invoker(c.entry, ship, reader, c.context);
    ASSERT_EQ(log.Lines().size(), 1u) << c.text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, c.text);
    // An untouched reader proves that the side check comes before any decoding.
    EXPECT_EQ(reader.Position(), 0u) << c.text;
  }
  EXPECT_EQ(ship.got.calls, 0);
}

TEST_F(RemoteCallsTest, CallOnAnObjectWithoutTheBodyIsDropped) {
  auto& manager = *scene.CreateObject("manager")->AddComponent<TestManager>();
  const auto& entry = Entry<&TestShip::KorsanSandikAcDonus>();
  // Both the payload and the side are right, so only the lookup of the body can fail. The message
  // names the target's wire class, not the class in the entry.
  const std::vector<uint8_t> payload = {0x0e, 0x54, 0x01};
  NetworkReader reader(payload);
  entry.invoker(entry, manager, reader, kOnClient);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no component of GameManager's object runs it"));
}

TEST_F(RemoteCallsTest, DuplicateIsIgnoredAndCollisionReplacesWithAnError) {
  const size_t before = registry.Size();
  // Same class, kind and invoker as in the fixture, so Add returns early without an error or a new
  // entry.
  calls.Reply<&TestShip::KorsanSandikAcDonus>("Player", "KorsanSandikAcDonus");
  EXPECT_EQ(registry.Size(), before);
  EXPECT_TRUE(log.Lines().empty());

  // The first of these takes a free slot and grows the registry by one. The second has the same id
  // but another invoker, so it replaces the first in place and the size stays.
  calls.Request<&TestShip::Collide>("TestShip", "Collide");
  calls.Request<&TestShip::Collide38797>("TestShip", "Collide38797");
  EXPECT_EQ(registry.Size(), before + 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"System.Void TestShip::Collide38797()\" collides with "
                                                    "\"System.Void TestShip::Collide()\""));
  EXPECT_EQ(registry.Find(0x0897)->method, "Collide38797");
  // Only the replacement counts; the harmless duplicate above does not.
  EXPECT_EQ(registry.Collisions(), 1);
}

// Builds a line in Listing's format, with the hash computed from the signature, for calls whose
// hash is not spelled out as a literal.
std::string ListingLine(std::string_view className, std::string_view kind, std::string_view signature) {
  char hash[16];
  std::snprintf(hash, sizeof hash, "0x%08x", RemoteCallHash(signature));
  return std::string(className) + "\t" + std::string(kind) + "\t" + std::string(signature) + "\t" + hash + "\n";
}

TEST_F(RemoteCallsTest, ListingGroupsByClassInRegistrationOrder) {
  // Registered after the GameManager call, yet expected among the Player lines: this is what tells
  // grouping by class from plain registration order.
  calls.Request<&TestShip::Collide>("Player", "Collide");
  EXPECT_EQ(registry.Listing(),
            "Player\trequest\tSystem.Void Player::EnvanterTersaneAcSQL()\t0x20503be3\n"
            "Player\towner reply\tSystem.Void Player::KorsanSandikAcDonus(System.Int32,System.Int32,System.Boolean)"
            "\t0x0ff1769e\n" +
                ListingLine("Player", "owner reply",
                            "System.Void Player::ToConnection(net.NetworkConnection,System.Int32)") +
                ListingLine("Player", "broadcast", "System.Void Player::Announce(System.String,System.String[])") +
                ListingLine("Player", "request", "System.Void Player::Collide()") +
                "GameManager\tbroadcast\tSystem.Void GameManager::AdminTarafindanBotCeza(System.Int32)\t0xe3558a18\n");
}

}  // namespace
}  // namespace net
