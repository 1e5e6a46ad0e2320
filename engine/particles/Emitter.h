#ifndef EMITTER_H
#define EMITTER_H

#include <SDL.h>

#include <memory>
#include <vector>

#include "AnimatedSprite.h"
#include "CollisionRegion.h"
#include "Colour.h"
#include "Particle.h"
#include "Sprite.h"
#include "Timer.h"
#include "Types.h"
#include "Vectors.h"

// How an emitter's particles fade. Plain particles fade their red, green and
// blue under FADE_COLOUR and their alpha under FADE_ALPHA; sprite and
// animated particles fade their alpha under any mode but NO_FADE.
enum FadeMode
{
    NO_FADE = 0,
    FADE_COLOUR = 1,
    FADE_ALPHA = 2
};

// Owns a fixed number of particles of one kind and keeps them alive: steps,
// draws and fades them, and sends a particle back to the emitter's position
// with a fresh random velocity (respawns it) when it has faded out, outlived
// the lifetime or left the bounds. It also owns the one sprite or animation
// its particles share, and the collision box of one particle that the
// particle colliders test with.
//
// The usual order: setMax, optionally loadSprite or loadFrames, set the
// fields, setLifeTime (which spawns every particle), optionally update(n) to
// run ahead, then update() and render each frame.
//
// Emitters are held by value in lists, so an emitter moves but never copies
// (two emitters must not own the same particles). A moved-from emitter has no
// particles and no region; it may be assigned to or destroyed.
class Emitter
{
public:
    Emitter();
    ~Emitter();
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;
    Emitter(Emitter&& other) noexcept;
    Emitter& operator=(Emitter&& other) noexcept;

    // n new white plain particles at (0, 0); a negative n gives none.
    void setMax(const int& n);
    // Replaces every particle by one of that ParticleType, unless slot 0
    // already holds that kind. Kinds without a class leave the slots empty.
    void setParticleType(const int& type);
    // Drops every particle and makes maxParticles empty slots.
    void reallocateParticles();

    // Sprite particles drawn with the picture, keyed on its top-left pixel.
    // The loader's code on failure (the old sprite stays in use), -1 without
    // particles, else 0.
    int loadSprite(CRstring file);
    // Animated particles drawn with a keyed sheet of xTiles x yTiles frames;
    // results as loadSprite.
    int loadFrames(CRstring file, const uint& xTiles, const uint& yTiles);
    // Animated particles drawn with one keyed picture as a single frame.
    int loadFrames(CRstring file);

    // Sets the lifetime (a negative one counts as 0) and the fade step from
    // it, restarts the clock and respawns every particle with its age spread
    // over the lifetime.
    void setLifeTime(int t);

    // One timed step of every particle, hidden ones included.
    void update();
    // Runs n + 1 untimed passes (none for a negative n) over the particles
    // that are drawn.
    void update(const int& n);
    // Draws every particle but the last hidden ones.
    void render(SDL_Surface* dst);

    // Sends p back to the emitter's position with a new random velocity and
    // the emitter's colour, gravity, acceleration and deviation, at age 0.
    // Does nothing when the emitter is stopped or p is null.
    void respawnParticle(Particle* p);

    // The slots that exist and are walked, whatever maxParticles has been set
    // to since they were made.
    int slotCount() const;

    // The collision box of one particle: 1 x 1 for plain particles, fitted to
    // the loaded picture otherwise.
    std::unique_ptr<CollisionRegion> boundsRegion;
    // The slots; a slot may be empty after a kind without a class.
    std::vector<std::unique_ptr<Particle>> particles;
    std::unique_ptr<Sprite> sprite;
    std::unique_ptr<AnimatedSprite> animation;
    int maxParticles;
    // The age (in steps) at which a particle may be respawned, and the period
    // of the emitter's clock in milliseconds.
    int lifetime;
    Timer timer;
    Colour colour;
    Vector2df gravity;
    Vector2df position;
    // Half the range of a spawn velocity on each axis.
    Vector2df maxVelocity;
    Vector2df acceleration;
    unsigned int fadeMode;
    // Respawn particles whose age reaches the lifetime.
    bool respawn;
    // Set once the clock has passed the lifetime; never cleared.
    bool lifetimeElapsed;
    // While set no particle is respawned.
    bool stopped;
    float deviation;
    float fadeStep;
    // How many slots at the end render and update(n) pass over.
    int hidden;
    SDL_Rect bounds;
    SDL_Surface* screen;

private:
    // The slots that render and update(n) walk: all but the hidden ones.
    int drawnCount() const;
    // Fits boundsRegion to the picture that load puts into a fresh image.
    template <typename Load>
    void fitBounds(Load load);
    // Whether the alpha that p's fade lowers has reached 0.
    static bool alphaFaded(const Particle& p);
};

#endif
