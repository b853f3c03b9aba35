/*
 * Registers the form, which adds no behaviour to its base.
 */
#include "shell/level/dialogs/OccludeUIForm.h"

REGISTER_COMPONENT(OccludeUIForm);
