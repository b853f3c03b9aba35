#include "engine/core/EliminateMoveConfig.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateMoveConfig);

Ref<const EliminateMoveConfig> EliminateMoveConfig::_instance;

const EliminateMoveConfig& EliminateMoveConfig::Instance() {
  if (!_instance) {
    // Kept for the whole process, as worlds come and go.
    static const EliminateMoveConfig* const plain = new EliminateMoveConfig;
    _instance = plain;
  }
  return *_instance;
}

}  // namespace EliminateModule
