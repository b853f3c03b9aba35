#include "shell/ui/PutGrey.h"

#include "platform/ui/Image.h"
#include "shell/foundation/ResourcesMgr.h"

namespace {

constexpr char kGreyMaterial[] = "Material/ImageGreyShader";

// Only pictures: a caption keeps its colours, so a greyed button still reads.
void SetMaterial(AnyNode parent, bool includeInactive, const MaterialPtr& material) {
  if (!parent) return;
  for (Image* image : parent->GetComponentsInChildren<Image>(includeInactive ? Inactive::Include : Inactive::Skip))
    image->material = material;
}

}  // namespace

void PutGrey::SetImagesToGray(AnyNode imagesParent, bool includeInactive) {
  SetMaterial(imagesParent, includeInactive, ResourcesMgr::GetInstance()->LoadMaterial(kGreyMaterial, false));
}

void PutGrey::SetImagesToNormal(AnyNode imagesParent, bool includeInactive) {
  SetMaterial(imagesParent, includeInactive, nullptr);
}
