// Every key of the save store, declared once. Components name keys through these, and key
// families are built here by appending a number ("Gun" + n, "Staglevel" + n).
// Capitals are part of the names: "Staglevel1" but "RabbitLevel1".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace progress {

// The cash key, as the game's code has always spelled it.
struct PPKeys {
  static constexpr std::string_view CashKey = "Earnings";
};

namespace keys {
inline constexpr std::string_view Earnings = PPKeys::CashKey;         // int: the player's cash
inline constexpr std::string_view LastLevel = "LastLevel";            // int: campaign position
inline constexpr std::string_view SelectedAnimal = "SelectedAnimal";  // int 0..5
inline constexpr std::string_view PlayerGuns = "PlayerGuns";          // int 1..8: gun carried
inline constexpr std::string_view Gun = "Gun";          // int 1..7: classic screen's gun
inline constexpr std::string_view cGun = "cGun";        // int: showcase index
inline constexpr std::string_view FX = "FX";            // int: 1 = sound effects on
inline constexpr std::string_view Music = "Music";      // int: 1 play, 2 stop
inline constexpr std::string_view soundfx = "soundfx";  // int: 1 = picture-button clicks
// int: how fast a look drag turns the view, in percent of the standard speed; 0 (never set)
// is the standard 100.
inline constexpr std::string_view LookSpeed = "LookSpeed";
}  // namespace keys

// Animal index as the menus store it under "SelectedAnimal".
enum class Animal { Stag = 0, Rabbit = 1, Wolf = 2, Boar = 3, Eagle = 4, Duck = 5 };
inline constexpr int kAnimalCount = 6;
inline constexpr int kLevelsPerAnimal = 8;
inline constexpr int kGunCount = 7;
inline constexpr int kCampaignLevels = 25;

struct AnimalKeys {
  std::string_view progressKey;  // highest open level, 0..9
  std::string_view flagPrefix;   // + level number 1..8: the level about to be played
};

inline constexpr std::array<AnimalKeys, kAnimalCount> kAnimalKeys{{
    {"StagLevelCompleted", "Staglevel"},
    {"RabbitLevelCompleted", "RabbitLevel"},
    {"WolfLevelCompleted", "Wolflevel"},
    {"BoarLevelCompleted", "Boarlevel"},
    {"EagleLevelCompleted", "Eaglelevel"},
    {"DuckLevelCompleted", "Ducklevel"},
}};

// Flags written only by the campaign map; nothing in the game reads them.
inline constexpr std::array<std::string_view, 16> kCampaignSceneFlags{
    "BearLevel1",       "Bearlevel2",       "Bear_NightLevel1", "Bear_Snow_Level1",
    "Bear_Snow_Level2", "DuckLevel1",       "Ducklevel1Night",  "Lionlevel1",
    "Lionlevel2",       "Lion_NightLevel1", "Lion_Snow_Level1", "Lion_Snow_Level2",
    "Stag_Snow_Level1", "Stag_Snow_Level2", "Staglevel1Night",  "WolflevelNight"};

inline std::string_view progressKey(Animal a) {
  return kAnimalKeys[static_cast<int>(a)].progressKey;
}

// "Staglevel3", "RabbitLevel5"... for level 1..8.
std::string levelFlag(Animal a, int level);
// "Gun1".."Gun7": owned in the new gun shop (string "true"/"false") or on the classic screen
// (int 1 for guns 2..7): the same names, two types.
std::string gunKey(int gun);
// "Level2".."Level25": campaign level bought.
std::string campaignPurchaseKey(int level);

}  // namespace progress
