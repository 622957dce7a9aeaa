#pragma once
#include <memory>
#include <string>

#include "engine/Texture.h"

// One entry of the texture list: a name the game binds, the file it came
// from, and the texture (none when the file could not be turned into one).
struct TextureRecord {
    std::string name;   // at most 49 characters
    std::string path;   // at most 49 characters
    std::unique_ptr<Texture> texture;
};
