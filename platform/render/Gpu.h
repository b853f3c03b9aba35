#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/assets/Bitmap.h"
#include "platform/render/Material.h"
#include "platform/render/Vertex.h"

// How many art units span the screen at normal size. Art is rasterised for that.
inline constexpr float kArtUnitsAcrossScreen = 720;

// Pixels in the graphics driver's memory. Row 0 has the texture coordinate 0.
class GpuTexture {
 public:
  enum class Edges { Clamp, Repeat };

  // Its pixels are undefined until they are uploaded or drawn.
  explicit GpuTexture(glm::ivec2 size, Edges edges = Edges::Clamp);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  void Upload(const Bitmap& bitmap, glm::ivec2 corner = {0, 0});
  glm::ivec2 Size() const { return size_; }
  // Changes whenever its pixels may have. No two textures of a process ever share one, not even at the same address.
  uint64_t Version() const { return version_; }

 private:
  friend class Gpu;
  void Touch();

  glm::ivec2 size_;
  unsigned name_ = 0, framebuffer_ = 0;
  uint64_t version_ = 0;
};

class FrameRecord;

// Draws quads with OpenGL ES 3, gathering as many as it can into one call. Positions are screen pixels.
class Gpu {
 public:
  // What all quads of one call share.
  struct State {
    const GpuTexture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<Rect> clip;
    bool operator==(const State&) const = default;
  };
  struct PackedVertex {
    Vec2 position, uv;
    std::array<uint8_t, 4> color;
    Vec4 box;
    Vec2 extra;
  };

  // The context must be current, and stay so.
  explicit Gpu(glm::ivec2 screenSize);

  // The screen fills a texture, or `viewport` of the window.
  void Begin(GpuTexture& target, Color background);
  void Begin(const Rect& viewport, Color background);
  void Add(const State& state, std::span<const Vertex, 4> quad, bool additive);
  void Flush();
  // While a record is set, quads go into it instead of being drawn.
  void Record(FrameRecord* record) { record_ = record; }
  // Stands for the state and for what its textures and material hold now: equal keys draw equal pixels.
  uint64_t KeyOf(const State& state);
  // Draws the record again into `target`, of the screen's proportions, within each of `areas` (screen pixels).
  void Replay(const FrameRecord& record, GpuTexture& target, std::span<const Rect> areas);
  // The same into `viewport` of the window, which still shows the last picture; `isWhole` first clears it all.
  void ReplayOnWindow(const FrameRecord& record, const Rect& viewport, glm::ivec2 windowSize,
                      std::span<const Rect> areas, bool isWhole);
  // The pixels of the target that the last replay of `area` (screen pixels) drew: a pixel more on each side, within
  // the viewport. The low corner, then the high.
  glm::ivec4 PixelsOf(const Rect& area) const;
  // Copies the picture into `viewport` of the window, which is of `windowSize`, with black around it.
  void Show(const GpuTexture& picture, const Rect& viewport, glm::ivec2 windowSize);
  // Waits for the driver to finish.
  void Finish();
  // What the target holds, top row first.
  Bitmap ReadBack();
  Bitmap ReadBack(GpuTexture& texture);

  // Made on first use.
  GpuTexture& StorageOf(Texture& texture);
  // Screen-sized textures let go of wait as spares for the next capture, up to the end of the picture after the one
  // in which they were let go.
  void EndPicture();
  size_t SpareScreenCount() const;
  glm::ivec2 ScreenSize() const { return screenSize_; }

  // Since `Begin`.
  int DrawCalls() const { return drawCalls_; }
  Rect DrawnArea() const { return drawnArea_; }

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };
  struct Program {
    unsigned name = 0;
    std::vector<Uniform> uniforms;
    // It reads the clock, and so changes its pixels in every picture.
    bool usesTime = false;
  };

  void Begin(unsigned framebuffer, const Rect& viewport, Color background);
  static unsigned FramebufferOf(GpuTexture& target);
  // Quads of one state, drawn in one call, or the clear of an area before its quads.
  struct Batch {
    State state;
    glm::ivec4 scissor{};
    size_t firstQuad = 0, quadCount = 0;
    bool clears = false;
  };
  void Replay(const FrameRecord& record, std::span<const Rect> areas);
  void GatherArea(const FrameRecord& record, const Rect& area);
  void DrawGathered();
  glm::ivec4 ScissorOf(const std::optional<Rect>& clip, const std::optional<glm::ivec4>& limit) const;
  std::shared_ptr<GpuTexture> SpareScreen();
  const Program& ProgramOf(const Material* material);
  void LinkAllPrograms();
  static Program Link(std::string_view shader);
  void SetUniforms(const Program& program);
  const GpuTexture& TextureFor(const std::string& uniform);
  Vec4 ValueFor(const std::string& uniform) const;
  void SetClip();

  glm::ivec2 screenSize_;
  GpuTexture nothing_;
  std::map<std::string, Program, std::less<>> programs_;
  struct SpareScreens;
  std::shared_ptr<SpareScreens> spareScreens_;
  std::vector<PackedVertex> vertices_;
  State state_;
  Rect viewport_, drawnArea_;
  FrameRecord* record_ = nullptr;
  std::vector<Batch> batches_;
  int drawCalls_ = 0;
};
