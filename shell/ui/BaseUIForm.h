#pragma once

#include "platform/ui/Canvas.h"
#include "shell/ui/UIBehaviour.h"

namespace ShellKit {

// The layer node that a form is placed under. Only a pop-up scales in and gets a mask.
NAMED_ENUM(UIFormType, Normal, Fixed, PopUp)
// Normal: beside the others. ReverseChange: on the stack, over the form before it. HideOther: alone until it closes.
NAMED_ENUM(UIFormShowMode, Normal, ReverseChange, HideOther)
// The mask under a pop-up: invisible, dark, dark, or none at all.
NAMED_ENUM(UIFormLucenyType, Lucency, Translucence, ImPenetrable, Pentrate)

// How a form is shown. It sits beside the form's own component on the top node of its template.
class UIType : public Component {
 public:
  // It keeps the sorting order of its template, and other forms are not raised over it.
  bool FixedHierarchy = false;
  // Closing it in Normal mode destroys it.
  bool CloseDelete = false;
  bool IsClearStack = false;
  UIFormType UIForms_Type = UIFormType::Normal;
  UIFormShowMode UIForms_ShowMode = UIFormShowMode::Normal;
  UIFormLucenyType UIForm_LucencyType = UIFormLucenyType::Lucency;
  FIELDS_OF(Component, FixedHierarchy, CloseDelete, IsClearStack, UIForms_Type, UIForms_ShowMode, UIForm_LucencyType)

  bool IsPopUp() const { return UIForms_Type == UIFormType::PopUp; }
};

// A screen or pop-up. `OnCreate` runs when it is loaded, `Display` at every opening, and the opener then calls the
// form's own `Init`. An override of the four visibility steps calls the base's.
class BaseUIForm : public UIBehaviour {
 public:
  // The sorting orders inside one form stay below this.
  static constexpr int kOrderStep = 100;

  virtual void Display();
  virtual void Hiding();
  virtual void Redisplay();
  // Another form was stacked on this one.
  virtual void Freeze() { GetNode()->SetActive(true); }
  // The back key, or a tap on the mask. A form that does not override it cannot be dismissed.
  virtual void OnClose() {}

  static void CloseALLUIForms();
  // Moves the orders of the canvases and renderers inside into this form's hundred.
  void UpdateSortingLayer();

  UIType& CurrentUIType() const { return *GetNode()->Require<UIType>(); }
  Canvas& GetCanvas() const { return *GetNode()->Require<Canvas>(); }

 private:
  void Appear(bool takesMaskTap);
};

}  // namespace ShellKit

using ShellKit::BaseUIForm;
using ShellKit::UIFormLucenyType;
using ShellKit::UIFormShowMode;
using ShellKit::UIFormType;
using ShellKit::UIType;
