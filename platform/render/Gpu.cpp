/*
 * Draws textured quads through OpenGL ES, either directly or from a FrameRecord. In the direct
 * path Begin picks and clears a target, Add collects quads while their state stays equal, and
 * Flush sends them in one call. While record_ is set, Add hands the quads to it instead, KeyOf
 * sums up what a state looks like, and Replay gathers the recorded quads that reach the given
 * areas into batches. Both paths share vertices_, state_, viewport_ and the buffers that the
 * constructor leaves bound, so waiting quads have to be flushed before the other path starts.
 */
#include "platform/render/Gpu.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/assets/AssetStore.h"
#include "platform/render/FrameRecord.h"
#include "platform/scene/Time.h"

namespace {

// Four corners each make 32768 vertices, which 16-bit indices can still reach.
constexpr size_t kMaxQuads = 8192;
// Textures are made and filled on a unit that no shader samples.
constexpr GLenum kScratchUnit = GL_TEXTURE15;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec2 aExtra;
uniform vec2 uScreenSize;
out vec2 vUv, vScreen, vExtra;
out vec4 vColor, vBox;
void main() {
  vUv = aUv;
  vColor = aColor;
  vBox = aBox;
  vExtra = aExtra;
  vScreen = aPosition / uScreenSize;
  gl_Position = vec4(vScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// Goes in front of each fragment shader, so a shader file declares none of these itself. The
// closing #line makes compile errors count from the first line of that file.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec2 uScreenSize;
uniform float uTime;
in vec2 vUv, vScreen, vExtra;
in vec4 vColor, vBox;
out vec4 fragColor;
#line 1
)";

constexpr const char* kPlainShader = "void main() { fragColor = texture(_MainTex, vUv) * vColor; }";

void AttachShader(GLuint program, GLenum kind, const std::string& source, std::string_view file) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  char problems[1024] = "";
  glGetShaderInfoLog(shader, sizeof problems, nullptr, problems);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached and goes with the program. The log has to be
  // read before this.
  glDeleteShader(shader);
  if (!isCompiled) throw DataError(fmt::format("{}: {}", file, problems));
}

GLuint LinkProgram(std::string_view shader) {
  const std::string file = fmt::format("shaders/{}.frag", shader);
  // An empty name stands for the plain shader, which needs no file.
  const std::optional<std::string> source = shader.empty() ? kPlainShader : Assets::FindText(file);
  if (!source) Assets::ThrowMissing("shader", file);
  const GLuint program = glCreateProgram();
  try {
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader, file);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentPrelude + *source, file);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw DataError(file + ": it does not link");
  } catch (const DataError&) {
    // A failed compile or link leaves no program behind, and the error goes on to the caller.
    glDeleteProgram(program);
    throw;
  }
  return program;
}

void MakeBuffer(GLenum kind) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  // The buffer stays bound and its name is not kept: later glBufferData and draw calls rely on
  // that binding.
  glBindBuffer(kind, buffer);
}

void SetAttribute(GLuint index, int parts, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalised, so a colour byte of 255 arrives in the shader as 1.
  glVertexAttribPointer(index, parts, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

// Counts every change of every texture, so that a version is never given twice.
uint64_t lastTextureVersion = 0;

// OpenGL counts rows from the bottom, bitmaps from the top, so pictures are turned over on the way
// in and on the way out.
Bitmap UpsideDown(const Bitmap& bitmap) {
  Bitmap flipped(bitmap.width, bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.At(0, y), bitmap.width * 4, flipped.At(0, bitmap.height - 1 - y));
  }
  return flipped;
}

}  // namespace

GpuTexture::GpuTexture(glm::ivec2 size, Edges edges) : size_(size) {
  Touch();
  const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glGenTextures(1, &name_);
  glActiveTexture(kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, name_);
  // The size is fixed from here on and the pixels are undefined until something is uploaded or
  // drawn.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GpuTexture::~GpuTexture() {
  // A texture that was never a target has framebuffer 0, which OpenGL ignores here.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &name_);
}

// KeyOf combines address and version. As the counter is shared by all textures, a new one at the
// address of a deleted one still gets another key.
void GpuTexture::Touch() { version_ = ++lastTextureVersion; }

