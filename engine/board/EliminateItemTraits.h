#pragma once

#include <string>
#include <vector>

#include "engine/level/EliminateTypes.h"
#include "platform/base/Curve.h"
#include "platform/scene/Node.h"

class SpriteRenderer;
class Text;
struct Sprite;

namespace EliminateModule {

// What a piece's template says about it. Nearly all the behaviour of an obstacle is here rather than in code.
//
// Lives count down: a piece starts at life `totalLifeCount - 1` and dies when it is hit at life 0. The per-life lists
// are read at the present life, or at 0 for a `oneType` piece. A missing entry reads as `None`, false or 0.
struct EliminateItemTraits {
  EliminateItemType itemType = EliminateItemType::Match1;
  EliminateLayer layer = EliminateLayer::Middle;

  // Lives.
  int totalLifeCount = 1;
  int lifeIndex = 0;  // Only scallops and popcorn start at the template's.
  bool oneType = false;
  bool enableLifeLoop = false;          // Starts again at its first life instead of dying.
  bool countLifeFromListeners = false;  // A controller has as many lives as its listeners together.

  // Per life.
  std::vector<EliminateItemType> destroyRestrictType;  // The destroyer that may take the life: `All`, a kind or `None`.
  std::vector<EliminateItemType> matchInfluence;       // The neighbouring match that hits it.
  std::vector<EliminateItemType> propInfluence;        // The prop whose spread hits it.
  std::vector<EliminateItemType> targetType;           // The target that the life counts for.
  std::vector<EliminateFlyType> flyType;
  std::vector<int> stepAdd;  // Moves given to the player.
  std::vector<bool> freezeGrassSpread;
  std::vector<bool> stopLineInfluence;  // Row and column props stop here.
  // These three are read at the present life even for a `oneType` piece.
  std::vector<bool> enableDye;  // A colour hit also dyes the piece.
  std::vector<const Sprite*> lifeSprites;
  std::vector<Ref<Node>> lifeShowGOs;

  // What the piece itself does.
  bool enableMatch = false, enableSwitch = false, enableDoubleTap = false, enableFall = false, enableWave = false;
  bool ignoreCover = false;            // Covers do not shield it.
  bool enableGrassSpread = false;      // It is grass.
  bool enableGenerateItem = false;     // A generated piece may replace it.
  bool enableSyntheticMove = false;    // It slides into the prop that its match makes.
  bool enableSpreadInfluence = false;  // Spreading prop effects hit it.
  bool enableSecondDestroy = false;    // A prop hits it a second time.
  bool enableDelayRelease = true;      // Its skeletal death clip may keep it on screen for up to a second.
  bool enableParticleFollow = false;
  std::vector<EliminateItemType> itemDestroyInfluence;            // Kinds whose death next to it hits it.
  EliminateItemType destroyTargetType = EliminateItemType::None;  // The target it yields when it dies or loops.

  // What it forbids in its cell.
  bool freezeMatch = false, freezeSwitch = false, freezeDoubleTap = false, freezeFall = false, freezeWave = false;
  bool freezeVirusSpread = false, freezePlasticineSpread = false;

  // Looks.
  Ref<SpriteRenderer> spriteRenderer;  // The one on "wave/show" when absent.
  Ref<Text> lifeText;                  // Shows the lives left.
  bool isSortingOrderHAscending = false, isSortingOrderWAscending = true;
  std::vector<const Sprite*> dyeSprites;  // By colour, as are the fills.
  std::vector<Ref<Node>> dyeFills;

  // Trains.
  Ref<Node> trainHead;
  Curve trainMoveCurve{{0, 0}, {1, 1}};
  std::string trainDestroyAnimateName = "destroy", trainIdleAnimateName = "idle";
  std::string trainMoveHorizonAnimateName = "move_horizon", trainMoveVerticalAnimateName = "move_vertical";

  // Slot machines.
  Ref<Node> slotScrollGO;
  std::vector<const Sprite*> slotTargetSprites;          // By result: missile, row, column, bomb, colour ball, blank.
  std::vector<Ref<SpriteRenderer>> slotTargetRenderers;  // By reel, as are the transforms.
  std::vector<Ref<Node>> slotTargetTransforms;
  float slotShowThresholdTop = 1.2f, slotShowThresholdBottom = -1.25f;

  // Ice creams: the colour of each scoop. The scoops themselves are the life objects.
  std::vector<EliminateItemType> icereamTypes{EliminateItemType::Match1, EliminateItemType::Match3,
                                              EliminateItemType::Match4, EliminateItemType::Match1,
                                              EliminateItemType::Match3, EliminateItemType::Match4};

  // Its look with all its lives.
  const Sprite* GetMaxSprite() const { return lifeSprites.empty() ? nullptr : lifeSprites.back(); }
};

}  // namespace EliminateModule
