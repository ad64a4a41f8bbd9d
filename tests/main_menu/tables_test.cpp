// The shop's data: the buy buttons' "price:gun", the cash line, the gun table and the links.
#include "menus/gun_shop.h"
#include "menus/main_menu.h"
#include "menus/menu_links.h"
#include "platform/engine/application.h"
#include "platform/engine/assets.h"
#include "platform/engine/load_error.h"
#include "platform/store/memory_store.h"
#include "progress/progress_keys.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace main_menu_tests {
namespace {

using testing::HasSubstr;

// Pins the text formats the shop and the menu links rely on, both in the committed data files and
// in small texts made here. The committed tables are read through engine::Assets and compared with
// literal values, so a deliberate change of a price or label has to be made here too. Broken
// tables go straight to the parsers as strings; withTexts and sevenGunsWith build gun tables that
// are complete except for the fault under test, so that the expected error is the one reported.
// Purchases, the cash line and ownership need no file, only strings or a store in memory.
struct DetailsCase {
  const char* details;
  std::optional<menus::Purchase> expected;
};

TEST(PurchaseDetails, TwoDecimalIntegersPriceFirstFurtherPartsIgnored) {
  // The first two parts must be whole decimal int32 values, so 2147483647 passes and 2147483648
  // does not. The sign is not judged here: -5 parses. A trailing colon after the gun is harmless,
  // but an empty price or gun is refused.
  const DetailsCase cases[] = {
      {"4000:2", menus::Purchase{4000, 2}},
      {"15000:7", menus::Purchase{15000, 7}},
      {"0:1", menus::Purchase{0, 1}},
      {"-5:3", menus::Purchase{-5, 3}},
      {"4000:2:extra", menus::Purchase{4000, 2}},
      {"4000:2:", menus::Purchase{4000, 2}},
      {"2147483647:9", menus::Purchase{2147483647, 9}},
      {"4000", std::nullopt},
      {"", std::nullopt},
      {":", std::nullopt},
      {":2", std::nullopt},
      {"4000:", std::nullopt},
      {"4000;2", std::nullopt},
      {"four:2", std::nullopt},
      {"4000:two", std::nullopt},
      {"4000 :2", std::nullopt},
      {"4000:2.5", std::nullopt},
      {"0x10:2", std::nullopt},
      {"2147483648:2", std::nullopt},
  };
  for (const DetailsCase& c : cases) {
    SCOPED_TRACE(c.details);
    const auto got = menus::parsePurchase(c.details);
    // Once this holds, a result that is present means the expectation is present too, so both can
    // be dereferenced after the continue.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->price, c.expected->price);
    EXPECT_EQ(got->gun, c.expected->gun);
  }
}

TEST(CashLine, PlainDecimalOnceEarningsExistAndZeroPointZeroZeroBefore) {
  store::MemoryStore s;
  // Must come before the first setInt: a missing key reads "0.00", while a stored zero reads "0".
  EXPECT_EQ(menus::cashLine(s), "0.00");
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {1234567, "1234567"}, {-250, "-250"}};
  for (const auto& [stored, line] : cases) {
    s.setInt(progress::keys::Earnings, stored);
    EXPECT_EQ(menus::cashLine(s), line);
  }
}

TEST(GunOwnership, OnlyTheExactTextTrueOwns) {
  store::MemoryStore s;
  EXPECT_FALSE(menus::ownsGun(s, 2));
  s.setString("Gun2", "true");
  EXPECT_TRUE(menus::ownsGun(s, 2));
  // Each write replaces the last under the same key, so ownership is judged from the current
  // value; case and the trailing blank count.
  for (const char* other : {"True", "TRUE", "true ", "1", "yes", "false"}) {
    s.setString("Gun2", other);
    EXPECT_FALSE(menus::ownsGun(s, 2)) << other;
  }
  // An integer under the key is not ownership either, even though it is non-zero.
  s.setInt("Gun2", 1);
  EXPECT_FALSE(menus::ownsGun(s, 2));
}

