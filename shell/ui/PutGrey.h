#pragma once

#include "shell/ui/SceneTreeHelper.h"

// Takes the colour out of every image at and below a node, and gives it back. A missing node is ignored.
namespace PutGrey {

void SetImagesToGray(AnyNode imagesParent, bool includeInactive = true);
void SetImagesToNormal(AnyNode imagesParent, bool includeInactive = true);

}  // namespace PutGrey
