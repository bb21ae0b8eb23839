/*
 * Runs a table of typed lines through ParseAdminBox and compares the whole returned variant, so
 * both the chosen form and its fields must match; an expected {} is monostate.
 */
#include "moderation/admin_panel_box.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AdminBox, EachFormAndWhatFitsNone) {
  struct Case {
    const char* text;
    AdminBoxAction expected;
  };
  // The raw form takes its text from index 4 without looking at what stands there: "894a?#b?c"
  // gives "?#b?c", and "894?#", five units long, gives nothing.
  const Case cases[] = {
      {"12,3,500", AdminPlayerOperation{12, 3, 500}},
      {"12,0,500", {}},
      {"12,3", {}},
      {"12,3,500,1", {}},
      {"-5,3,2", AdminPlayerOperation{-5, 3, 2}},
      {" 12 , +3 ,500 ", AdminPlayerOperation{12, 3, 500}},
      {"12,x,500", {}},
      {",3,500", {}},
      {"42", AdminCode{42}},
      {" 42 ", AdminCode{42}},
      {"0", {}},
      {"-4", {}},
      {"abc", {}},
      {"", {}},
      {"99999999999", {}},
      {"7?#note", AdminTextOperation{7, "#note"}},
      {"7?note", {}},
      {"?7#x", {}},
      {"#7?x", {}},
      {"0?#x", {}},
      {"x?#y", {}},
      {"7?a?#b", {}},
      {"894?#hello", AdminTextOperation{894, "#hello"}},
      {"894?#", {}},
      {"894a?#b?c", AdminTextOperation{894, "?#b?c"}},
      {"894?#ğü", AdminTextOperation{894, "#ğü"}},
      {"7?#1,2,3", AdminTextOperation{7, "#1,2,3"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseAdminBox(c.text), c.expected) << "box: " << c.text;
  }
}

}  // namespace
}  // namespace game
