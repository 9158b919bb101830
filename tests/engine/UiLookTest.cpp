/*
 * Draws a small screen of stock widgets through the real painter and checks single pixels of the
 * picture. The widgets are laid out in one headless frame, the draw list of that frame is rendered
 * to a surface, and the surface is read at points chosen to lie clear of edges and letters unless
 * those are what is tested. Points use screen coordinates, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/Pixels.h"

using namespace engine;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

// Painted behind the widgets, so it shows wherever the panel leaves a gap.
const Color kBackground = Color::Rgb(0x7EC8E3);

// Rounds each channel to the nearest of 256 steps, so 0.5 gives 128. Alpha is fixed at 255 and the
// colour's own alpha is ignored, because the picture has an opaque background.
Rgba Expected(Color c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// Takes layout units, not pixels. The component's object must already have a RectTransform, as the
// pointer is used unchecked.
void Place(Component& component, glm::vec2 anchored, glm::vec2 size) {
    auto& rect = *component.gameObject().GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
}

}  // namespace

// The default widgets drawn by the SDL painter, headless, on a 540 x 960 screen (half the
// reference size, so a layout unit is half a pixel).
TEST(UiLook, DefaultWidgetsDrawAsLaidOut) {
    // Stops here without a font, because the metrics and the painter both dereference it.
    auto font = sdl::FindFontFile();
    ASSERT_TRUE(font) << "install " << sdl::kDefaultFontPackage;
    // Handed to the backend by pointer, so it is declared first and outlives both the backend and
    // the runtime.
    sdl::TtfFontMetrics metrics(*font);
    HeadlessBackend backend({540, 960});
    backend.SetFonts(&metrics);
    Runtime runtime(backend);

    Canvas& canvas = widgets::MakeCanvas("Canvas");
    Image& panel = widgets::MakePanel(canvas.gameObject(), "Panel", {800, 600});  // (70, 330) to (470, 630)
    Text& title = widgets::MakeLabel(panel.gameObject(), "Title", "Settings", 64);
    // 200 units up is 100 pixels, so the title spans (120, 555) to (420, 605).
    Place(title, {0, 200}, {600, 100});
    Button& play = widgets::MakeButton(panel.gameObject(), "Play", "Play");
    Place(play, {0, -150}, {400, 140});  // (170, 370) to (370, 440)
    // The content is 400 units tall in a view of 200, so half of it has to be clipped.
    ScrollRect& scroll = widgets::MakeScrollView(panel.gameObject(), "List", {600, 200}, 400);
    Place(scroll, {0, 30}, {600, 200});  // (120, 445) to (420, 545)
    Image& tall = *runtime.scene().CreateGameObject("Tall", &scroll.content->gameObject())->AddComponent<Image>();
    // Pure red is in none of the other colours checked here, so a red pixel can only be content.
    tall.SetColor({1, 0, 0, 1});
    tall.rectTransform().StretchToParent();
    runtime.Frame(1 / 60.0f);

    sdl::SurfacePtr surface = testing_support::AsRgba32(
        sdl::RenderToSurface(runtime.drawList(), backend.ScreenSize(), kBackground, *font).get());
    Rgba white = Expected(widgets::style::kPanel);
    EXPECT_EQ(PixelAt(surface.get(), 100, 600), white) << "the panel";
    // The outermost pixel at the panel's upper left, which the rounding cuts away.
    EXPECT_NE(PixelAt(surface.get(), 70, 629), white) << "its rounded corner";
    // Ten pixels in from the button's left edge, away from its centred label.
    EXPECT_EQ(PixelAt(surface.get(), 180, 420), Expected(widgets::style::kPrimary)) << "the button's face";
    // The button's rectangle ends at 370, so this point three pixels lower shows that the lip is
    // drawn outside it.
    EXPECT_EQ(PixelAt(surface.get(), 270, 367), Expected(widgets::style::LipOf(widgets::style::kPrimary)))
        << "the lip below it";
    EXPECT_EQ(PixelAt(surface.get(), 140, 450), (Rgba{255, 0, 0, 255})) << "content inside the viewport";
    // Five pixels under the viewport's lower edge at 445 and left of the button, so the panel must
    // show through.
    EXPECT_EQ(PixelAt(surface.get(), 140, 440), white) << "content below the viewport is clipped";

    // Counts dark pixels in a window of 140 x 40 inside the title. Glyph shapes differ between
    // fonts, so the check asks for some ink and not for exact pixels.
    int ink = 0;
    for (int y = 560; y < 600; ++y)
        for (int x = 200; x < 340; ++x) ink += PixelAt(surface.get(), x, y).r < 120;
    EXPECT_GT(ink, 100) << "the title is written in dark letters";
}