void GpuTexture::Upload(const Bitmap& bitmap, glm::ivec2 corner) {
  Touch();
  glActiveTexture(kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Rows are taken as they lie, the first one at corner.y, so a bitmap with its top row first has
  // to be turned over before.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

Gpu::Gpu(glm::ivec2 screenSize)
    : screenSize_(screenSize), nothing_({1, 1}), spareScreens_(std::make_shared<SpareScreens>()) {
  // What a sampler gets when neither the state nor the material has a texture for it.
  nothing_.Upload(Bitmap(1, 1));
  vertices_.reserve(kMaxQuads * 4);

  std::vector<uint16_t> indices;
  for (size_t first = 0; first < kMaxQuads * 4; first += 4) {
    // Two triangles that share the diagonal from corner 0 to corner 2, so corners must run around
    // the quad. The second quad gets 4, 5, 6, 6, 7, 4. The indices are the same for any quads and
    // are uploaded once.
    for (const size_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(uint16_t(first + corner));
  }
  MakeBuffer(GL_ELEMENT_ARRAY_BUFFER);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
  MakeBuffer(GL_ARRAY_BUFFER);
  // Each attribute remembers the array buffer bound at this moment, so the buffer has to be made
  // first. Filling it anew later keeps these settings.
  SetAttribute(0, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
  SetAttribute(3, 4, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, box));
  SetAttribute(4, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, extra));

  glEnable(GL_BLEND);
  // Colours are premultiplied by their alpha, in the vertices as well as in the clear colour, so
  // the source is added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

unsigned Gpu::FramebufferOf(GpuTexture& target) {
  // Made when the texture first becomes a target.
  if (!target.framebuffer_) {
    glGenFramebuffers(1, &target.framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name_, 0);
  }
  // Whoever asks is taken to change the pixels, so even reading a texture back gives it a new
  // version.
  target.Touch();
  return target.framebuffer_;
}

void Gpu::Begin(GpuTexture& target, Color background) { Begin(FramebufferOf(target), {{}, target.size_}, background); }

void Gpu::Begin(const Rect& viewport, Color background) { Begin(0, viewport, background); }

// Does not flush: quads still waiting from an earlier target would be drawn into this one.
void Gpu::Begin(unsigned framebuffer, const Rect& viewport, Color background) {
  viewport_ = viewport;
  drawCalls_ = 0;
  // A visible background touches the whole screen. Otherwise the area starts inside out, with its
  // minimum at the far corner and its maximum at zero, and grows with each quad added.
  drawnArea_ = background.a > 0 ? Rect{{}, screenSize_} : Rect{screenSize_, {}};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(int(viewport.min.x), int(viewport.min.y), int(viewport.Width()), int(viewport.Height()));
  // A clear obeys the scissor, and one left over from the last flush would spare part of the
  // target.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Add(const State& state, std::span<const Vertex, 4> quad, bool additive) {
  // Waiting quads share one state, so a different one sends them off first, as does a full buffer.
  // A recording takes any order of states and needs no flush.
  if (!record_ && (state != state_ || vertices_.size() == kMaxQuads * 4)) Flush();
  state_ = state;
  std::array<PackedVertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& vertex = quad[i];
    const float alpha = Clamp01(vertex.color.a);
    // A red of 1 at alpha .5 becomes 128, and so does the alpha byte. For an additive quad that
    // byte is 0, so the blend keeps all of what lies beneath.
    const auto channel = [alpha](float value) { return uint8_t(Clamp01(value) * alpha * 255 + .5f); };
    // With premultiplied blending, a colour that covers nothing is added.
    const std::array color{channel(vertex.color.r), channel(vertex.color.g), channel(vertex.color.b),
                           channel(!additive)};
    corners[i] = {vertex.position, vertex.uv, color, vertex.box, vertex.extra};
    drawnArea_ = {glm::min(drawnArea_.min, vertex.position), glm::max(drawnArea_.max, vertex.position)};
  }
  if (record_) return record_->Add(state, corners);
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

// Sums up all that decides how a quad with this state looks, so FrameRecord can compare draws
// without pixels. Textures count by version, so the key holds for their content at the time of the
// call. Looking up a material's texture may create its storage.
uint64_t Gpu::KeyOf(const State& state) {
  uint64_t key = MixHash(HashOfBits(state.texture), state.texture ? state.texture->Version() : 0);
  if (state.clip) key = MixHash(MixHash(key, HashOfBits(state.clip->min)), HashOfBits(state.clip->max));
  const Material* material = state.material;
  if (!material) return key;
  key = MixHash(MixHash(key, HashOfBits(material)), std::hash<std::string>()(material->shader));
  // Only a shader that reads the time changes with it; adding it for the others would make each
  // picture differ from the last.
  if (ProgramOf(material).usesTime) key = MixHash(key, HashOfBits(Time::Elapsed()));
  for (const auto& [name, value] : material->vectors)
    key = MixHash(MixHash(key, std::hash<std::string>()(name)), HashOfBits(value));
  for (const auto& [name, value] : material->colors)
    key = MixHash(MixHash(key, std::hash<std::string>()(name)), HashOfBits(value));
  for (const auto& [name, texture] : material->textures) {
    // Versions start at 1, so 0 stands for no texture.
    key = MixHash(MixHash(key, std::hash<std::string>()(name)), texture ? StorageOf(*texture).Version() : 0);
  }
  return MixHash(MixHash(key, HashOfBits(material->mainTextureScale)), HashOfBits(material->mainTextureOffset));
}

void Gpu::Replay(const FrameRecord& record, GpuTexture& target, std::span<const Rect> areas) {
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  viewport_ = {{}, target.size_};
  Replay(record, areas);
}

void Gpu::ReplayOnWindow(const FrameRecord& record, const Rect& viewport, glm::ivec2 windowSize,
                         std::span<const Rect> areas, bool isWhole) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The viewport leaves bars beside it, which no replayed area covers. They are painted black
  // once, with the whole picture.
  if (isWhole && viewport != Rect{{}, windowSize}) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  viewport_ = viewport;
  Replay(record, areas);
}

// Clears each area to opaque black and draws again what reaches into it. The scissor stays on
// throughout, and each batch sets its own box.
void Gpu::Replay(const FrameRecord& record, std::span<const Rect> areas) {
  drawCalls_ = 0;
  glViewport(int(viewport_.min.x), int(viewport_.min.y), int(viewport_.Width()), int(viewport_.Height()));
  glClearColor(0, 0, 0, 1);
  glEnable(GL_SCISSOR_TEST);
  for (const Rect& area : areas) GatherArea(record, area);
  DrawGathered();
  glDisable(GL_SCISSOR_TEST);
}

// Gathers every quad that reaches into the area, behind a clear of it. Nothing is drawn yet: replacing the vertex
// buffer while the driver still draws from it would make it wait for each call.
glm::ivec4 Gpu::PixelsOf(const Rect& area) const {
  const Vec2 scale = viewport_.Size() / Vec2(screenSize_);
  // Rounds outwards and adds a pixel, so that partly covered pixels are drawn again too. At half
  // scale from 0, an area from 11 to 21 becomes 5.5 to 10.5 and then 4 to 12, unless the viewport
  // ends sooner.
  const glm::ivec2 low = glm::max(glm::floor(viewport_.min + area.min * scale) - 1.f, viewport_.min);
  const glm::ivec2 high = glm::min(glm::ceil(viewport_.min + area.max * scale) + 1.f, viewport_.max);
  return {low, glm::max(high, low)};
}

void Gpu::GatherArea(const FrameRecord& record, const Rect& area) {
  const glm::ivec4 limit = PixelsOf(area);
  const glm::ivec2 low(limit.x, limit.y), high(limit.z, limit.w);
  if (high.x <= low.x || high.y <= low.y) return;
  const Vec2 scale = viewport_.Size() / Vec2(screenSize_);
  // The clear is a batch of its own, so it keeps its place in front of the area's quads even where
  // two areas share pixels.
  batches_.push_back({{}, limit, vertices_.size() / 4, 0, true});
  // The widened box in screen units again. Testing against the bare area would miss quads that lie
  // only in the added margin, which the clear wipes as well.
  const Rect reach{(Vec2(low) - viewport_.min) / scale, (Vec2(high) - viewport_.min) / scale};
  for (const FrameRecord::Quad& quad : record.Quads()) {
    if (!quad.bounds.Overlaps(reach)) continue;
    // Drawing empties the batches too, so the next quad opens a new one at the start of the
    // buffer. The clear has then been done and is not repeated.
    if (vertices_.size() == kMaxQuads * 4) DrawGathered();
    const State& state = record.StateOf(quad);
    // Only neighbours with equal states are joined, which keeps the recorded order. A clear takes
    // no quads.
    if (batches_.empty() || batches_.back().clears || !(batches_.back().state == state)) {
      batches_.push_back({state, ScissorOf(state.clip, limit), vertices_.size() / 4, 0, false});
    }
    ++batches_.back().quadCount;
    vertices_.insert(vertices_.end(), quad.corners.begin(), quad.corners.end());
  }
}

void Gpu::DrawGathered() {
  // Without quads there may still be clears to carry out.
  if (!vertices_.empty()) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(PackedVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  }
  for (const Batch& batch : batches_) {
    const glm::ivec4& box = batch.scissor;
    glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
    if (batch.clears) {
      glClear(GL_COLOR_BUFFER_BIT);
      continue;
    }
    if (batch.quadCount == 0) continue;
    // SetUniforms, TextureFor and ValueFor read state_, so it has to be set before them.
    state_ = batch.state;
    const Program& program = ProgramOf(state_.material);
    glUseProgram(program.name);
    SetUniforms(program);
    // An offset in bytes: six indices of two bytes for each quad, so quad 10 starts at byte 120.
    const auto firstIndex = reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(uint16_t));
    glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * 6), GL_UNSIGNED_SHORT, firstIndex);
    ++drawCalls_;
  }
  vertices_.clear();
  batches_.clear();
}