TEST(GunTable, TheGamesTableHoldsTheSevenGunsAndTheirPrices) {
  const auto guns = menus::readGunTable(engine::Assets(engine::Assets::defaultRoot()));
  // Stops the test on a wrong row count, before the loop indexes the seven-element arrays.
  ASSERT_EQ(guns.size(), 7u);
  const char* names[] = {"M24:Sniper", "Dragunov", "Magnum",      "Scar35 mod",
                         "ScoutSSG",   "Badger",   "AR 25:Sniper"};
  const int32_t prices[] = {0, 4000, 6000, 8000, 10000, 12000, 15000};
  for (size_t i = 0; i < guns.size(); ++i) {
    // Rows must be in gun order: index 0 holds gun 1.
    EXPECT_EQ(guns[i].gun, static_cast<int32_t>(i + 1));
    EXPECT_EQ(guns[i].name, names[i]);
    EXPECT_EQ(guns[i].price, prices[i]);
  }
}

// The gun screen shows these texts exactly as the table writes them.
TEST(GunTable, TheGamesTableHoldsTheGunScreensTexts) {
  const auto guns = menus::readGunTable(engine::Assets(engine::Assets::defaultRoot()));
  ASSERT_EQ(guns.size(), 7u);
  // Columns are zoom, power, capacity, stability and priceLabel. The blank before the dollar sign
  // is part of the label, and the free first gun has an empty one.
  const std::array<std::array<const char*, 5>, 7> texts{{
      {"2 x", "65", "1 Bullet", "10 m", ""},
      {"4 x", "65", "2 Bullet", "15 m", " $4000"},
      {"6 x", "70", "3 Bullet", "25 m", " $6000"},
      {"6 x", "85", "4 Bullet", "25 m", " $8000"},
      {"8 x", "100", "8 Bullet", "20 m", " $10000"},
      {"10 x", "105", "6 Bullet", "35 m", " $12000"},
      {"12 x", "130", "10 Bullet", "50 m", " $15000"},
  }};
  for (size_t i = 0; i < guns.size(); ++i) {
    SCOPED_TRACE(guns[i].name);
    EXPECT_EQ(guns[i].zoom, texts[i][0]);
    EXPECT_EQ(guns[i].power, texts[i][1]);
    EXPECT_EQ(guns[i].capacity, texts[i][2]);
    EXPECT_EQ(guns[i].stability, texts[i][3]);
    EXPECT_EQ(guns[i].priceLabel, texts[i][4]);
  }
}

// The gun screen's texts of a row, written after its other columns so that their places stay;
// a column the row already has keeps the row's value.
std::string withTexts(std::string row, const std::string& label) {
  std::string texts;
  // The label arrives as ", priceLabel: $10"; substr(2) drops the separator, which the loop puts
  // back.
  const std::string columns[] = {"zoom: 2 x", "power: \"65\"", "capacity: 1 Bullet",
                                 "stability: 10 m", label.empty() ? "" : label.substr(2)};
  for (const std::string& column : columns) {
    if (column.empty()) continue;
    const std::string key = column.substr(0, column.find(':') + 1);
    // The key is searched with a leading blank and its colon, as " zoom:", so it cannot match the
    // tail of a longer key. A row that brings its own zoom: "" therefore keeps the empty text
    // being tested.
    if (row.find(" " + key) == std::string::npos) texts += ", " + column;
  }
  // Inserting before the closing brace leaves earlier columns where they were; the case expecting
  // 3:28 counts on "ten" starting at column 28. A row without a brace would make insert throw.
  return row.insert(row.rfind('}'), texts);
}

// Puts row3 on the third line, which is why faults in that row are expected at guns.yaml:3. Gun 1
// is free and has no label unless row1Label gives it one; the other fixed rows cost 10 and are
// labelled.
std::string sevenGunsWith(const std::string& row3, const std::string& row1Label = "") {
  std::string text = withTexts("- {gun: 1, name: A, price: 0}", row1Label) + "\n" +
                     withTexts("- {gun: 2, name: B, price: 10}", ", priceLabel: $10") + "\n" +
                     withTexts(row3, ", priceLabel: $10");
  const char* names = "DEFG";
  for (int gun = 4; gun <= 7; ++gun) {
    text += "\n" + withTexts("- {gun: " + std::to_string(gun) + ", name: " + names[gun - 4] +
                                 ", price: 10}",
                             ", priceLabel: $10");
  }
  return text + "\n";
}

