#pragma once
// A label: text drawn in its layout rectangle at fontSize layout units, aligned to one of nine
// anchors and, with wrap on, broken into lines no wider than the rectangle (text that does not fit
// runs past the rectangle's bottom or sides rather than being cut). With richText on, colour tags
// colour parts of it (RichText.h). Text is measured with the backend's font metrics at the size it
// is drawn on screen, so what is laid out is what is seen.
// Text is drawn as text, not as vertices: mesh effects do not apply to it.
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // The lines as drawn now, in layout units.
    TextLayout Layout() const;
    // The size the text takes on one line per '\n' (no wrapping), in layout units.
    glm::vec2 PreferredSize() const;
    // Where a caret after the last character stands: a rectangle of no width, one line tall, in
    // local units (the space of the rectangle's rect()).
    Rect EndOfText() const;

    void Paint(CanvasPaint& paint, const CanvasElementState& state) override;

protected:
    void OnPopulateMesh(UiMesh&) override {}

private:
    struct LayoutKey {
        std::string text;
        float fontSize, wrapWidth, scale;
        bool richText;
        Color color;
        const FontMetrics* fonts;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    TextLayout LayoutFor(float wrapWidth) const;
    // The top-left corner of line `index`, in local units.
    glm::vec2 LineOrigin(const TextLayout& layout, size_t index) const;

    std::string text_;
    float fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    mutable std::optional<LayoutKey> cachedKey_;
    mutable TextLayout cached_;
};

}  // namespace engine
