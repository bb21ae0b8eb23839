/*
 * Checks the tooltip texts that EquipmentItem::Start writes, and the number format of ValueText.
 * Each fixture test builds icons in a test world, sets their fields, calls Start by hand and reads
 * the result back from the TooltipTrigger on the same object. Fields stay as set between calls, so
 * the later steps of a test change one or two of them and call Start again.
 */
#include "ship/equipment_item.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "ship/tooltip_trigger.h"
#include "testing/world.h"

namespace game {
namespace {

class EquipmentItemTest : public ::testing::Test {
 protected:
  // Start needs the TooltipTrigger, without which it returns before writing anything. The sprite
  // is named after the icon, so a test can tell whose picture ended up in a tooltip. Start is left
  // to the test, which must set the fields first.
  EquipmentItem& Icon(const std::string& name) {
    engine::GameObject* object = world.scene().CreateObject(name);
    object->AddComponent<engine::Image>()->sprite = engine::Sprite(name + ".png");
    object->AddComponent<TooltipTrigger>();
    return *object->AddComponent<EquipmentItem>();
  }
  static const TooltipTrigger& Tooltip(const EquipmentItem& item) { return *item.GetComponent<TooltipTrigger>(); }

  testkit::World world;
};

// The damage value is set from the beginning but its label is not, which shows that the label
// decides whether a line appears.
TEST_F(EquipmentItemTest, WeaponLinesShowOnlyLabelledPairsEachAfterABreak) {
  EquipmentItem& item = Icon("cannon");
  item.itemName = "Silver Cannon";
  item.damage = "50";
  item.rateOfFire = "110";
  item.range = "5.0";
  // Labels belong to their line and not to the field's name: the second line is headed "Range:"
  // here although its value is in rateOfFire.
  item.CanEklediSaldiriHizi = "Range:";
  item.CanEklediMenzil = "Attack Speed:";
  item.Start();
  EXPECT_EQ(Tooltip(item).Text("TitleText"), "Silver Cannon ");
  EXPECT_EQ(Tooltip(item).Text("Stats"),
            "\n<color=#D9D9D9>Range: </color><color=#00ff00>110</color>"
            "\n<color=#D9D9D9>Attack Speed: </color><color=#00ff00>5.0</color>")
      << "no damage label: no damage line, yet the next line still starts with a break";
  item.CanEklediDamage = "Damage:";
  item.Start();
  // A search with rfind from position 0 can match only at the start, so this asks whether the text
  // begins with the damage line and has no break before it.
  EXPECT_EQ(Tooltip(item).Text("Stats").rfind("<color=#D9D9D9>Damage: </color><color=#00ff00>50</color>\n", 0), 0u);
}

TEST_F(EquipmentItemTest, ArmourLinesCarryTheirSigns) {
  EquipmentItem& item = Icon("plate");
  item.itemType = EquipmentItem::Armor;
  // The rating takes its sign from the value. The penalties show a minus either way, hence 3 and
  // -2 below come out as "-3" and "-2".
  item.armorRating = -7;
  item.movePenalty = 3;
  item.concealmentPenalty = -2;
  item.Start();
  EXPECT_EQ(Tooltip(item).Text("Stats"),
            "<color=#D9D9D9>ARMOR RATING: </color> <color=#00ff00>-7</color>\n"
            "<color=#D9D9D9>MOVE PENALTY: </color> <color=#00ff00>-3</color>\n"
            "<color=#D9D9D9>CONCEALMENT:  </color> <color=#00ff00>-2</color>\n");
  item.armorRating = 4;
  item.Start();
  // The first line is 63 characters long without its break, so the two penalty lines are cut off.
  EXPECT_EQ(Tooltip(item).Text("Stats").substr(0, 63), "<color=#D9D9D9>ARMOR RATING: </color> <color=#00ff00>+4</color>");
  // A type that is neither Weapon nor Armor has no stat lines.
  item.itemType = 7;
  item.Start();
  EXPECT_EQ(Tooltip(item).Text("Stats"), "");
}

TEST_F(EquipmentItemTest, AnUnequippedItemComparesWithTheFirstEquippedOneOfItsLayout) {
  // Equipped and created before the cannon, so a search that ignored itemType could pick this one.
  EquipmentItem& armour = Icon("armour");
  armour.itemType = EquipmentItem::Armor;
  armour.isEquipped = true;
  EquipmentItem& equipped = Icon("equipped");
  equipped.isEquipped = true;
  equipped.itemName = "Bronze Cannon";
  equipped.value = 1234567;
  equipped.damage = "30";
  equipped.CanEklediDamage = "Damage:";
  // Keeps the default itemType, Weapon, and so matches the cannon. The cannon's own Start has not
  // run yet, and the comparison must work all the same.
  EquipmentItem& offered = Icon("offered");
  offered.Start();
  const TooltipTrigger& tooltip = Tooltip(offered);
  EXPECT_TRUE(tooltip.Shown("EquippedItem"));
  EXPECT_EQ(tooltip.Text("EquippedName"), "Bronze Cannon");
  EXPECT_EQ(tooltip.Image("EquippedItemImage"), engine::Sprite("equipped.png"));
  EXPECT_EQ(tooltip.Text("EquippedStats"), equipped.StatText());
  EXPECT_EQ(tooltip.Text("EquippedValue"), "<color=#D9D9D9>VALUE: </color> <size=14>1,234,567</size>");
  equipped.Start();
  EXPECT_FALSE(Tooltip(equipped).Shown("EquippedItem")) << "an equipped item compares with nothing";
  // The armour is still equipped, so only its different layout keeps it out of the comparison now.
  equipped.isEquipped = false;
  offered.Start();
  EXPECT_FALSE(Tooltip(offered).Shown("EquippedItem")) << "nothing equipped of its layout";
}

TEST(ValueText, AtLeastThreeDigitsGroupedByCommas) {
  struct Case {
    int value;
    const char* text;
  };
  // The cases cover padding below three digits, the step from 999 to 1000 where the first comma
  // appears, and negative numbers, whose sign does not count as a digit.
  const Case cases[] = {{0, "000"}, {7, "007"}, {42, "042"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"},
                        {-5, "-005"}, {-1234, "-1,234"}};
  for (const Case& c : cases) EXPECT_EQ(ValueText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace game
