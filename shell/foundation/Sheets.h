#pragma once

#include <string>
#include <string_view>

#include "platform/base/Fields.h"

// The rows of the sheets under data/Excel. The first field is the key. Columns of designer's notes have no field.

namespace UIFormsConfigInfo {
struct Sheet1 {
  std::string id, files;  // A form's name and its template.
  FIELDS(id, files)
};
}  // namespace UIFormsConfigInfo

namespace Level {
struct Sheet1 {
  int id = 0;
  int Type = 0;  // A `LevelBtnEnum`.
  FIELDS(id, Type)
};
}  // namespace Level

namespace LevelUpdate {
struct Sheet1 : Level::Sheet1 {};
}  // namespace LevelUpdate

namespace Shop {
struct Sheet1 {
  int id = 0;
  int Title = 0;   // A text id.
  int Propid = 0;  // The gift that is sold.
  int Type = 0;    // 1 a large offer, 2 a small one.
  int Discount = 0;
  bool Front = false;  // Also on the shop's first page.
  int Mark = 0;        // The text id of the corner badge.
  int icon = 0;        // A SpriteData row.
  std::string Skin;    // A picture under Texture/Shop.
  bool Disposable = false;
  int ReplaceID = 0;  // Of the unbought rows that share one, only the first is shown.
  FIELDS(id, Title, Propid, Type, Discount, Front, Mark, icon, Skin, Disposable, ReplaceID)
};
}  // namespace Shop

namespace GiftConfigure {
struct Sheet1 {
  int ID = 0;
  std::string Describe_;  // The name of the product, when it is sold.
  std::string content;    // A JSON object from ItemType row to count.
  std::string Platform;
  float Price = 0;
  std::string CommodityID;  // The store's product; empty for a free gift.
  bool Subscribe = false;
  std::string adjustID;
  FIELDS(ID, Describe_, content, Platform, Price, CommodityID, Subscribe, adjustID)
};
}  // namespace GiftConfigure

namespace Guide {
struct Sheet1 {
  int id = 0, trigger = 0;
  int level = 0;           // The lowest reached level; -1 for any.
  std::string WindowName;  // The form whose showing starts it.
  int Gift = 0;
  std::string Unlock;  // A save key that is set when it starts.
  FIELDS(id, trigger, level, WindowName, Gift, Unlock)
};
}  // namespace Guide

namespace Common {
// A named pair of numbers. `Consume` is a level, a duration, a price, a count or a weight; `Reward` is mostly a gift.
struct Sheet1 {
  std::string id;
  int Consume = 0, Reward = 0;
  FIELDS(id, Consume, Reward)
};

inline constexpr char kMandatoryGame[] = "MandatoryGame";

// For a row that has to exist: a missing one is logged and reads as zeroes.
const Sheet1& Row(std::string_view id);
}  // namespace Common

namespace Turntable {
struct Sheet1 : Common::Sheet1 {};
}  // namespace Turntable

namespace EndlessTreasure {
struct Sheet1 {
  int id = 0;
  std::string Line;  // "A" or "B".
  int Type = 0;      // 1 free, 2 for adverts, 3 bought.
  int ADNum = 0;
  int List = 0;         // Line A: the opening it belongs to. Line B: its chain.
  int OpeningTime = 0;  // Seconds from the start of the week.
  int Reward = 0;
  FIELDS(id, Line, Type, ADNum, List, OpeningTime, Reward)
};
}  // namespace EndlessTreasure

namespace ItemType {
struct Sheet1 {
  int ID = 0;
  int typeID = 0;  // A `GameDataEnum`.
  int IconID = 0;  // A SpriteData row.
  FIELDS(ID, typeID, IconID)
};
}  // namespace ItemType

namespace SpriteData {
struct Sheet1 {
  int ID = 0;
  std::string Path, Reward;  // The icon, and the picture in reward displays when it differs.
  FIELDS(ID, Path, Reward)
};
}  // namespace SpriteData

namespace RateUs {
struct Sheet1 {
  int id = 0;
  std::string OpenLevels;  // Separated by ";".
  FIELDS(id, OpenLevels)
};
}  // namespace RateUs

namespace AdStartegy {
struct Local {
  std::string page;
  int openLevel = 0;
  std::string CDs;  // The pause in seconds after each showing of the day, separated by ";"; the last repeats.
  int frequency = 0;
  int TheDailyLimit = 0;  // Negative for none.
  FIELDS(page, openLevel, CDs, frequency, TheDailyLimit)
};
struct Cloud : Local {};
}  // namespace AdStartegy

namespace TrackEventData {
struct Adjust {
  std::string adjustID, eventName, note;
  int conditionType = 0;  // 0 always; 1 the first detail reaches `condition`, 2 lies in that interval, 3 equals it.
  std::string condition;
  int trackFrequency = 0;  // 1 once ever, 2 every time, 3 once a day.
  FIELDS(adjustID, eventName, note, conditionType, condition, trackFrequency)
};
}  // namespace TrackEventData

// The sheet TrackerAdjust_Events.
struct TrackerAdjustEvents : TrackEventData::Adjust {};

// A row of any of the language sheets.
struct LanguageRow {
  int id = 0;
  std::string language;
  int size = 0;  // The font size; 0 keeps the label's.
  FIELDS(id, language, size)
};
