/*
 * Turns dialogues.json into one DialogueSO per entry, kept in file order. Each entry gives a level
 * number and a list of spoken lines, which ReadLine copies field by field. Clip and avatar names
 * are taken as plain text here and looked up only later, by CheckSkeletonsAndClips.
 */
#include "Scripts/Common/Data/DialoguesFile.h"

#include "Scripts/Common/Data/DataFields.h"

namespace {
Dialogue ReadLine(const DataReader& entry) {
    Dialogue line;
    line.audioClip = entry.String("audioClip");
    line.speaker = ReadEnum<CharacterSpeaker>(entry, "speaker", 2);
    line.iconAvatar = entry.String("iconAvatar");
    line.nameSpeaker = entry.String("nameSpeaker");
    line.content = entry.String("content");
    return line;
}
}  // namespace

std::vector<DialogueSO> ReadDialoguesFile(const std::string& folder, int levelCount) {
    auto json = DataReader::ParseFile(folder, "dialogues.json");
    DataReader root(json, "dialogues.json", "");
    std::vector<DialogueSO> dialogues;
    std::set<int> levels;
    for (const auto& entry : root.Array("dialogues")) {
        DialogueSO dialogue;
        // The set is declared outside the loop so that the same one goes to the call for each
        // entry.
        dialogue.level = ReadLevelNumber(entry, levelCount, levels);
        auto lines = entry.Array("dialogues");
        // The popup starts the first line as soon as it opens.
        if (lines.empty()) entry.Fail("dialogues", "expected at least one line");
        for (const auto& line : lines) dialogue.dialogues.push_back(ReadLine(line));
        dialogues.push_back(std::move(dialogue));
    }
    return dialogues;
}
