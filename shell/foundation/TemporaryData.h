#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace EliminateModule {
enum class PropType : int32_t;
enum class PrePropType : int32_t;
}  // namespace EliminateModule

// The `Type` of a row of the Level sheet.
enum class LevelBtnEnum { Normal = 1, Hard, SuperHard, GoldLevels };

// What the shell shares during one run of the app and never saves. A soft restart leaves it alone.
class TemporaryData {
 public:
  static inline bool IsDebugMode = false, IsInLevel = false;
  // The level chosen or in play, and its kind.
  static inline int InLevel = 0;
  static inline LevelBtnEnum LevelEnum = LevelBtnEnum::Normal;
  // Revives in this level, by coins and by advert.
  static inline int CoinResurrec = 0, ADResurrec = 0;
  // 1 while a life taken for this level is to be given back on a win.
  static inline int DepositLife = 0;
  static inline int CoinCountBeforePay = 0;
  // Where the shop was last opened from, and what is being bought.
  static inline std::string ShopEnter, PurchaseProductId;
  static inline bool IsWatchPreProVideo = false;
  // 1 from a Facebook login until the pop-up queue has dealt with it.
  static inline int IsFBLogin = 0;

  static int GetUseInProCount(EliminateModule::PropType propType);
  static void AddUseInProCount(EliminateModule::PropType propType) { ++InPropUseCount[propType]; }
  static void ResetUseInProCount() { InPropUseCount.clear(); }
  static bool IsUsePrePro(EliminateModule::PrePropType prePropType);
  // Marks these, and only these, as taken into the level.
  static void UpdatePreProState(std::span<const EliminateModule::PrePropType> prePropTypes);

  // Back to the values of a fresh process, for when one world follows another.
  static void Reset();

  static inline std::map<EliminateModule::PrePropType, bool> PrePropUseState;
  static inline std::map<EliminateModule::PropType, int> InPropUseCount;
};