// Copies pixel for pixel, without scaling, to the viewport's lower left corner. The picture must
// have been a target before, as that is when it gets its framebuffer.
void Gpu::Show(const GpuTexture& picture, const Rect& viewport, glm::ivec2 windowSize) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer_);
  // Both the clear and the blit obey the scissor.
  glDisable(GL_SCISSOR_TEST);
  if (viewport != Rect{{}, windowSize}) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const glm::ivec2 corner = viewport.min;
  glBlitFramebuffer(0, 0, picture.size_.x, picture.size_.y, corner.x, corner.y, corner.x + picture.size_.x,
                    corner.y + picture.size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sends the waiting quads in one call with the state they share. Has to run before the target
// changes or is read, or they are missing there.
void Gpu::Flush() {
  if (vertices_.empty()) return;
  const auto indexCount = GLsizei(vertices_.size() / 4 * 6);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(PackedVertex)), vertices_.data(), GL_STREAM_DRAW);
  vertices_.clear();
  const Program& program = ProgramOf(state_.material);
  glUseProgram(program.name);
  SetUniforms(program);
  SetClip();
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
}

void Gpu::Finish() { glFinish(); }

// Reads the framebuffer that is bound now, within the viewport set last. OpenGL returns the bottom
// row first, so the result is turned over.
Bitmap Gpu::ReadBack() {
  Bitmap bitmap(int(viewport_.Width()), int(viewport_.Height()));
  glReadPixels(int(viewport_.min.x), int(viewport_.min.y), bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  return UpsideDown(bitmap);
}

// Leaves the texture bound as the target, so drawing on needs a new Begin or Replay.
Bitmap Gpu::ReadBack(GpuTexture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture));
  viewport_ = {{}, texture.size_};
  return ReadBack();
}

