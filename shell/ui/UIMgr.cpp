/*
 * Loads forms by name from the configured paths, keeps them for reuse, and tracks which are open.
 * ReverseChange forms live on a stack where opening one freezes the one below; the others live in
 * a map in order of opening, where a HideOther form hides the rest until it closes. Show leads
 * through Load to Push or Raise, and CloseUIForms undoes it through Pop or the map.
 * InitUIFormsPathData has to supply a form's path before its first showing.
 */
#include "shell/ui/UIMgr.h"

#include "shell/foundation/ResourcesMgr.h"
#include "shell/ui/ToolsAnimation.h"
#include "shell/ui/UIMaskMgr.h"

namespace ShellKit {
namespace {

// Lets the pop-up shrink from 1.08 to 1.02, dip to .98 and settle at 1, which takes .018 + .045 +
// .072 = .135 seconds.
void ScaleIn(Node* popUp) {
  struct Step {
    float scale, seconds;
  };
  constexpr float kStartScale = 1.08f;
  constexpr Step kSteps[] = {{1.02f, .018f}, {.98f, .045f}, {1, .072f}};

  popUp->opacity = 1;
  popUp->SetLocalScale(Vec3(kStartScale, kStartScale, 1));
  const Sequence sequence = SequenceAnimation::Create(popUp);
  for (const auto [scale, seconds] : kSteps) sequence->Append(ToolsAnimation::DOLocalScale(popUp, scale, seconds));
}

// Its memory stays until the end of the frame, but it must not hear what is sent meanwhile.
void DestroyForm(BaseUIForm& form) {
  for (UIBehaviour* part : form.GetNode()->GetComponentsInChildren<UIBehaviour>()) part->RemoveAllMessages();
  form.GetNode()->Destroy();
}

}  // namespace

void UIMgr::OnCreate() {
  ResourcesMgr::GetInstance()->LoadAsset(SysDefine::SYS_PATH_CANVAS);
  _TraCanvasTransfrom = Node::FindByTag(SysDefine::SYS_TAG_CANVAS);
  // The layers stay null without a canvas, and Load then refuses to clone anything.
  if (!_TraCanvasTransfrom) return;
  _TraNormal = SceneTreeHelper::FindTheChildNode(_TraCanvasTransfrom, SysDefine::SYS_NORMAL_NODE);
  _TraFixed = SceneTreeHelper::FindTheChildNode(_TraCanvasTransfrom, SysDefine::SYS_FIXED_NODE);
  _TraPopUp = SceneTreeHelper::FindTheChildNode(_TraCanvasTransfrom, SysDefine::SYS_POPUP_NODE);
  _TraUIScripts = SceneTreeHelper::FindTheChildNode(_TraCanvasTransfrom, SysDefine::SYS_SCRIPTMANAGER_NODE);
}

void UIMgr::InitUIFormsPathData(std::span<const UIFormsConfigInfo::Sheet1> rows) {
  // A repeated id takes the path of its last row; names from earlier calls stay.
  for (const auto& row : rows) _DicFormsPaths[row.id] = row.files;
}

BaseUIForm* UIMgr::Show(const std::string& name) {
  BaseUIForm* form = name.empty() ? nullptr : Load(name);
  if (!form) return nullptr;
  const UIType& type = form->CurrentUIType();
  // Clearing comes before Push, so a ReverseChange form that clears the stack becomes its sole
  // entry and freezes nothing.
  if (type.IsClearStack) ClearStackArray();
  if (type.IsPopUp()) ScaleIn(form->GetNode());

  if (type.UIForms_ShowMode == UIFormShowMode::ReverseChange) {
    Push(name);
  } else if (!_DicCurrentShowUIForms.contains(name)) {
    const bool hidesOthers = type.UIForms_ShowMode == UIFormShowMode::HideOther;
    if (hidesOthers) {
      // Runs before the new form enters the map, so it does not hide itself. The hidden forms stay
      // in the map, where CloseUIForms finds them to redisplay.
      for (const auto& other : ShownAndStacked()) other->Hiding();
    }
    // Registered before Display, so code that runs in there can already look the form up.
    _DicCurrentShowUIForms[name] = form;
    // A HideOther form is raised even when its hierarchy is fixed.
    if (hidesOthers || !type.FixedHierarchy) Raise(*form);
    form->Display();
  }
  return form;
}

// Answers the loaded form if there is one, otherwise clones the resource into the layer of its
// type. Failures are logged and leave nothing registered, so a later call tries again.
BaseUIForm* UIMgr::Load(const std::string& name) {
  if (const auto* known = _DicALLUIForms.Find(name)) return *known;
  const std::string* path = _DicFormsPaths.Find(name);
  const Node* original = path ? ResourcesMgr::GetInstance()->LoadResource<Node>(*path, false) : nullptr;
  if (!original || !_TraCanvasTransfrom) {
    Log::Error("_TraCanvasTransfrom==null Or goCloneUIPrefabs==null!! ,Plese Check!, 参数uiFormName={}", name);
    Log::Error("出现不可以预估的错误，请检查，参数 uiFormName={}", name);
    return nullptr;
  }
  const auto* originalForm = original->GetComponent<BaseUIForm>();
  if (!originalForm) {
    Log::Error("baseUiForm==null! ,请先确认窗体预设对象上是否加载了baseUIForm的子类脚本！ 参数 uiFormName={}", name);
    return nullptr;
  }
  // Read from the original, because the parent layer must be known before the clone is made.
  const UIFormType type = originalForm->CurrentUIType().UIForms_Type;
  const Ref<Node>& layer = type == UIFormType::PopUp ? _TraPopUp : type == UIFormType::Fixed ? _TraFixed : _TraNormal;
  Node* node = original->CloneInactive(layer.Get());
  node->name = name;
  return _DicALLUIForms[name] = node->GetComponent<BaseUIForm>();
}

void UIMgr::CloseUIForms(std::string_view uiFormName) {
  const auto* known = _DicALLUIForms.Find(uiFormName);
  if (!known) return;
  BaseUIForm& form = **known;
  const UIType& type = form.CurrentUIType();
  if (type.UIForms_ShowMode == UIFormShowMode::ReverseChange) return Pop();

  // A string of its own, since the view may point into a name that goes away with the form.
  const std::string name(uiFormName);
  // Erasing before Hiding makes a nested or repeated close of the same name end here.
  if (!_DicCurrentShowUIForms.erase(name)) return;
  form.Hiding();
  if (type.UIForms_ShowMode == UIFormShowMode::HideOther) {
    for (const auto& other : ShownAndStacked()) other->Redisplay();
  } else if (type.CloseDelete && !_DicCurrentShowUIForms.contains(name)) {
    // Reached only if Hiding did not open the form again. The entry goes first, so the next Show
    // loads a new clone instead of finding the destroyed one.
    _DicALLUIForms.erase(name);
    DestroyForm(form);
  }
}

void UIMgr::CloseALLUIForms() {
  // Walks a copy of the names, because each close erases from the map.
  for (const std::string& name : ShownFormNames()) CloseUIForms(name);
}

void UIMgr::DestroyALLUIForms() {
  _DicCurrentShowUIForms.clear();
  _StaCurrentUIForms.clear();
  // The map is emptied before the first form is destroyed, so no lookup can meet a dying form.
  // Hiding is not called on them.
  for (const auto& [name, form] : std::exchange(_DicALLUIForms, {})) DestroyForm(*form);
  UIMaskMgr::GetInstance()->CancelMaskWindow();
}

void UIMgr::ReturnKeyCloseUIForm() {
  if (BaseUIForm* top = CurrentShowUIFormsTop()) top->OnClose();
}

bool UIMgr::ClearStackArray() { return !std::exchange(_StaCurrentUIForms, {}).empty(); }

void UIMgr::Push(const std::string& name) {
  const auto* form = _DicALLUIForms.Find(name);
  if (!form) return Log::Error("baseUIForm==null,Please Check, 参数 uiFormName={}", name);
  if (!_StaCurrentUIForms.empty()) _StaCurrentUIForms.back()->Freeze();
  (*form)->Display();
  _StaCurrentUIForms.push_back(*form);
}

void UIMgr::Pop() {
  if (_StaCurrentUIForms.empty()) return;
  const Ref<BaseUIForm> top = _StaCurrentUIForms.back();
  // Popped before Hiding, so the stack no longer names the form while its own code runs.
  _StaCurrentUIForms.pop_back();
  top->Hiding();
  if (!_StaCurrentUIForms.empty()) _StaCurrentUIForms.back()->Redisplay();
}

// Places the form one step above the highest other open form, leaving out those of fixed
// hierarchy. With others at 100 and 300 it gets 300 + kOrderStep; alone it gets kOrderStep.
void UIMgr::Raise(BaseUIForm& form) const {
  int highest = 0;
  for (const auto& [name, other] : _DicCurrentShowUIForms) {
    if (other != &form && !other->CurrentUIType().FixedHierarchy)
      highest = std::max(highest, other->GetCanvas().sortingOrder);
  }
  form.GetCanvas().sortingOrder = highest + BaseUIForm::kOrderStep;
}

std::vector<std::string> UIMgr::ShownFormNames() const {
  std::vector<std::string> names;
  for (const auto& [name, form] : _DicCurrentShowUIForms) names.push_back(name);
  return names;
}

std::vector<Ref<BaseUIForm>> UIMgr::ShownAndStacked() const {
  std::vector<Ref<BaseUIForm>> forms;
  for (const auto& [name, form] : _DicCurrentShowUIForms) forms.push_back(form);
  // The stack follows from top to bottom: open A and B with S below T on the stack give A, B, T,
  // S.
  forms.insert(forms.end(), _StaCurrentUIForms.rbegin(), _StaCurrentUIForms.rend());
  return forms;
}

BaseUIForm* UIMgr::Topmost(bool onlyPopUps) const {
  BaseUIForm* top = nullptr;
  int highest = 0;
  for (const auto& [name, form] : _DicCurrentShowUIForms) {
    // Only a strictly lower order is passed over, so of two equal ones the later opened wins.
    // Orders below 0 are never chosen.
    if (form->GetCanvas().sortingOrder < highest || (onlyPopUps && !form->CurrentUIType().IsPopUp())) continue;
    top = form;
    highest = form->GetCanvas().sortingOrder;
  }
  return top;
}

}  // namespace ShellKit
