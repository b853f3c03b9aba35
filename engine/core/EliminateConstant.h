/*
 * Gathers the fixed sizes, layer and animation names and asset names of the board, and declares
 * the lookups that give a piece kind its own asset names. The constants are compile-time values
 * that can be used directly, while the lookups read tables kept beside their definitions. Some of
 * the names below also serve as entries in those tables, so a change to one can reach the lookup
 * results too.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/level/EliminateTypes.h"
#include "engine/level/LevelText.h"

namespace EliminateModule {

// Holds no data per object: the constants are static constexpr, hence implicitly inline, and the
// functions are static. Use it through its name, without creating one.
struct EliminateConstant {
  // Copies of the level limits, so change the originals and these follow.
  static constexpr int MAX_GRID_WIDTH = kMaxGridWidth, MAX_GRID_HEIGHT = kMaxGridHeight, MAX_LAYER_NUMBER = kLayerCount;
  // The collider is 0.001 smaller than the side, so cells placed one side apart keep a thin gap
  // between their colliders instead of touching.
  static constexpr float GRID_SIDE_SIZE = .76f, GRID_COLLIDER_SIZE = .759f;
  // Equals 9 / 16, which a float holds exactly.
  static constexpr float BackgroundAspect = .5625f;
  // A fall lock above this has no end.
  static constexpr float FLOAT_MAXVALUE_HALF = 1.7014117e38f;
  static constexpr int ICECREAM_DEFAULT_STATE = 541147266;
  static constexpr int FLY_SORTING_ORDER_BASE = 9000;
  static constexpr int REACTION_MAX_COUNT = 99999;
  // A reference and not a copy, so it keeps the exact type of kSplitSymbol, and a change there
  // applies here too.
  static constexpr auto& SplitSymbol = kSplitSymbol;

  static constexpr std::string_view LAYER_GRID = "EGrid", LAYER_UI = "EUI", LAYER_HOLE = "EHole";
  static constexpr std::string_view TAG_ELIMINATE = "eliminate";
  static constexpr std::string_view CameraShakeWeakAnimaName = "weak", CameraShakeAnimaName = "normal",
                                    CameraShakeStrongAnimaName = "strong";

  // Assets, by the names that the preload list gives them.
  static constexpr std::string_view UI_WHOLE = "eui";
  // From here on the text is what has to agree with the preload list, letter for letter. A
  // constant can be renamed with its uses, but its text can't change on one side alone.
  static constexpr std::string_view UI_EFFECT_POP = "e_pop";
  static constexpr std::string_view BaseCamera = "e_camera";
  static constexpr std::string_view FUNCTION_MOVER = "e_mover";
  static constexpr std::string_view FUNCTION_TUTORAL = "e_tuto";
  static constexpr std::string_view FUNCTION_SOUND = "e_sound";
  static constexpr std::string_view FUNCTION_GRAB_PASS = "e_grab";
  static constexpr std::string_view LEVEL_BACKGROUND = "e_bg";
  static constexpr std::string_view LEVEL_BACKGROUND_COVER = "e_bgc";
  static constexpr std::string_view BACKGROUND_GRIDS_STATIC = "e_bgstatic";
  static constexpr std::string_view BACKGROUND_PAGE_GRIDS = "e_bgpage";
  static constexpr std::string_view GRID_BACKGROUND = "e_grid";
  static constexpr std::string_view GRID_PORTALIN = "e_porin";
  static constexpr std::string_view GRID_PORTALOUT = "e_porout";
  static constexpr std::string_view GRID_WIND = "e_wind";
  static constexpr std::string_view GRID_SPAWNER = "e_spawn";
  static constexpr std::string_view GRID_EXIT = "e_exit";
  static constexpr std::string_view GRID_DYE = "e_griddye";
  static constexpr std::string_view TRAIN_PATH = "e_tpath";
  static constexpr std::string_view TRAIN_PATH_MERGE = "e_tpathm";
  // Also the template name that GetItemAssetName gives for the kind TrainPathListener.
  static constexpr std::string_view TRAIN_PATH_LISTENER = "e_trainpl";
  static constexpr std::string_view TRAIN_FLOAT = "e_trainf";
  static constexpr std::string_view TRAIN_PATH_SHRINK_ANIMATION = "e_tpath_ani";
  static constexpr std::string_view LINKER_PATH_SHOW = "e_link_path";
  static constexpr std::string_view LINKER_PATH_MERGE = "e_link_merge";
  static constexpr std::string_view JAM_PART_SHOW = "e_jam_show";
  static constexpr std::string_view JAM_MERGE = "e_jam_merge";
  static constexpr std::string_view WAFER_BISCUITS_PART_SHOW = "e_waferb_show";
  static constexpr std::string_view WAFER_BISCUITS_MERGE = "e_waferb_merge";
  static constexpr std::string_view WAFER_BISCUITS_DESTROY_ITEM_MASK = "e_waferbd_show";
  static constexpr std::string_view WAFER_BISCUITS_DESTROY_MERGE = "e_waferbd_merge";
  static constexpr std::string_view WAFER_BISCUITS_DECAL = "e_waferbd_decal";
  static constexpr std::string_view WAFER_BISCUITS_DECAL_MASK = "e_waferbd_mask";
  // The text doesn't follow the constant's name or the pattern of GRASS_MERGE, so copy it as it
  // stands and don't derive one from the other.
  static constexpr std::string_view GRASS_SHOW = "e_gsss";
  static constexpr std::string_view GRASS_MERGE = "e_grassm";
  static constexpr std::string_view VIRUS_SHOW = "e_virus_show";
  static constexpr std::string_view VIRUS_NERGE_SHOW = "e_virus_mshow";
  static constexpr std::string_view VIRUS_SPREAD_ANIMATION = "e_virus_ani";
  static constexpr std::string_view PLASTICINE_SHOW = "e_plast_show";
  static constexpr std::string_view PLASTICINE_MERGE_SHOW = "e_plast_mshow";
  static constexpr std::string_view CONVEYER_BELT_SHOW = "e_conbs";
  static constexpr std::string_view CONVEYER_BELT_MERGE_SHOW = "e_conbm";
  static constexpr std::string_view CONVEYER_BELT_MOVE_ARROW = "e_conba";
  static constexpr std::string_view JIGSAW_SHOW = "e_jigsawbg";
  static constexpr std::string_view JIGSAW_LIGHT_SHOW = "e_jigsawbgl";
  static constexpr std::string_view ACTIVITY_SEND_PROP = "e_act";
  static constexpr std::string_view ACTIVITY_SEND_RPOP_TAIL = "e_actt";
  static constexpr std::string_view BUBBLE_MACHINE_BUBBLE = "e_bmb";
  // Not each name starts with "e_": this one has "ef_", and UI_WHOLE and PreloadList have no
  // underscore. Don't use the prefix to recognise an asset.
  static constexpr std::string_view STEP_TO_PROP = "ef_steprop";
  // Of the five FLY_MISSLE names, this is the one that GetFlyItemName returns for Missle. The
  // other four are in no table, so code that wants them has to name them itself.
  static constexpr std::string_view NORMAL_FLY_MISSLE = "e_mis_fly";
  static constexpr std::string_view BOMB_FLY_MISSLE = "e_misb_fly";
  static constexpr std::string_view LINE_FLY_MISSLE = "e_misl_fly";
  static constexpr std::string_view SEND_FLY_MISSLE = "e_missd_fly";
  static constexpr std::string_view GENERATE_FLY_MISSLE = "e_missg_fly";
  static constexpr std::string_view PreloadList = "epreload";
  static constexpr std::string_view DynamicStrategyData = "e_dynamic";

  // A kind's template, flying copy, destroy effect and target icon; empty when it has none.
  static std::string_view GetItemAssetName(EliminateItemType itemType, bool isBabyTarget);
  // `subType` is accepted but has no influence on the name.
  static std::string_view GetFlyItemName(EliminateItemType itemType, EliminateItemType subType, bool isBabyTarget);
  // `lifeCount` is the piece's life index.
  static std::string_view GetParticleName(EliminateItemType itemType, bool isDying, int lifeCount);
  // Returns an owned string, empty when the kind has no icon, and gives the same one for either
  // value of `isBabyTarget`.
  static std::string TargetPath(EliminateItemType itemType, bool isBabyTarget);
};

}  // namespace EliminateModule