// Shared by the gun and link tests; place and problem are fragments that must both occur in the
// same error message.
struct BadTable {
  std::string text;
  const char* place;
  const char* problem;
};

TEST(GunTable, ABrokenTableIsAnErrorNamingTheFileAndPlace) {
  const BadTable cases[] = {
      {sevenGunsWith("- {gun: 3, name: C, price: -1}"), "guns.yaml:3:", "below 0"},
      {sevenGunsWith("- {gun: 3, name: C, price: 0}"), "guns.yaml:1:", "no price"},
      {sevenGunsWith("- {gun: 3, name: C}"), "guns.yaml:3:", "no price"},
      {sevenGunsWith("- {gun: 3, name: B, price: 10}"), "guns.yaml:3:", "name B"},
      {sevenGunsWith("- {gun: 9, name: C, price: 10}"), "guns.yaml:1:", "is gun 9"},
      {sevenGunsWith("- {gun: 3, name: C, price: ten}"), "guns.yaml:3:28", "expected an int"},
      {sevenGunsWith("- {gun: 3, name: C, price: 10, cost: 5}"), "guns.yaml:3:", "cost"},
      {withTexts("- {gun: 1, name: A, price: 0}", "") + "\n",
       "guns.yaml:1:", "has 7 guns, the table 1"},
      {"- {gun: 1, name: A, price: 0, zoom: 2 x}\n", "guns.yaml:1:", "the row has no power"},
      {sevenGunsWith("- {gun: 3, name: C, price: 10, zoom: \"\"}"), "guns.yaml:3:", "needs a text"},
      {sevenGunsWith("- {gun: 3, name: C, price: 10, priceLabel: \"\"}"),
       "guns.yaml:1:", "gun 3 has no priceLabel"},
      {sevenGunsWith("- {gun: 3, name: C, price: 10}", ", priceLabel: $1"),
       "guns.yaml:1:", "gun 1 is free"},
  };
  for (const BadTable& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      menus::parseGunTable(c.text, "data/guns.yaml");
      // Reached only when the parser accepts the text. The failure is recorded without ending the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "read without an error";
    } catch (const engine::FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.place));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
}

TEST(MenuLinks, TheGamesLinksAreHttpsLinksForTheThreeOperations) {
  const auto links = menus::readMenuLinks(engine::Assets(engine::Assets::defaultRoot()));
  ASSERT_EQ(links.size(), 8u);  // the main menu's three and the classic front end's five
  for (const char* name : {"MoreGames", "RateUS", "PrivacyPolicy"}) {
    // Ends the test on a missing name, since links.at would throw. Names are case-sensitive keys,
    // hence RateUS.
    ASSERT_TRUE(links.contains(name)) << name;
    EXPECT_TRUE(engine::isOpenableUrl(links.at(name))) << links.at(name);
    EXPECT_THAT(links.at(name), testing::StartsWith("https://"));
  }
}

TEST(MenuLinks, ABrokenLinksFileIsAnErrorNamingTheFileAndPlace) {
  const std::string more = "- {name: MoreGames, url: a}\n";
  const std::string rate = "- {name: RateUS, url: b}\n";
  const BadTable cases[] = {
      {more + rate, "links.yaml:1:", "no row for PrivacyPolicy"},
      {more + rate + "- {name: Privacy, url: c}\n", "links.yaml:3:", "no link is called"},
      {more + rate + "- {name: RateUS, url: c}\n", "links.yaml:3:", "row already at line 2"},
      {more + rate + "- {name: PrivacyPolicy}\n", "links.yaml:3:", "no url"},
      {"{name: MoreGames}", "links.yaml:1:", "list of rows"},
  };
  for (const BadTable& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      menus::parseMenuLinks(c.text, "data/links.yaml");
      ADD_FAILURE() << "read without an error";
    } catch (const engine::FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.place));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
}

}  // namespace
}  // namespace main_menu_tests