// Makes the pixels behind a texture when they are first needed. One with art is rendered at its
// normal size: art half as wide as kArtUnitsAcrossScreen gets half the screen's width, and at
// least one pixel. One without art gets a blank texture of the screen's size to be drawn into.
GpuTexture& Gpu::StorageOf(Texture& texture) {
  if (!texture.storage && texture.art) {
    const glm::ivec2 size =
        glm::max(glm::ceil(texture.art->size * (float(screenSize_.x) / kArtUnitsAcrossScreen)), 1.f);
    const auto storage = std::make_shared<GpuTexture>(size, GpuTexture::Edges::Repeat);
    const std::string& name = texture.art->name;
    storage->Upload(UpsideDown(AssetStore::Current().FolderOfSprite(name)->art.Render(name, size.x, size.y)));
    texture.storage = storage;
  } else if (!texture.storage) {
    texture.storage = SpareScreen();
  }
  return *static_cast<GpuTexture*>(texture.storage.get());
}

// The software driver keeps each texture that it drew into for its last few passes, deleted or not, and frees its
// memory only when it has drawn that many more. So a target is deleted and then that many empty passes are drawn into a
// texture of one pixel.
struct Gpu::SpareScreens {
  static constexpr int kPassesTheDriverKeeps = 16;
  // Enough for the captures that one board lets go of and the next takes at once.
  static constexpr size_t kMostSpares = 2;

