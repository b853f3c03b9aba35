#include "shell/ui/UIMgr.h"

#include "shell/foundation/ResourcesMgr.h"
#include "shell/ui/ToolsAnimation.h"
#include "shell/ui/UIMaskMgr.h"

namespace ShellKit {
namespace {

// By `UIFormType`.
constexpr std::array kLayerNodes = {SysDefine::SYS_NORMAL_NODE, SysDefine::SYS_FIXED_NODE, SysDefine::SYS_POPUP_NODE};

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

void UIMgr::OnCreate() { canvasRoot_ = ResourcesMgr::GetInstance()->LoadAsset(SysDefine::SYS_PATH_CANVAS); }

void UIMgr::InitUIFormsPathData(std::span<const UIFormsConfigInfo::Sheet1> rows) {
  for (const auto& row : rows) paths_[row.id] = row.files;
}

BaseUIForm* UIMgr::Show(const std::string& name) {
  BaseUIForm* form = name.empty() ? nullptr : Load(name);
  if (!form) return nullptr;
  const UIType& type = form->CurrentUIType();
  if (type.IsClearStack) ClearStackArray();
  if (type.IsPopUp()) ScaleIn(form->GetNode());

  if (type.UIForms_ShowMode == UIFormShowMode::ReverseChange) {
    Push(*form);
  } else if (!shown_.contains(name)) {
    const bool hidesOthers = type.UIForms_ShowMode == UIFormShowMode::HideOther;
    if (hidesOthers) {
      for (const auto& other : ShownAndStacked()) other->Hiding();
    }
    shown_[name] = form;
    if (hidesOthers || !type.FixedHierarchy) Raise(*form);
    form->Display();
  }
  return form;
}

BaseUIForm* UIMgr::Load(const std::string& name) {
  if (const auto* known = loaded_.Find(name)) return *known;
  const std::string* path = paths_.Find(name);
  const Node* original = path ? ResourcesMgr::GetInstance()->LoadResource<Node>(*path, false) : nullptr;
  if (!original || !canvasRoot_) {
    Log::Error("_TraCanvasTransfrom==null Or goCloneUIPrefabs==null!! ,Plese Check!, 参数uiFormName={}", name);
    Log::Error("出现不可以预估的错误，请检查，参数 uiFormName={}", name);
    return nullptr;
  }
  const auto* originalForm = original->GetComponent<BaseUIForm>();
  if (!originalForm) {
    Log::Error("baseUiForm==null! ,请先确认窗体预设对象上是否加载了baseUIForm的子类脚本！ 参数 uiFormName={}", name);
    return nullptr;
  }
  Node* layer = canvasRoot_->Require(kLayerNodes.at(size_t(originalForm->CurrentUIType().UIForms_Type)));
  Node* node = original->CloneInactive(layer);
  node->name = name;
  return loaded_[name] = node->GetComponent<BaseUIForm>();
}

void UIMgr::CloseUIForms(std::string_view uiFormName) {
  const auto* known = loaded_.Find(uiFormName);
  if (!known) return;
  BaseUIForm& form = **known;
  const UIType& type = form.CurrentUIType();
  if (type.UIForms_ShowMode == UIFormShowMode::ReverseChange) return Pop();

  const std::string name(uiFormName);
  if (!shown_.erase(name)) return;
  form.Hiding();
  if (type.UIForms_ShowMode == UIFormShowMode::HideOther) {
    for (const auto& other : ShownAndStacked()) other->Redisplay();
  } else if (type.CloseDelete && !shown_.contains(name)) {
    loaded_.erase(name);
    DestroyForm(form);
  }
}

void UIMgr::CloseALLUIForms() {
  for (const std::string& name : ShownFormNames()) CloseUIForms(name);
}

void UIMgr::DestroyALLUIForms() {
  shown_.clear();
  stack_.clear();
  for (const auto& [name, form] : std::exchange(loaded_, {})) DestroyForm(*form);
  UIMaskMgr::GetInstance()->CancelMaskWindow();
}

void UIMgr::ReturnKeyCloseUIForm() {
  if (BaseUIForm* top = CurrentShowUIFormsTop()) top->OnClose();
}

bool UIMgr::ClearStackArray() { return !std::exchange(stack_, {}).empty(); }

void UIMgr::Push(BaseUIForm& form) {
  if (!stack_.empty()) stack_.back()->Freeze();
  form.Display();
  stack_.push_back(&form);
}

void UIMgr::Pop() {
  if (stack_.empty()) return;
  const Ref<BaseUIForm> top = stack_.back();
  stack_.pop_back();
  top->Hiding();
  if (!stack_.empty()) stack_.back()->Redisplay();
}

void UIMgr::Raise(BaseUIForm& form) const {
  int highest = 0;
  for (const auto& [name, other] : shown_) {
    if (other != &form && !other->CurrentUIType().FixedHierarchy)
      highest = std::max(highest, other->GetCanvas().sortingOrder);
  }
  form.GetCanvas().sortingOrder = highest + BaseUIForm::kOrderStep;
}

std::vector<std::string> UIMgr::ShownFormNames() const {
  std::vector<std::string> names;
  for (const auto& [name, form] : shown_) names.push_back(name);
  return names;
}

std::vector<Ref<BaseUIForm>> UIMgr::ShownAndStacked() const {
  std::vector<Ref<BaseUIForm>> forms;
  for (const auto& [name, form] : shown_) forms.push_back(form);
  forms.insert(forms.end(), stack_.rbegin(), stack_.rend());
  return forms;
}

BaseUIForm* UIMgr::Topmost(bool onlyPopUps) const {
  BaseUIForm* top = nullptr;
  int highest = 0;
  for (const auto& [name, form] : shown_) {
    if (form->GetCanvas().sortingOrder < highest || (onlyPopUps && !form->CurrentUIType().IsPopUp())) continue;
    top = form;
    highest = form->GetCanvas().sortingOrder;
  }
  return top;
}

}  // namespace ShellKit
