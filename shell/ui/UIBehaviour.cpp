/*
 * Gives forms short calls for closing, texts, pictures and sounds, passing most of them to the
 * shell's managers, and undoes their button and message registrations.
 */
#include "shell/ui/UIBehaviour.h"

#include "shell/foundation/LanguageMgr.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/foundation/SoundMgr.h"
#include "shell/ui/UIMgr.h"

namespace ShellKit {

REGISTER_COMPONENT(EventTriggerListener);
REGISTER_COMPONENT(BaseItem);
REGISTER_COMPONENT(BaseSliderItem);

void UIBehaviour::RemoveButtonObjectEvent(AnyNode button) {
  if (button) EventTriggerListener::Get(button)->onClick.Clear();
}

void UIBehaviour::RemoveAllMessages() {
  // The set is emptied first, so the loop runs over its own copy whatever `RemoveMessage` does to
  // the member.
  for (const std::string& key : std::exchange(_MessageDic, {})) RemoveMessage(key);
}

void UIBehaviour::CloseUIForm(std::string_view name) {
  // Only the part up to the first dot is dropped: "A.B.C" becomes "B.C".
  if (const size_t dot = name.find('.'); dot != name.npos) name.remove_prefix(dot + 1);
  UIMgr::GetInstance()->CloseUIForms(name);
}

void UIBehaviour::Show(int id, Text* text) { LanguageMgr::GetInstance()->ShowText(id, text); }

void UIBehaviour::SetSprite(Image* image, std::string_view path) {
  const Sprite* sprite = ResourcesMgr::GetInstance()->LoadResource<Sprite>(path);
  // A failed load keeps the present picture.
  if (image && sprite) image->sprite = sprite;
}

void UIBehaviour::PlaySound(std::string_view name) { SoundMgr::GetInstance()->PlayAudioEffect(name); }

void UIBehaviour::PlayButtonSound() { PlaySound(SoundMgr::kButton); }

}  // namespace ShellKit
