#include "shell/ui/PutGrey.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/foundation/ResourcesMgr.h"

namespace {

constexpr char kGreyMaterial[] = "Material/ImageGreyShader";

void SetMaterial(AnyNode parent, bool includeInactive, const MaterialPtr& material) {
  if (!parent) return;
  for (Graphic* graphic :
       parent->GetComponentsInChildren<Graphic>(includeInactive ? Inactive::Include : Inactive::Skip)) {
    // A caption's outline has the button's hue, so it goes grey too, unless an effect draws it.
    if (dynamic_cast<Image*>(graphic) || !graphic->GetComponent<TextEffect>()) graphic->material = material;
  }
}

}  // namespace

void PutGrey::SetImagesToGray(AnyNode imagesParent, bool includeInactive) {
  SetMaterial(imagesParent, includeInactive, ResourcesMgr::GetInstance()->LoadMaterial(kGreyMaterial));
}

void PutGrey::SetImagesToNormal(AnyNode imagesParent, bool includeInactive) {
  SetMaterial(imagesParent, includeInactive, nullptr);
}
