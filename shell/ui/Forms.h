#pragma once

// What nearly every form and widget uses.
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/LanguageMgr.h"
#include "shell/foundation/ObjectPoolMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/SoundMgr.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/foundation/TimeMgr.h"
#include "shell/ui/PutGrey.h"
#include "shell/ui/ToolsAnimation.h"
#include "shell/ui/UIMgr.h"
#include "shell/ui/UIMgrExtension.h"
#include "shell/ui/Unit.h"