  struct Spare {
    std::unique_ptr<GpuTexture> texture;
    // The picture during which it was let go.
    uint64_t picture;
  };
  std::vector<Spare> spares;
  uint64_t picture = 0;
  GpuTexture drain{{1, 1}};

  // Takes over the texture, as a spare or to delete it at once.
  void Keep(GpuTexture* texture) {
    if (spares.size() < kMostSpares) {
      spares.push_back({std::unique_ptr<GpuTexture>(texture), picture});
    } else {
      Delete(texture);
    }
  }

  // A spare lasts to the end of the picture after the one in which it was let go.
  void EndPicture() {
    for (auto spare = spares.begin(); spare != spares.end();) {
      // Let go during picture 5, a spare survives the end of 5, as 5 < 5 fails, and is deleted at
      // the end of 6.
      if (spare->picture < picture) {
        Delete(spare->texture.release());
        spare = spares.erase(spare);
      } else {
        ++spare;
      }
    }
    ++picture;
  }

  // The target, the scissor and the clear colour stay as they were: a texture may go in the middle of a picture.
  void Delete(GpuTexture* texture) {
    delete texture;
    GLint target = 0;
    // Asked after the deletion: had the texture's own framebuffer been bound, the binding is 0 by
    // now, and no deleted name is bound again below.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(drain));
    glDisable(GL_SCISSOR_TEST);
    for (int pass = 0; pass < kPassesTheDriverKeeps; ++pass) {
      glClear(GL_COLOR_BUFFER_BIT);
      // Sent off one by one, since clears in a row could otherwise be merged into a single pass.
      glFlush();
    }
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    if (isScissored) glEnable(GL_SCISSOR_TEST);
  }
};

// A texture of the screen's size goes back to the spares when the last holder lets go of it, and is cleared when it is
// taken again. Past the spares, or unused for a whole picture, it is deleted, and its memory goes back to the system.
std::shared_ptr<GpuTexture> Gpu::SpareScreen() {
  std::unique_ptr<GpuTexture> texture;
  if (spareScreens_->spares.empty()) {
    texture = std::make_unique<GpuTexture>(screenSize_);
  } else {
    texture = std::move(spareScreens_->spares.back().texture);
    spareScreens_->spares.pop_back();
  }
  texture->Upload(Bitmap(screenSize_.x, screenSize_.y));
  // Holders may outlive the Gpu. A strong pointer here would keep the spares alive with them; with
  // a weak one, a texture let go later is simply deleted.
  const std::weak_ptr<SpareScreens> spares = spareScreens_;
  return {texture.release(), [spares](GpuTexture* gone) {
            if (const auto kept = spares.lock()) {
              kept->Keep(gone);
            } else {
              delete gone;
            }
          }};
}

void Gpu::EndPicture() { spareScreens_->EndPicture(); }

size_t Gpu::SpareScreenCount() const { return spareScreens_->spares.size(); }

const Gpu::Program& Gpu::ProgramOf(const Material* material) {
  // LinkAllPrograms puts the plain program in first, so once it has succeeded this is not empty
  // again.
  if (programs_.empty()) LinkAllPrograms();
  const std::string_view shader = material ? std::string_view(material->shader) : "";
  if (const auto known = programs_.find(shader); known != programs_.end()) return known->second;
  // Reached by a shader that was not linked up front, such as one that failed to build; linking it
  // here throws the error to whoever draws with it.
  return programs_.emplace(shader, Link(shader)).first->second;
}

