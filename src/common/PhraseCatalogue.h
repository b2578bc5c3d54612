// The variable parts of a generated text, and the phrases that each can take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace outragix {

// UTF-16 like the toolkit's own texts, so that whatever is typed goes through unchanged.
using Text = std::u16string;
using Phrase = std::u16string_view;

struct SlotDefinition {
    Phrase controlName;
    Phrase role;
    std::vector<Phrase> phrases; // never empty; a phrase listed twice is drawn twice as often
};

class PhraseSlot {
public:
    PhraseSlot(SlotDefinition definition, Phrase placeholder)
        : definition_(std::move(definition)), editText_(placeholder) {}

    const SlotDefinition& definition() const { return definition_; }
    std::int16_t itemCount() const { return static_cast<std::int16_t>(definition_.phrases.size()); }
    Phrase item(std::int16_t index) const { return definition_.phrases.at(index); }

    // The slot's value: any text at all, not only one of its phrases.
    const Text& editText() const { return editText_; }
    void setEditText(Text text) { editText_ = std::move(text); }

private:
    SlotDefinition definition_;
    Text editText_;
};

// The slots of one generator, numbered from 1.
class PhraseCatalogue {
public:
    PhraseCatalogue(const std::vector<SlotDefinition>& definitions,
                    const std::vector<Phrase>& placeholders);

    int slotCount() const { return static_cast<int>(slots_.size()); }
    PhraseSlot& slot(int number) { return slots_.at(number - 1); }
    std::vector<Text> editTexts() const;

private:
    std::vector<PhraseSlot> slots_;
};

// Joins the edit texts of a catalogue, in slot order, into the generated text.
using Layout = Text (*)(const std::vector<Text>& texts);

} // namespace outragix
