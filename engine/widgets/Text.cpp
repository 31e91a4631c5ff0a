/*
 * Turns a label's string into styled runs, breaks the runs into lines and measures them. Runs
 * makes a base style from the label's fields and passes tagged text to ParseRichText; BreakLines
 * cuts runs into characters, wraps them and joins them into runs again. The preferred sizes are a
 * maximum or a sum over those lines and are worked out anew on each call. Widths and line heights
 * come from one TextMetrics shared by all labels, so SetMetrics affects every later measurement.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Decodes one UTF-8 code point at i (advancing i); malformed bytes count as one each.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = s[i];
    // The high bits of the first byte give the length: 110 is 2, 1110 is 3, 11110 is 4. A stray
    // continuation byte counts as 1.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string is read as one byte, which keeps the loop below
    // inside s.
    if (i + len > s.size()) len = 1;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // Each further byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

// Code points estimated at the full font size: Hangul, CJK and full-width forms, and everything
// from 0x1F300 up, where emoji and the rarer ideographs lie.
bool IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x1F300;
}

float EstimateWidth(std::string_view s, float size, bool bold) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = NextCodePoint(s, i);
        if (cp == '\n') continue;
        // At size 20, two Latin letters, a space and a CJK character give 11 + 11 + 6 + 20 = 48,
        // or 50.4 in bold.
        w += size * (cp == ' ' ? 0.3f : cp < 0x80 ? 0.55f : IsWide(cp) ? 1.0f : 0.6f);
    }
    return bold ? w * 1.05f : w;
}

TextMetrics& Metrics() {
    // Built on first use and never deleted, so it stays usable while other statics are being
    // destroyed.
    static TextMetrics* m = new TextMetrics{EstimateWidth, [](float size) { return size * 1.15f; }};
    return *m;
}

// Takes a # code or a name from the table in any letter case, with or without matching quotes
// around it. An unknown name returns false and leaves out as it was.
bool ParseColorValue(std::string v, Color& out) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') return Color::TryParseHtml(v, out);
    std::string lower;
    for (char ch : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    static const std::pair<const char*, Color> names[] = {
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    for (auto& [n, c] : names)
        if (lower == n) {
            out = c;
            return true;
        }
    return false;
}

enum class Tag { None, Bold, Italic, Color, Size };

}  // namespace

Text::Text() { color = Color::FromBytes(50, 50, 50); }

// Scans once, collecting characters in cur, which also carries the style in force. Each style
// change first flushes cur into runs, so "a<b>b</b>c" gives a plain, a bold and a plain run. Text
// made only of valid tags gives no runs.
std::vector<TextRun> Text::ParseRichText(std::string_view s, const TextRun& base) {
    struct Open {
        Tag tag;
        TextRun style;  // the style before the tag
    };
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    TextRun cur = base;
    cur.text.clear();
    auto flush = [&] {
        if (cur.text.empty()) return;
        // Neighbours of equal style are merged: in "a<b></b>c" the bold part is empty, so the
        // result is the single run "ac".
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == cur.color && last.bold == cur.bold && last.italic == cur.italic &&
                last.size == cur.size) {
                last.text += cur.text;
                cur.text.clear();
                return;
            }
        }
        runs.push_back(cur);
        cur.text.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            // A '<' with no '>' after it is ordinary text.
            size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view body = s.substr(i + 1, close - i - 1);
                bool closing = !body.empty() && body[0] == '/';
                if (closing) body.remove_prefix(1);
                std::string name, value;
                // Without '=' the whole body is the name, and eq tells a bare tag from one with an
                // empty value.
                size_t eq = body.find('=');
                name = std::string(body.substr(0, eq));
                if (eq != std::string_view::npos) value = std::string(body.substr(eq + 1));
                for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                Tag tag = name == "b"       ? Tag::Bold
                          : name == "i"     ? Tag::Italic
                          : name == "color" ? Tag::Color
                          : name == "size"  ? Tag::Size
                                            : Tag::None;
                bool handled = false;
                // A closing tag must be bare; "</size=3>" stays in the text.
                if (tag != Tag::None && closing && value.empty() && eq == std::string_view::npos) {
                    // Closes the innermost open tag of its kind, with the ones opened inside it.
                    for (size_t k = stack.size(); k-- > 0;)
                        if (stack[k].tag == tag) {
                            // Flushed before the style goes back, or the pending text would take
                            // on the outer style.
                            flush();
                            TextRun style = stack[k].style;
                            cur.color = style.color;
                            cur.bold = style.bold;
                            cur.italic = style.italic;
                            cur.size = style.size;
                            // Cutting the stack at k also drops tags opened later: in
                            // "<b><i>x</b>y" the y is plain, and a following "</i>" finds nothing
                            // open.
                            stack.resize(k);
                            handled = true;
                            break;
                        }
                } else if (tag != Tag::None && !closing) {
                    // The tag is tried on a copy, so a value that fails to parse leaves the
                    // current style alone.
                    TextRun next = cur;
                    bool ok = false;
                    // Bold and italic take no value; "<b=1>" stays as text.
                    if ((tag == Tag::Bold || tag == Tag::Italic) && eq == std::string_view::npos) {
                        (tag == Tag::Bold ? next.bold : next.italic) = true;
                        ok = true;
                    } else if (tag == Tag::Color && !value.empty()) {
                        ok = ParseColorValue(value, next.color);
                    } else if (tag == Tag::Size && !value.empty()) {
                        char* end = nullptr;
                        double n = std::strtod(value.c_str(), &end);
                        // The whole value has to be a number above zero: "12px" stops at the p and
                        // is refused.
                        ok = end && *end == '\0' && n > 0;
                        if (ok) next.size = static_cast<float>(n);
                    }
                    if (ok) {
                        // The flush empties cur.text before cur goes on the stack, so the entry
                        // holds the style before the tag and no text.
                        flush();
                        stack.push_back({tag, cur});
                        cur.color = next.color;
                        cur.bold = next.bold;
                        cur.italic = next.italic;
                        cur.size = next.size;
                        handled = true;
                    }
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unhandled '<' is taken as one character and the scan goes on right after it. In "x <
        // y <b>z" the first '<' pairs with the only '>' and fails, yet "<b>" is still found.
        cur.text += s[i];
        ++i;
    }
    flush();
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    TextRun base;
    base.color = color;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    base.size = static_cast<float>(fontSize);
    // Tags are left visible here. Empty text gives no runs, as it does on the rich path.
    if (!supportRichText) {
        if (text.empty()) return {};
        base.text = text;
        return {base};
    }
    return ParseRichText(text, base);
}

std::string Text::PlainText() const {
    std::string out;
    for (auto& r : Runs()) out += r.text;
    return out;
}

void Text::SetMetrics(TextMetrics m) {
    TextMetrics& cur = Metrics();
    // The two functions are checked separately, so a caller may supply a width and take the
    // estimated line height.
    cur.width = m.width ? std::move(m.width) : EstimateWidth;
    cur.lineHeight = m.lineHeight ? std::move(m.lineHeight) : [](float size) { return size * 1.15f; };
}

const TextMetrics& Text::metrics() { return Metrics(); }

float Text::MeasureWidth(const std::vector<TextRun>& line) {
    float w = 0;
    // Each run is measured whole, whereas BreakLines adds up single characters; metrics with
    // kerning can give different totals.
    for (auto& r : line) w += Metrics().width(r.text, r.size, r.bold);
    return w;
}

float Text::MeasureLineHeight(const std::vector<TextRun>& line, float spacing) {
    float size = 0;
    // The largest run sets the height: sizes 14 and 20 under the default metrics give 20 * 1.15 =
    // 23 at spacing 1.
    for (auto& r : line) size = std::max(size, r.size);
    return Metrics().lineHeight(size) * spacing;
}

// Returns at least one line, which is empty when there are no runs. A newline ends a line and is
// not part of it, so "a\n" gives "a" and an empty line.
std::vector<std::vector<TextRun>> Text::BreakLines(const std::vector<TextRun>& runs, float maxWidth) {
    // Glyphs with their style, then greedy breaking at spaces (or anywhere in a long word).
    struct Glyph {
        std::string text;
        // Index into runs, where the glyph's style is looked up.
        size_t run;
        float width;
    };
    std::vector<std::vector<Glyph>> hardLines(1);
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        for (size_t i = 0; i < t.size();) {
            size_t start = i;
            uint32_t cp = NextCodePoint(t, i);
            if (cp == '\n') {
                hardLines.emplace_back();
                continue;
            }
            // All bytes of the code point stay together, so a break can't split a character.
            std::string g = t.substr(start, i - start);
            float w = Metrics().width(g, runs[r].size, runs[r].bold);
            hardLines.back().push_back({std::move(g), r, w});
        }
    }
    auto toRuns = [&](const std::vector<Glyph>& gs, size_t from, size_t to) {
        std::vector<TextRun> line;
        for (size_t k = from; k < to; ++k) {
            // A new run starts only where the style changes, so the glyphs of one style come back
            // as one piece.
            if (line.empty() || line.back().color != runs[gs[k].run].color ||
                line.back().bold != runs[gs[k].run].bold || line.back().italic != runs[gs[k].run].italic ||
                line.back().size != runs[gs[k].run].size) {
                TextRun tr = runs[gs[k].run];
                tr.text.clear();
                line.push_back(tr);
            }
            line.back().text += gs[k].text;
        }
        return line;
    };
    std::vector<std::vector<TextRun>> out;
    for (auto& gs : hardLines) {
        // Without a wrap width a hard line stays whole, and a blank one still takes its place in
        // the output.
        if (maxWidth <= 0 || gs.empty()) {
            out.push_back(toRuns(gs, 0, gs.size()));
            continue;
        }
        size_t begin = 0;
        while (begin < gs.size()) {
            float w = 0;
            size_t end = begin, lastSpace = std::string::npos;
            // The first glyph is taken even if it is too wide, so begin moves on and the outer
            // loop ends. The small allowance absorbs float rounding in the sum.
            while (end < gs.size() && (end == begin || w + gs[end].width <= maxWidth + 1e-3f)) {
                if (gs[end].text == " ") lastSpace = end;
                w += gs[end].width;
                ++end;
            }
            // With glyphs 10 wide and maxWidth 35, "ab cd" takes three glyphs, then breaks at the
            // space into "ab" and "cd". A space at begin is no break point, as it would give an
            // empty line.
            if (end < gs.size() && lastSpace != std::string::npos && lastSpace > begin) {
                out.push_back(toRuns(gs, begin, lastSpace));
                begin = lastSpace + 1;  // the space at the break is dropped
            } else {
                out.push_back(toRuns(gs, begin, end));
                begin = end;
            }
        }
    }
    return out;
}

float Text::preferredWidth() const {
    float w = 0;
    // A width of 0 turns wrapping off, so this is the widest line between explicit newlines.
    for (auto& line : BreakLines(Runs(), 0)) w = std::max(w, MeasureWidth(line));
    return w;
}

float Text::preferredHeight() const {
    auto runs = Runs();
    // BreakLines would return one empty line here, which would count as a full line height.
    if (runs.empty()) return 0;
    // Zero means no wrapping, so a rect of zero width is raised to a tiny positive one to keep
    // wrapping on.
    float wrapAt = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (auto* rt = rectTransform()) wrapAt = std::max(rt->size().x, 1e-3f);
    float h = 0;
    for (auto& line : BreakLines(runs, wrapAt)) {
        // A blank line has no run to take a size from; an empty run at fontSize lets "a\n\nb"
        // count as three lines.
        if (line.empty()) {
            TextRun base;
            base.size = static_cast<float>(fontSize);
            line.push_back(base);
        }
        h += MeasureLineHeight(line, lineSpacing);
    }
    return h;
}

void Text::SetNativeSize() {
    if (auto* rt = rectTransform()) rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace engine
