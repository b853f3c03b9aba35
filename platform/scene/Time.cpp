/*
 * Answers from the current world's scene and clock, so each call throws when there is no world.
 */
#include "platform/scene/Time.h"

#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

// At scale .5 a frame lasts 1/120 s of game time.
float Time::Delta() { return kStep * Scale(); }
float Time::Scale() { return Scene::Current().timeScale; }
// Negative scales become 0, which halts game time while Frame() goes on counting.
void Time::SetScale(float scale) { Scene::Current().timeScale = std::max(scale, 0.f); }
float Time::Elapsed() { return float(Scene::Current().elapsed); }
int64_t Time::Frame() { return Scene::Current().frame; }
int64_t Time::DrawnFrames() { return Scene::Current().drawnFrames; }

double Time::Real() { return World::Current().GetClock().RealSeconds(); }
DateTime Time::LocalNow() { return World::Current().GetClock().LocalNow(); }
DateTime Time::UtcNow() { return World::Current().GetClock().UtcNow(); }

RandomStream& Random::Game() { return Scene::Current().gameRandom; }
RandomStream& Random::Effects() { return Scene::Current().effectsRandom; }
