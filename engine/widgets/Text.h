#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/ILayoutElement.h"
#include "engine/widgets/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A piece of text in one style. size is in the text's local units.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 14;
    bool operator==(const TextRun&) const = default;
};

// How wide a piece of text is and how tall a line, in local units. The default is an estimate
// (about half the size for a Latin letter, the full size for CJK); a front-end with a real
// font plugs its own in.
struct TextMetrics {
    std::function<float(std::string_view utf8, float size, bool bold)> width;
    std::function<float(float size)> lineHeight;
};

// A label. With supportRichText, <color=#RRGGBB>, <color=#RRGGBBAA> (or a colour name),
// <b>, <i> and <size=n> tags, each closed by its </...>, split the text into runs; a tag that
// doesn't parse or a closing tag with nothing open stays as text, an unclosed tag runs to the end.
class Text : public Graphic, public ILayoutElement {
public:
    Text();
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    std::vector<TextRun> Runs() const;
    std::string PlainText() const;  // the text without tags
    static std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base);

    // Layout: the unwrapped width, and the height wrapped at the current rect width.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    void SetNativeSize() override;

    static void SetMetrics(TextMetrics metrics);  // empty functions: back to the estimate
    static const TextMetrics& metrics();
    // Lines as the metrics break them (explicit newlines, then wrapping at maxWidth when > 0).
    static std::vector<std::vector<TextRun>> BreakLines(const std::vector<TextRun>& runs, float maxWidth);
    static float MeasureWidth(const std::vector<TextRun>& line);
    static float MeasureLineHeight(const std::vector<TextRun>& line, float lineSpacing);
};

}  // namespace engine
