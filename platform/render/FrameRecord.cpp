#include "platform/render/FrameRecord.h"

#include <limits>

namespace {

constexpr Rect kNothing{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
float Area(const Rect& r) { return r.IsEmpty() ? 0 : r.Width() * r.Height(); }

}  // namespace

void FrameRecord::Clear() {
  states_.clear();
  stateKeys_.clear();
  quads_.clear();
  draws_.clear();
}

void FrameRecord::BeginDraw() { drawStart_ = quads_.size(); }

void FrameRecord::Add(const Gpu::State& state, const std::array<Gpu::PackedVertex, 4>& corners) {
  if (states_.empty() || !(states_.back() == state)) states_.push_back(state);
  Rect bounds = kNothing;
  for (const Gpu::PackedVertex& corner : corners) bounds = Union(bounds, {corner.position, corner.position});
  if (state.clip) bounds = bounds.Intersection(*state.clip);
  quads_.push_back({uint32_t(states_.size() - 1), corners, bounds});
}

void FrameRecord::EndDraw() {
  // A renderer that drew nothing changes no pixel, wherever it stands in the order.
  if (quads_.size() == drawStart_) return;
  Rect bounds = kNothing;
  for (size_t i = drawStart_; i < quads_.size(); ++i) {
    if (!quads_[i].bounds.IsEmpty()) bounds = Union(bounds, quads_[i].bounds);
  }
  draws_.push_back({drawStart_, quads_.size() - drawStart_, bounds, 0});
}

void FrameRecord::SignDraws() {
  for (Draw& draw : draws_) {
    uint64_t signature = draw.quadCount;
    for (size_t i = draw.firstQuad; i < draw.firstQuad + draw.quadCount; ++i) {
      const Quad& quad = quads_[i];
      signature = MixHash(MixHash(signature, stateKeys_[quad.state]), HashOfBits(quad.corners));
    }
    draw.signature = signature;
  }
}

void FrameRecord::AddDamageSince(const FrameRecord& before, std::vector<Rect>& areas) const {
  const std::span<const Draw> now = draws_, then = before.draws_;
  size_t head = 0, tail = 0;
  while (head < now.size() && head < then.size() && IsSame(now[head], then[head])) ++head;
  while (tail < now.size() - head && tail < then.size() - head &&
         IsSame(now[now.size() - 1 - tail], then[then.size() - 1 - tail])) {
    ++tail;
  }
  AddChanged(now.subspan(head, now.size() - head - tail), then.subspan(head, then.size() - head - tail), areas);
}

// The draws that a longest sequence of equal draws common to both leaves out, on either side. A pixel outside them
// is covered by equal draws in the same order in both, and so looks the same.
void FrameRecord::AddChanged(std::span<const Draw> now, std::span<const Draw> then, std::vector<Rect>& areas) const {
  // Past this many pairs to weigh, all that lies between counts as changed.
  constexpr size_t kMostPairs = 1 << 16;
  if (now.size() * then.size() > kMostPairs) {
    for (const auto side : {now, then}) {
      for (const Draw& draw : side) AddArea(areas, draw.bounds);
    }
    return;
  }
  // How long the common sequence of now[i...] and then[j...] can be.
  const size_t columns = then.size() + 1;
  commonLengths_.assign((now.size() + 1) * columns, 0);
  const auto length = [&](size_t i, size_t j) -> uint32_t& { return commonLengths_[i * columns + j]; };
  for (size_t i = now.size(); i-- > 0;) {
    for (size_t j = then.size(); j-- > 0;) {
      length(i, j) = IsSame(now[i], then[j]) ? length(i + 1, j + 1) + 1 : std::max(length(i + 1, j), length(i, j + 1));
    }
  }
  size_t i = 0, j = 0;
  while (i < now.size() && j < then.size()) {
    if (IsSame(now[i], then[j])) {
      ++i, ++j;
    } else if (length(i + 1, j) >= length(i, j + 1)) {
      AddArea(areas, now[i++].bounds);
    } else {
      AddArea(areas, then[j++].bounds);
    }
  }
  for (; i < now.size(); ++i) AddArea(areas, now[i].bounds);
  for (; j < then.size(); ++j) AddArea(areas, then[j].bounds);
}

void AddArea(std::vector<Rect>& areas, Rect area) {
  if (area.IsEmpty()) return;
  // An area that overlaps others swallows them, and may then overlap more.
  for (bool isJoined = true; isJoined;) {
    isJoined = false;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
      if (!other->Overlaps(area)) continue;
      area = Union(area, *other);
      areas.erase(other);
      isJoined = true;
      break;
    }
  }
  areas.push_back(area);
  if (areas.size() <= FrameRecord::kMostAreas) return;
  // Joins the two whose union covers the least that neither did.
  size_t bestA = 0, bestB = 1;
  float leastWaste = std::numeric_limits<float>::max();
  for (size_t a = 0; a < areas.size(); ++a) {
    for (size_t b = a + 1; b < areas.size(); ++b) {
      const float waste = Area(Union(areas[a], areas[b])) - Area(areas[a]) - Area(areas[b]);
      if (waste < leastWaste) std::tie(leastWaste, bestA, bestB) = std::tuple(waste, a, b);
    }
  }
  const Rect joined = Union(areas[bestA], areas[bestB]);
  areas.erase(areas.begin() + std::ptrdiff_t(bestB));
  areas.erase(areas.begin() + std::ptrdiff_t(bestA));
  AddArea(areas, joined);
}
