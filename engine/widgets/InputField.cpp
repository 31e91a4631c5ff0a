/*
 * Keeps the text of an entry field filtered, its label in step with it and the focus on one field
 * at a time. SetText and SubmitText run the input through Filter, refresh the label and only then
 * notify, so listeners see the finished state. The focus is one static Ref shared by the fields: a
 * click sets it, and submitting or disabling the focused field drops it.
 */
#include "engine/widgets/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/widgets/EventSystem.h"

namespace engine {
namespace {

// Allocated once and not deleted, so no destructor runs on it at program exit.
Ref<InputField>& FocusedRef() {
    static Ref<InputField>* r = new Ref<InputField>;
    return *r;
}

// Byte length of the UTF-8 sequence starting with c.
size_t SeqLen(unsigned char c) {
    // A stray continuation byte counts as length 1, so loops that step by this still move on.
    return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
}

}  // namespace

std::string InputField::Filter(const std::string& in) const {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < in.size();) {
        // A sequence cut off by the end of the string takes just the bytes that are left.
        size_t len = std::min(SeqLen(static_cast<unsigned char>(in[i])), in.size() - i);
        std::string cp = in.substr(i, len);
        i += len;
        if (cp == "\n" || cp == "\r") continue;  // one line
        bool keep = true;
        unsigned char c = static_cast<unsigned char>(cp[0]);
        switch (contentType) {
            case ContentType::IntegerNumber:
                // A minus passes only as the first kept character: "1-2" becomes "12".
                keep = std::isdigit(c) || (c == '-' && out.empty());
                break;
            case ContentType::DecimalNumber:
                keep = std::isdigit(c) || (c == '-' && out.empty()) ||
                       (c == '.' && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                keep = len == 1 && std::isalnum(c);
                break;
            case ContentType::Standard:
            case ContentType::Password:
                break;
        }
        if (!keep) continue;
        if (characterLimit > 0 && count >= characterLimit) break;
        out += cp;
        ++count;
    }
    return out;
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    text_ = Filter(t);
    UpdateLabel();
}

void InputField::SetText(const std::string& t) {
    std::string f = Filter(t);
    if (f == text_) {
        UpdateLabel();
        return;
    }
    text_ = f;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::SubmitText(const std::string& t) {
    SetText(t);
    // The focus goes before onEndEdit, so a listener that activates a field keeps it focused.
    DeactivateInputField();
    onEndEdit.Invoke(text_);
}

bool InputField::isFocused() const { return FocusedRef().get() == this; }

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    FocusedRef() = this;
    EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (FocusedRef().get() != this) return;
    FocusedRef().reset();
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

InputField* InputField::Focused() {
    InputField* f = FocusedRef().get();
    if (f && !f->IsActive()) return nullptr;
    return f;
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        if (contentType == ContentType::Password) {
            std::string stars;
            // Steps by code point, so a two-byte letter gives one star.
            for (size_t i = 0; i < text_.size(); i += SeqLen(static_cast<unsigned char>(text_[i])))
                stars += '*';
            t->text = stars;
        } else {
            t->text = text_;
        }
        t->supportRichText = false;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void DropLastCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Pops continuation bytes up to and including the lead byte: 61 C3 A9 loses A9, then C3,
        // and 61 stays.
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace engine
