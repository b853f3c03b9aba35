/*
 * Follows the references in the shipped sheets to gifts, icons, pictures, texts and forms. Gift
 * and Picture drop what they load: a broken reference shows up as a logged error, which TearDown
 * turns into a failure, so one run can name several.
 */
#include "shell/meta/GiftConfigureData.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

// Each lookup here logs an error for what is missing.
class References : public ShellFixture {
 protected:
  References() { BootBare(); }
  void TearDown() override { EXPECT_THAT(LoggedErrors(), testing::IsEmpty()); }

  template <class Row>
  static std::vector<Row> Rows() {
    // An absent sheet becomes an empty list, so absent and empty both fail below and the caller's
    // loop does nothing.
    const std::vector<Row> rows = ExcelMgr::GetInstance()->GetList<Row>().value_or(std::vector<Row>{});
    EXPECT_FALSE(rows.empty());
    return rows;
  }
  static void Gift(int id) {
    // An id of 0 refers to nothing, as in Words and IsIcon.
    if (id != 0) ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(id);
  }
  static void Picture(const std::string& path) {
    if (!path.empty()) ResourcesMgr::GetInstance()->LoadResource<Sprite>(path);
  }
  static void Words(int id) { EXPECT_TRUE(id == 0 || !LanguageMgr::GetInstance()->GetLanguageStr(id).empty()) << id; }
  static bool IsIcon(int id) { return id == 0 || ExcelMgr::GetInstance()->Get<SpriteData::Sheet1>(id); }
};

TEST_F(References, OfTheSheetsAllExist) {
  for (const auto& row : Rows<GiftConfigure::Sheet1>()) Gift(row.ID);
  for (const auto& row : Rows<Turntable::Sheet1>()) Gift(row.Reward);
  for (const auto& row : Rows<EndlessTreasure::Sheet1>()) Gift(row.Reward);
  for (const auto& row : Rows<ItemType::Sheet1>()) EXPECT_TRUE(IsIcon(row.IconID)) << row.ID;
  for (const auto& row : Rows<Common::Sheet1>()) {
    // The reward may be a shop row instead. The shop is asked first because a gift lookup with a
    // shop's id would log an error.
    if (!ExcelMgr::GetInstance()->Get<Shop::Sheet1>(row.Reward)) Gift(row.Reward);
  }
  for (const auto& row : Rows<SpriteData::Sheet1>()) {
    Picture(row.Path);
    Picture(row.Reward);
  }
  for (const auto& row : Rows<Guide::Sheet1>()) {
    Gift(row.Gift);
    // The row with id 3 needs a form registered as "Guide3".
    EXPECT_TRUE(ExcelMgr::GetInstance()->Get<UIFormsConfigInfo::Sheet1>(fmt::format("Guide{}", row.id)));
  }
  for (const auto& row : Rows<Shop::Sheet1>()) {
    Gift(row.Propid);
    Words(row.Title);
    Words(row.Mark);
    EXPECT_TRUE(IsIcon(row.icon)) << row.id;
    // The emptiness test is needed here, as the joined path is never empty and Picture would try
    // to load the bare folder.
    if (!row.Skin.empty()) Picture("Texture/Shop/" + row.Skin);
  }
}

TEST_F(References, OfEveryFormExist) {
  for (const auto& row : Rows<UIFormsConfigInfo::Sheet1>()) {
    const Node* form = ResourcesMgr::GetInstance()->LoadResource<Node>(row.files);
    // ASSERT, because the next line dereferences the form.
    ASSERT_TRUE(form && form->GetComponent<BaseUIForm>()) << row.id;
    for (const Language* label : form->GetComponentsInChildren<Language>()) Words(label->LauguageID());
  }
}

}  // namespace
