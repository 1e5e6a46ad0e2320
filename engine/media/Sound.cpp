#include "Sound.h"

#include "Audio.h"

Sound::Sound() : chunk(nullptr), multiPlay(true), defaultLoops(0)
{
}

Sound::~Sound()
{
    unload();
}

ErrorCode Sound::load(CRstring file)
{
    unload();
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr)
        return FILE_NOT_FOUND;
    // SDL_mixer closes the source itself, whether the load succeeds or not.
    chunk = Mix_LoadWAV_RW(source, 1);
    return chunk == nullptr ? FILE_NOT_FOUND : NO_ERRORS;
}

void Sound::unload()
{
    if (chunk != nullptr)
    {
        if (isAudioOpen())
        {
            for (const SoundInstance& instance : instances)
                halt(instance);
        }
        // Once the device has closed no channel can hold the sample, and
        // freeing it then touches no channel.
        Mix_FreeChunk(chunk);
    }
    chunk = nullptr;
    instances.clear();
}

bool Sound::isLive(const SoundInstance& instance) const
{
    // A paused channel still reports playing; a halted one that had been
    // paused keeps reporting paused, so only "playing" tells a live channel.
    return chunk != nullptr && isAudioOpen() && Mix_Playing(instance.channel) != 0 &&
           Mix_GetChunk(instance.channel) == chunk;
}

bool Sound::isLivePaused(const SoundInstance& instance) const
{
    return isLive(instance) && Mix_Paused(instance.channel) != 0;
}

void Sound::halt(const SoundInstance& instance) const
{
    if (!isLive(instance))
        return;
    // Halting a paused channel leaves its paused flag set, which would make
    // the channel look paused to whoever plays on it next.
    if (Mix_Paused(instance.channel) != 0)
        Mix_Resume(instance.channel);
    Mix_HaltChannel(instance.channel);
}

void Sound::restart(SoundInstance& instance)
{
    if (!isAudioOpen())
        return;
    int channel = instance.channel;
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) != chunk)
        channel = -1;
    const int started = Mix_PlayChannelTimed(channel, chunk, instance.loops, -1);
    if (started != -1)
        instance.channel = started;
}

void Sound::play(int loops, const int& instance)
{
    // The index addresses the list as the caller knew it, so the addressed
    // instance is found before the finished ones are dropped and survives
    // the dropping.
    const bool addressed = instance >= 0 && instance < static_cast<int>(instances.size());
    int targetIndex = -1;

    if (multiPlay)
    {
        std::vector<SoundInstance> kept;
        for (int i = 0; i < static_cast<int>(instances.size()); ++i)
        {
            if (isLive(instances[i]) || (addressed && i == instance))
            {
                if (addressed && i == instance)
                    targetIndex = static_cast<int>(kept.size());
                kept.push_back(instances[i]);
            }
        }
        instances.swap(kept);
    }
    else if (addressed)
    {
        targetIndex = instance;
    }

    if (loops == -2)
        loops = defaultLoops;

    if (instance < 0)
    {
        if (!multiPlay && !instances.empty())
        {
            if (!isLive(instances[0]))
                restart(instances[0]);
            return;
        }
        if (chunk == nullptr || !isAudioOpen())
            return;
        const int channel = Mix_PlayChannelTimed(-1, chunk, loops, -1);
        if (channel != -1)
            instances.push_back(SoundInstance{channel, loops});
        return;
    }

    if (targetIndex < 0)
        return;
    SoundInstance& target = instances[targetIndex];
    if (isLivePaused(target))
        Mix_Resume(target.channel);
    else
        restart(target);
}

const SoundInstance* Sound::queried(const int& instance) const
{
    if (instances.empty() || instance < -1 || instance >= static_cast<int>(instances.size()))
        return nullptr;
    return &instances[instance == -1 ? 0 : instance];
}

bool Sound::isPlaying(const int& instance) const
{
    const SoundInstance* found = queried(instance);
    return found != nullptr && isLive(*found);
}

bool Sound::isPaused(const int& instance) const
{
    const SoundInstance* found = queried(instance);
    return found != nullptr && isLivePaused(*found);
}

void Sound::forAddressed(const int& instance, const std::function<void(const SoundInstance&)>& action) const
{
    if (instance < 0)
    {
        for (const SoundInstance& each : instances)
            action(each);
    }
    else if (instance < static_cast<int>(instances.size()))
    {
        action(instances[instance]);
    }
}

void Sound::stop(const int& instance)
{
    forAddressed(instance, [this](const SoundInstance& each) { halt(each); });
}

void Sound::pause(const int& instance)
{
    forAddressed(instance, [this](const SoundInstance& each) {
        if (isLive(each))
            Mix_Pause(each.channel);
    });
}

void Sound::togglePause(const int& instance)
{
    const int index = instance < 0 ? 0 : instance;
    if (isPaused(index))
        play(-2, index);
    else if (isPlaying(index))
        pause(index);
}

void Sound::setVolume(const int& volume, const int& instance)
{
    forAddressed(instance, [this, &volume](const SoundInstance& each) {
        if (isLive(each))
            Mix_Volume(each.channel, volume);
    });
}

int Sound::getVolume(const int& instance) const
{
    if (instances.empty())
        return -1;
    const bool inList = instance >= 0 && instance < static_cast<int>(instances.size());
    const SoundInstance& found = instances[inList ? instance : 0];
    if (!isLive(found))
        return -1;
    return Mix_Volume(found.channel, -1);
}