// All at once, with the first picture: a picture that is the first to show a material then links nothing, and the
// compiler's own tables, several megabytes, are let go once the programs are made.
void Gpu::LinkAllPrograms() {
  programs_.emplace("", Link(""));
  constexpr std::string_view kFolder = "shaders/", kExtension = ".frag";
  for (const std::string& file : Assets::ListFiles(kFolder)) {
    if (!file.starts_with(kFolder) || !file.ends_with(kExtension)) continue;
    // "shaders/glow.frag" has 17 characters; without the 8 in front and the 5 at the end, "glow"
    // remains.
    const std::string_view shader =
        std::string_view(file).substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
    if (programs_.contains(shader)) continue;
    // One that does not build is reported where a material asks for it.
    try {
      programs_.emplace(shader, Link(shader));
    } catch (const DataError&) {
    }
  }
  glReleaseShaderCompiler();
}

Gpu::Program Gpu::Link(std::string_view shader) {
  Program program{LinkProgram(shader)};
  GLint count = 0;
  glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program.name, GLuint(i), sizeof name, nullptr, &length, &type, name);
    program.uniforms.push_back({name, glGetUniformLocation(program.name, name), type});
    // The linker lists only uniforms that the shader really uses, so the declaration in the
    // prelude alone does not count.
    program.usesTime |= program.uniforms.back().name == "uTime";
  }
  return program;
}

void Gpu::SetUniforms(const Program& program) {
  // Samplers take units from 0 up, in the order of the uniforms. They must stay below
  // kScratchUnit, where uploads change the binding.
  int unit = 0;
  for (const auto& [name, location, type] : program.uniforms) {
    const Vec4 value = ValueFor(name);
    switch (type) {
      case GL_FLOAT: glUniform1f(location, value.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
      case GL_SAMPLER_2D: {
        // Looked up before the unit is chosen: it may create and fill a texture, which switches to
        // the scratch unit.
        const GLuint texture = TextureFor(name).name_;
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(location, unit++);
      }
    }
  }
}

const GpuTexture& Gpu::TextureFor(const std::string& uniform) {
  // The texture given with the quad goes before the material's own. Brush leaves it null when the
  // material has an empty "_MainTex", and the lookup then ends at nothing_.
  if (uniform == "_MainTex" && state_.texture) return *state_.texture;
  const TexturePtr* texture = state_.material ? state_.material->textures.Find(uniform) : nullptr;
  return texture && *texture ? StorageOf(**texture) : nothing_;
}

Vec4 Gpu::ValueFor(const std::string& uniform) const {
  // The screen's size, not the target's: positions are in screen pixels whatever the target, and
  // the viewport does the scaling.
  if (uniform == "uScreenSize") return {screenSize_, 0, 0};
  if (uniform == "uTime") return Vec4(Time::Elapsed());
  // A value that is not found is zero. A colour goes before a vector of the same name.
  if (!state_.material) return {};
  if (const Color* color = state_.material->colors.Find(uniform)) return {color->r, color->g, color->b, color->a};
  const Vec4* vector = state_.material->vectors.Find(uniform);
  return vector ? *vector : Vec4{};
}

void Gpu::SetClip() {
  // The scissor outlasts a draw call, so it has to be turned off for a state without a clip.
  if (!state_.clip) return glDisable(GL_SCISSOR_TEST);
  const glm::ivec4 box = ScissorOf(state_.clip, std::nullopt);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
}

// The clip in the target's pixels, cut to `limit`.
glm::ivec4 Gpu::ScissorOf(const std::optional<Rect>& clip, const std::optional<glm::ivec4>& limit) const {
  // Halved, so that even the full width still fits an int: 1073741823 + 1073741824 = 2147483647.
  glm::ivec2 low{std::numeric_limits<int>::min() / 2}, high{std::numeric_limits<int>::max() / 2};
  if (clip) {
    const Vec2 scale = viewport_.Size() / Vec2(screenSize_);
    // Rounded to the nearest pixel, so clips that share an edge neither overlap nor leave a gap.
    // In a viewport that starts at 100 with half scale, a clip from 20 starts at 110.
    low = glm::round(viewport_.min + clip->min * scale);
    high = glm::round(viewport_.min + clip->max * scale);
  }
  if (limit) {
    low = glm::max(low, glm::ivec2(limit->x, limit->y));
    // A clip wholly outside the limit gets a size of zero; glScissor refuses a negative one.
    high = glm::max(glm::min(high, glm::ivec2(limit->z, limit->w)), low);
  }
  return {low, high};
}
