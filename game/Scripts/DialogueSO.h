#pragma once
// A dialogue shown before a level, line by line.
#include <cstdint>
#include <string>
#include <vector>

enum class CharacterSpeaker : int32_t {
    NPC = 0,   // the panel with a portrait
    MAIN = 1,  // the player's panel
};

struct Dialogue {
    std::string audioClip;  // clip name played when the line starts; empty for none
    CharacterSpeaker speaker = CharacterSpeaker::NPC;
    std::string iconAvatar;  // skeleton name of the NPC portrait; empty for none
    std::string nameSpeaker;  // as authored, not shown
    std::string content;
};

struct DialogueSO {
    int level = 0;  // the level before which it is shown
    std::vector<Dialogue> dialogues;
};
