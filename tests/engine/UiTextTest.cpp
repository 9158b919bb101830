#include <gtest/gtest.h>

#include "engine/core/FontMetrics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

constexpr Color kBase{0.2f, 0.2f, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen = Color::Rgb(0x32FF32);

// A text and the runs it must split into, each with its own colour.
struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

}  // namespace

// Closing a tag brings back the colour outside it, so nested tags work like a stack. A tag that
// isn't six or eight hexadecimal digits, a closing tag with nothing open and any other tag stay in
// the text as written. Neighbouring pieces of plain text form one run, and a tag around nothing
// leaves no run at all.
TEST(UiRichText, ColourTagsMakeRunsAndEverythingElseIsText) {
    const RichCase cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"a <color=#FF0000>red</color> b", {{"a ", kBase}, {"red", kRed}, {" b", kBase}}},
        {"Increased Damage <color=#32FF32>15%</color>", {{"Increased Damage ", kBase}, {"15%", kGreen}}},
        {"<color=#ff0000>r<color=#32FF32>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        {"<color=#0000FF>left open", {{"left open", Color{0, 0, 1, 1}}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        {"<color=#F00>x", {{"<color=#F00>x", kBase}}},
        {"a</color>b", {{"a</color>b", kBase}}},
        {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"<color=#FF0000></color>", {}},
    };
    for (const RichCase& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
}

// The last two digits, 80, are 128 of 255. Times the base alpha of 0.5 that gives about 0.251.
TEST(UiRichText, TagAlphaAndTheTextsAlphaMultiply) {
    std::vector<TextRun> runs = ParseRichText("<color=#FF000080>x</color>", kBase.WithAlpha(0.5f));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128 / 255, 1e-6);
}

namespace {

// With the approximate metrics at size 10 every character is 5.5 wide and a line 12 tall.
struct LayoutCase {
    const char* text;
    // The width a line may take; 0 means it is never wrapped.
    float wrap;
    std::vector<std::vector<std::string>> lines;  // the runs of each line
};

// Drops positions and colours and keeps the text. A line without runs still gives an empty entry,
// so blank lines are compared too.
std::vector<std::vector<std::string>> RunTexts(const TextLayout& layout) {
    std::vector<std::vector<std::string>> lines;
    for (const TextLine& line : layout.lines) {
        lines.emplace_back();
        for (const PlacedRun& run : line.runs) lines.back().push_back(run.text);
    }
    return lines;
}

}  // namespace

// A line may be exactly as wide as the limit: "hello world" is 11 * 5.5 = 60.5 and stays whole at
// 60.5. Spaces at a break are dropped, but leading ones are kept. A word too long for any line is
// cut, four characters to a width of 22. A colour change is no place to break, so "cdef" moves
// down as one word in two runs. Empty text still has one line.
TEST(UiTextLayout, LinesBreakAtNewlinesAndBeforeWordsThatDoNotFit) {
    const LayoutCase cases[] = {
        {"hello world", 0, {{"hello world"}}},
        {"hello world", 40, {{"hello"}, {"world"}}},
        {"hello world", 60.5f, {{"hello world"}}},
        {"a\nb", 0, {{"a"}, {"b"}}},
        {"a\n\nb", 100, {{"a"}, {}, {"b"}}},
        {"abcdefghij", 22, {{"abcd"}, {"efgh"}, {"ij"}}},
        {"  lead", 0, {{"  lead"}}},
        {"one   two", 30, {{"one"}, {"two"}}},
        {"", 50, {{}}},
        {"ab cd<color=#FF0000>ef</color>", 30, {{"ab"}, {"cd", "ef"}}},
        {"Refund <color=#32FF32>100%</color> coins", 0, {{"Refund ", "100%", " coins"}}},
    };
    const FontMetrics& fonts = ApproximateFontMetrics::Shared();
    for (const LayoutCase& c : cases) {
        TextLayout layout = LayOutText(ParseRichText(c.text, kBase), fonts, 10, c.wrap);
        EXPECT_EQ(RunTexts(layout), c.lines) << c.text << " in " << c.wrap;
        EXPECT_FLOAT_EQ(layout.lineHeight, 12);
    }
}

TEST(UiTextLayout, RunsArePlacedOneAfterAnother) {
    TextLayout layout =
        LayOutText(ParseRichText("Refund <color=#32FF32>100%</color> coins", kBase), ApproximateFontMetrics::Shared(),
                   10, 0);
    const TextLine& line = layout.lines.at(0);
    ASSERT_EQ(line.runs.size(), 3u);
    // "Refund " is 7 characters with its space, so the next run starts at 38.5. "100%" adds 4, and
    // " coins" brings the line to 17.
    EXPECT_FLOAT_EQ(line.runs[1].x, 7 * 5.5f);
    EXPECT_FLOAT_EQ(line.runs[2].x, 11 * 5.5f);
    EXPECT_EQ(line.runs[1].color, kGreen);
    EXPECT_FLOAT_EQ(line.width, 17 * 5.5f);
    EXPECT_FLOAT_EQ(layout.Width(), line.width);
    EXPECT_FLOAT_EQ(layout.Height(), 12);
    // The string is five bytes long but three characters, so counting bytes would give 27.5
    // instead of 16.5.
    EXPECT_FLOAT_EQ(ApproximateFontMetrics::Shared().Width("\xC3\xA9t\xC3\xA9", 10), 3 * 5.5f) << "by code point";
}

namespace {

struct AnchorCase {
    TextAnchor anchor;
    glm::vec2 topLeft;  // of the drawn text
};

// The pointers lead into the list passed in, so they are to be read before the next frame replaces
// it.
std::vector<const DrawItem*> TextItems(const DrawList& list) {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : list.Items())
        if (item.kind == PrimitiveKind::Text) found.push_back(&item);
    return found;
}

}  // namespace

