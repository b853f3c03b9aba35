#pragma once

#include <span>

#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "shell/foundation/Manager.h"
#include "shell/foundation/Sheets.h"
#include "shell/ui/BaseUIForm.h"

namespace ShellKit {

// The names in data/Canvas.json.
namespace SysDefine {
inline constexpr char SYS_PATH_CANVAS[] = "Canvas", SYS_TAG_CANVAS[] = "_TagCanvas";
inline constexpr char SYS_PATH_UIFORMS_CONFIG_INFO[] = "UIFormsConfigInfo";
inline constexpr char SYS_NORMAL_NODE[] = "Normal", SYS_FIXED_NODE[] = "Fixed", SYS_POPUP_NODE[] = "PopUp";
inline constexpr char SYS_SCRIPTMANAGER_NODE[] = "_ScriptMgr";
// The mask's grey and its opacity under each kind of pop-up, from 0 to 1.
inline constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB = 0, SYS_UIMASK_LUCENCY_COLOR_RGB_A = 0;
inline constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB = 0, SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A = 208.f / 255;
inline constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB = 0, SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A = 208.f / 255;
}  // namespace SysDefine

// Loads each form once, by the name that the UIFormsConfigInfo sheet gives it, and shows and closes it by its `UIType`.
class UIMgr : public Manager<UIMgr> {
 public:
  static constexpr char kNodeName[] = "_UIManager";

  void InitUIFormsPathData(std::span<const UIFormsConfigInfo::Sheet1> rows);

  // Answers the form's component `T`. A form that cannot be loaded is logged and answered as a null handle, which
  // throws when it is used.
  template <class T = BaseUIForm>
  Ref<T> ShowUIForms(std::string_view uiFormName = ClassName(typeid(T))) {
    const BaseUIForm* form = Show(std::string(uiFormName));
    return form ? form->GetNode()->template GetComponent<T>() : nullptr;
  }
  // For a stacked form, it is the top of the stack that closes.
  void CloseUIForms(std::string_view uiFormName);
  // Leaves the stack alone.
  void CloseALLUIForms();
  void DestroyALLUIForms();
  // The back key.
  void ReturnKeyCloseUIForm();
  // Forgets the stacked forms without hiding them. False when there were none.
  bool ClearStackArray();

  // These three never answer a stacked form.
  template <class T = BaseUIForm>
  T* GetCurrentShowUIForm(std::string_view uiFormName = ClassName(typeid(T))) const {
    const Ref<BaseUIForm>* form = _DicCurrentShowUIForms.Find(uiFormName);
    return form ? dynamic_cast<T*>(form->Get()) : nullptr;
  }
  BaseUIForm* CurrentShowUIFormsTop() const { return Topmost(false); }
  BaseUIForm* CurrentShowUIFormsTopPopUp() const { return Topmost(true); }

  int ShowALLUIFormCount() const { return int(_DicALLUIForms.size()); }
  int ShowCurrentUIFormsCount() const { return int(_DicCurrentShowUIForms.size()); }
  int ShowCurrentStackUIFormsCount() const { return int(_StaCurrentUIForms.size()); }
  // In the order of opening.
  std::vector<std::string> ShownFormNames() const;
  Node* CanvasRoot() const { return _TraCanvasTransfrom; }

 protected:
  void OnCreate() override;

 private:
  using Forms = OrderedMap<std::string, Ref<BaseUIForm>>;

  BaseUIForm* Show(const std::string& name);
  BaseUIForm* Load(const std::string& name);
  void Push(const std::string& name);
  void Pop();
  void Raise(BaseUIForm& form) const;
  // A copy, since the forms may open and close others while it is walked.
  std::vector<Ref<BaseUIForm>> ShownAndStacked() const;
  BaseUIForm* Topmost(bool onlyPopUps) const;

  OrderedMap<std::string, std::string> _DicFormsPaths;
  Forms _DicALLUIForms;
  // Includes those that a HideOther form is hiding.
  Forms _DicCurrentShowUIForms;
  std::vector<Ref<BaseUIForm>> _StaCurrentUIForms;
  // The canvas, its three layers and the node of the managers.
  Ref<Node> _TraCanvasTransfrom, _TraNormal, _TraFixed, _TraPopUp, _TraUIScripts;
};

}  // namespace ShellKit

using ShellKit::UIMgr;

// `ShowForm<ConfirmUIForm>()->SetInfo(...)`.
template <class T>
Ref<T> ShowForm() {
  return UIMgr::GetInstance()->ShowUIForms<T>();
}
