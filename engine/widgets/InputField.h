#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Signal.h"
#include "engine/widgets/Text.h"

namespace engine {

// A one-line text entry. There is no keyboard here: a click focuses the field (Focused()),
// and the front-end or the host hands the typed text in with SubmitText.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;    // code points; 0: no limit
    Ref<Text> textComponent;   // shows the text (stars for a password)
    Ref<Graphic> placeholder;  // enabled while the text is empty
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by content type and limit; notifies onValueChanged when it changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // The typed input: sets the text, then ends the edit (onEndEdit) and drops the focus.
    void SubmitText(const std::string& text);
    std::string Filter(const std::string& text) const;

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* Focused();  // the field taking typed text, if any

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLabel();
    std::string text_;
};

// Backspace on typed text: drops the last whole UTF-8 character.
void DropLastCodePoint(std::string& text);

}  // namespace engine
