#pragma once

#include "shell/ui/BaseUIForm.h"

// Shows nothing and takes every touch, for the length of an animation.
class OccludeUIForm : public BaseUIForm {};