// The item's position is the upper left of the text. Centred, that is 270 - 44 / 2 = 248 and 480 +
// 24 / 2 = 492; at the lower right it is 370 - 44 = 326 and 430 + 24 = 454.
TEST(UiText, AlignsToNineAnchorsInItsRectangle) {
    // The rectangle spans (170, 430) to (370, 530); "abcd" at 20 is 44 wide and 24 tall.
    const AnchorCase cases[] = {
        {TextAnchor::UpperLeft, {170, 530}},   {TextAnchor::UpperCenter, {248, 530}},
        {TextAnchor::UpperRight, {326, 530}},  {TextAnchor::MiddleLeft, {170, 492}},
        {TextAnchor::MiddleCenter, {248, 492}}, {TextAnchor::MiddleRight, {326, 492}},
        {TextAnchor::LowerLeft, {170, 454}},   {TextAnchor::LowerCenter, {248, 454}},
        {TextAnchor::LowerRight, {326, 454}},
    };
    UiScene ui;
    GameObject& object = ui.Place("Label", ui.root(), {270, 480}, {200, 100});
    auto* text = object.AddComponent<Text>();
    text->SetText("abcd");
    text->SetFontSize(20);
    for (const AnchorCase& c : cases) {
        text->SetAlignment(c.anchor);
        // Alignment only reaches the draw list with a new frame, so each case runs its own.
        ui.Step();
        auto items = TextItems(ui.backend.LastFrame());
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(items[0]->min.x, c.topLeft.x, 1e-3) << static_cast<int>(c.anchor);
        EXPECT_NEAR(items[0]->min.y, c.topLeft.y, 1e-3) << static_cast<int>(c.anchor);
        // The offset is already in the position, so the painter must not align a second time.
        EXPECT_EQ(items[0]->align, TextAlign::Left);
    }
}

// "Increased" takes 99 of the 110 available, so the rest moves down. "15% damage" is ten
// characters and fits exactly.
TEST(UiText, WrapsWithinItsWidthAndDrawsEachColourRun) {
    UiScene ui;
    GameObject& object = ui.Place("Label", ui.root(), {270, 480}, {110, 100});  // 10 characters at 20
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(20);
    text->SetColor(kBase);
    text->SetText("Increased <color=#32FF32>15%</color> damage");
    ui.Step();
    auto items = TextItems(ui.backend.LastFrame());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(ui.backend.LastFrame().TextOf(*items[0]), "Increased");
    EXPECT_EQ(ui.backend.LastFrame().TextOf(*items[1]), "15%");
    EXPECT_EQ(items[1]->color, kGreen);
    // This space lies inside a line and is kept, while the one at the break is gone from
    // "Increased".
    EXPECT_EQ(ui.backend.LastFrame().TextOf(*items[2]), " damage");
    EXPECT_FLOAT_EQ(items[1]->min.y, items[0]->min.y - 24) << "the second line";
    EXPECT_FLOAT_EQ(items[2]->min.x, items[1]->min.x + 3 * 11);

    text->SetWrap(false);
    EXPECT_EQ(text->Layout().lines.size(), 1u);
    // Without wrapping the visible text is 9 + 1 + 3 + 7 = 20 characters, each 11 wide.
    EXPECT_EQ(text->PreferredSize(), glm::vec2(20 * 11, 24));
    text->SetRichText(false);
    // With tags counted, the opening one adds 15 characters and the closing one 8, so 20 becomes
    // 43.
    EXPECT_EQ(text->PreferredSize().x, 43 * 11) << "tags are text now";
}

TEST(UiText, FollowsTheCanvasScaleGroupAlphaAndTint) {
    UiScene ui;
    ui.canvas->scaleFactor = 0.5f;
    ui.Step();
    GameObject& object = ui.Place("Label", ui.root(), {270, 480}, {400, 100});
    auto* text = object.AddComponent<Text>();
    text->SetText("hi");
    text->SetFontSize(40);
    text->SetColor(kRed);
    text->SetTint({1, 1, 1, 0.5f});
    object.AddComponent<CanvasGroup>()->alpha = 0.5f;
    ui.Step();
    auto items = TextItems(ui.backend.LastFrame());
    ASSERT_EQ(items.size(), 1u);
    // Font size 40 times the canvas scale of 0.5.
    EXPECT_FLOAT_EQ(items[0]->fontSize, 20);
    // The alphas multiply: 1 from the colour, 0.5 from the tint and 0.5 from the group give 0.25.
    // The white tint leaves the red as it is.
    EXPECT_EQ(items[0]->color, kRed.WithAlpha(0.25f));
    EXPECT_EQ(items[0]->layer, Canvas::kBaseLayer);
}

// Gives a rectangle of no width where the next character would go, relative to the pivot at the
// centre of the 200 x 100 box. The left edge is therefore at -100.
TEST(UiText, EndOfTextStandsAfterTheLastLine) {
    UiScene ui;
    GameObject& object = ui.Place("Label", ui.root(), {270, 480}, {200, 100});
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(20);
    text->SetAlignment(TextAnchor::MiddleLeft);
    EXPECT_EQ(text->EndOfText(), (Rect{-100, -12, 0, 24})) << "empty text: at the start of one line";
    text->SetText("ab\ncde");
    // Two lines are 48 tall and span -24 to 24, so the last one starts at -24. "cde" moves the end
    // 33 to the right, to -67.
    EXPECT_EQ(text->EndOfText(), (Rect{-100 + 3 * 11, -24, 0, 24}));
}
