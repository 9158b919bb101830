/*
 * Lays the text out, places its lines in the rectangle and draws them. LayoutFor turns the text
 * into lines at pixel size and keeps the latest result under a key of its inputs; Layout,
 * PreferredSize, EndOfText and Paint all get their lines through it. LineOrigin then applies the
 * alignment, so the caret and the drawn lines agree. Alignment is not in the key, as it moves
 * lines without changing them.
 */
#include "engine/ui/Text.h"

#include <glm/mat4x4.hpp>

#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

// Laid out in screen pixels at the drawn size, then given back in layout units.
TextLayout Text::LayoutFor(float wrapWidth) const {
    const FontMetrics& fonts = Runtime::Current().backend().Fonts();
    float scale = PixelScale();
    // The measures are divided by the scale below, so without a positive one the result has no
    // lines at all; EndOfText checks for that.
    if (scale <= 0) return {};
    LayoutKey key{text_, fontSize_, wrapWidth, scale, richText_, color(), &fonts};
    if (cachedKey_ == key) return cached_;
    std::vector<TextRun> runs = richText_ ? ParseRichText(text_, color())
                                          : std::vector<TextRun>{{text_, color()}};
    TextLayout layout = LayOutText(runs, fonts, fontSize_ * scale, wrapWidth * scale);
    for (TextLine& line : layout.lines) {
        line.width /= scale;
        for (PlacedRun& run : line.runs) {
            run.x /= scale;
            run.width /= scale;
        }
    }
    layout.lineHeight /= scale;
    cachedKey_ = key;
    cached_ = layout;
    return layout;
}

// A width of 0 means no wrapping, so a rectangle of zero width leaves the lines unbroken too.
TextLayout Text::Layout() const { return LayoutFor(wrap_ ? rectTransform().rect().width : 0); }

glm::vec2 Text::PreferredSize() const {
    TextLayout layout = LayoutFor(0);
    return {layout.Width(), layout.Height()};
}

glm::vec2 Text::LineOrigin(const TextLayout& layout, size_t index) const {
    Rect area = rectTransform().rect();
    float top = area.yMax();
    if (Row(alignment_) == 1) top = area.center().y + layout.Height() / 2;
    if (Row(alignment_) == 2) top = area.yMin() + layout.Height();
    float width = layout.lines[index].width;
    float left = area.xMin();
    if (Column(alignment_) == 1) left = area.center().x - width / 2;
    if (Column(alignment_) == 2) left = area.xMax() - width;
    return {left, top - layout.lineHeight * static_cast<float>(index)};
}

Rect Text::EndOfText() const {
    TextLayout layout = Layout();
    if (layout.lines.empty()) return {};
    size_t last = layout.lines.size() - 1;
    glm::vec2 origin = LineOrigin(layout, last);
    // The rectangle's y is its bottom edge, one line height below the top of the last line.
    return {origin.x + layout.lines[last].width, origin.y - layout.lineHeight, 0, layout.lineHeight};
}

void Text::Paint(CanvasPaint& paint, const CanvasElementState& state) {
    Color multiply = tint() * Color{1, 1, 1, state.alpha};
    if (text_.empty() || multiply.a <= 0 || (state.clip && state.clip->Empty())) return;
    TextLayout layout = Layout();
    float scale = PixelScale();
    // Marks where this label's items begin, so the clip at the end leaves items already in the
    // list alone.
    size_t first = paint.list.Items().size();
    glm::mat4 toWorld = transform().localToWorldMatrix();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        glm::vec2 origin = LineOrigin(layout, i);
        for (const PlacedRun& run : layout.lines[i].runs) {
            if (run.text.find_first_not_of(' ') == std::string::npos) continue;  // nothing to see
            glm::vec2 at = glm::vec2(toWorld * glm::vec4(origin.x + run.x, origin.y, 0, 1));
            paint.list.Text(run.text, at, fontSize_ * scale, run.color * multiply, TextAlign::Left, paint.layer);
        }
    }
    if (state.clip) paint.list.ClipFrom(first, state.clip->min(), state.clip->max());
}

}  // namespace engine
