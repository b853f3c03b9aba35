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

 private:
  friend class Gpu;
  glm::ivec2 size_;
  unsigned name_ = 0, framebuffer_ = 0;
};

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

  // The context must be current, and stay so.
  explicit Gpu(glm::ivec2 screenSize);

  // The screen fills a texture, or `viewport` of the window.
  void Begin(GpuTexture& target, Color background);
  void Begin(const Rect& viewport, Color background);
  void Add(const State& state, std::span<const Vertex, 4> quad, bool additive);
  void Flush();
  // Waits for the driver to finish.
  void Finish();
  // What the target holds, top row first.
  Bitmap ReadBack();

  // Made on first use.
  GpuTexture& StorageOf(Texture& texture);
  glm::ivec2 ScreenSize() const { return screenSize_; }

  // Since `Begin`.
  int DrawCalls() const { return drawCalls_; }
  Rect DrawnArea() const { return drawnArea_; }

 private:
  struct PackedVertex {
    Vec2 position, uv;
    std::array<uint8_t, 4> color;
    Vec4 box;
    Vec2 extra;
  };
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };
  struct Program {
    unsigned name = 0;
    std::vector<Uniform> uniforms;
  };

  void Begin(unsigned framebuffer, const Rect& viewport, Color background);
  std::shared_ptr<GpuTexture> SpareScreen();
  const Program& ProgramOf(const Material* material);
  void SetUniforms(const Program& program);
  const GpuTexture& TextureFor(const std::string& uniform);
  Vec4 ValueFor(const std::string& uniform) const;
  void SetClip();

  glm::ivec2 screenSize_;
  GpuTexture nothing_;
  std::map<std::string, Program, std::less<>> programs_;
  std::shared_ptr<std::vector<std::unique_ptr<GpuTexture>>> spareScreens_ =
      std::make_shared<std::vector<std::unique_ptr<GpuTexture>>>();
  std::vector<PackedVertex> vertices_;
  State state_;
  Rect viewport_, drawnArea_;
  int drawCalls_ = 0;
};
