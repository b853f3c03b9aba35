#pragma once

#include <string>
#include <vector>

namespace EliminateModule {
class EliminatePage;
}

namespace Playtest {

// What is wrong with the books of a page that has settled: each piece must be in exactly one slot, and the page's
// counts must match the board.
std::vector<std::string> Audit(const EliminateModule::EliminatePage& page);

}  // namespace Playtest
