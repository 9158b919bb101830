/*
 * Turns audio.json into two catalogues of synthesized clips. For each list, ReadCatalogue builds a
 * recipe per entry from its voices, envelopes and notes, and SynthesizeClip makes the clip from
 * it. Every failed check ends in DataReader::Fail, which throws, so later lines can rely on the
 * values before them and no partly filled catalogue is returned.
 */
#include "Scripts/Common/Data/AudioFile.h"

#include <charconv>
#include <set>
#include <sstream>

#include "Scripts/Common/Data/DataReader.h"
#include "engine/audio/Synth.h"

namespace {

const char* const kFileName = "audio.json";

std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

float FloatInRange(const DataReader& reader, const std::string& field, float defaultValue, float min, float max) {
    float value = reader.Float(field, defaultValue);
    // Written as a negation so that a NaN fails too. The default passes through the same test.
    if (!(value >= min && value <= max))
        reader.Fail(field, "expected " + Text(min) + " to " + Text(max) + ", got " + Text(value));
    return value;
}

// Starts from the engine's default envelope, so a missing object or field keeps the value found
// there.
engine::Envelope ReadEnvelope(const DataReader& voice) {
    engine::Envelope envelope;
    if (!voice.Has("envelope")) return envelope;
    DataReader reader = voice.Object("envelope");
    constexpr float kLongest = 60;
    envelope.attack = FloatInRange(reader, "attack", envelope.attack, 0, kLongest);
    envelope.decay = FloatInRange(reader, "decay", envelope.decay, 0, kLongest);
    envelope.sustain = FloatInRange(reader, "sustain", envelope.sustain, 0, 1);
    envelope.release = FloatInRange(reader, "release", envelope.release, 0, kLongest);
    return envelope;
}

engine::SynthNote ReadNote(const DataReader& voice, int index, const std::string& token) {
    // Throws by way of Fail, so the lines after a call run on good input only: the split needs a
    // colon, and the dereference below needs a known pitch. The message counts notes from 1.
    auto fail = [&](const std::string& problem) {
        voice.Fail("notes", "note " + std::to_string(index + 1) + " \"" + token + "\": " + problem);
    };
    // Only the first colon splits: "C5:0.1:2" leaves "0.1:2" as the duration, which is rejected
    // below.
    auto colon = token.find(':');
    if (colon == std::string::npos) fail("expected pitch:seconds");
    std::string pitch = token.substr(0, colon);
    std::string seconds = token.substr(colon + 1);

    engine::SynthNote note{0, 0};
    // A rest keeps frequency 0 but still needs a duration.
    if (pitch != "-") {
        auto frequency = engine::NoteFrequency(pitch);
        if (!frequency) fail("unknown pitch \"" + pitch + "\"");
        note.frequency = *frequency;
    }
    const char* end = seconds.data() + seconds.size();
    auto [rest, error] = std::from_chars(seconds.data(), end, note.duration);
    // from_chars stops at the first character it cannot use, so "0.1s" parses as 0.1 with "s" left
    // over; comparing rest with end catches that. An empty duration sets the error code.
    if (error != std::errc() || rest != end) fail("expected a duration in seconds, got \"" + seconds + "\"");
    // The negated test also rejects "nan", which from_chars accepts.
    if (!(note.duration > 0)) fail("the duration must be above 0");
    return note;
}

std::vector<engine::SynthNote> ReadNotes(const DataReader& voice) {
    std::istringstream tokens(voice.String("notes"));
    std::vector<engine::SynthNote> notes;
    // Any run of whitespace separates notes. The size before the push is the index of the note
    // being read.
    for (std::string token; tokens >> token;) notes.push_back(ReadNote(voice, static_cast<int>(notes.size()), token));
    if (notes.empty()) voice.Fail("notes", "no notes");
    return notes;
}

engine::SynthVoice ReadVoice(const DataReader& reader) {
    engine::SynthVoice voice;
    std::string wave = reader.String("wave");
    auto waveform = engine::WaveformFromName(wave);
    if (!waveform) reader.Fail("wave", "unknown waveform \"" + wave + "\" (sine, square, triangle, saw or noise)");
    voice.waveform = *waveform;
    voice.volume = FloatInRange(reader, "volume", voice.volume, 0, 1);
    voice.slide = reader.Float("slide", voice.slide);
    if (!(voice.slide > 0)) reader.Fail("slide", "expected above 0, got " + Text(voice.slide));
    voice.envelope = ReadEnvelope(reader);
    voice.notes = ReadNotes(reader);
    return voice;
}

AudioContainerSO ReadCatalogue(const DataReader& root, const std::string& field) {
    AudioContainerSO catalogue;
    std::set<std::string> names;
    for (const auto& entry : root.Array(field)) {
        std::string name = entry.String("name");
        if (name.empty()) entry.Fail("name", "must not be empty");
        // A second clip of the same name could never be reached, since the catalogue returns the
        // first match. The set is local to the call, so both catalogues may use the same name.
        if (!names.insert(name).second) entry.Fail("name", "\"" + name + "\" is already used in " + field);
        engine::SynthRecipe recipe;
        recipe.loop = entry.Bool("loop", false);
        auto voices = entry.Array("voices");
        if (voices.empty()) entry.Fail("voices", "no voices");
        for (const auto& voice : voices) recipe.voices.push_back(ReadVoice(voice));
        catalogue.clips.push_back(engine::SynthesizeClip(name, recipe));
    }
    return catalogue;
}

}  // namespace

AudioCatalogues LoadAudioCatalogues(const std::string& folder) {
    nlohmann::json json = DataReader::ParseFile(folder, kFileName);
    // The reader points into json, which therefore has to stay alive until both catalogues are
    // read.
    DataReader root(json, kFileName, "");
    AudioCatalogues catalogues;
    catalogues.commonSound = ReadCatalogue(root, "commonSound");
    catalogues.musics = ReadCatalogue(root, "musics");
    return catalogues;
}
