// The questions the library has put to the player and not yet seen answered. An answer
// (host event (3900, 2)) arrives with nothing but a text id, a button and a value that any
// module of the client could raise; currency is spent only on the answer to a question
// that one of our own modules asked, once:
//
//   kinhall::OpenQuestions::OfLibrary().Ask(kJadeExchangeQuestion, amount);  // when asking
//   ...
//   std::optional<intptr_t> asked = kinhall::OpenQuestions::OfLibrary().Close(textId);  // on the answer
//   if (asked && button == kOk && value == *asked) spend(value);
//
// The module that asks records the question; the module that answers closes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kinhall {

class OpenQuestions {
public:
    // The one registry all modules of the library share.
    static OpenQuestions& OfLibrary();

    // Opens the question under its text id with the value it was asked with (an amount, or
    // 0); asking again replaces the question open under that id. False, with nothing
    // opened, when the registry is full.
    bool Ask(int textId, intptr_t askedValue = 0);

    // The first answer closes the question, whatever its button: the value it was asked
    // with, or nothing when no question was open under the id.
    std::optional<intptr_t> Close(int textId);

    // Drops the question, unanswered (its asker or answerer goes away).
    void Withdraw(int textId);

    bool IsOpen(int textId) const;

private:
    struct Question {
        int textId;
        intptr_t askedValue;
    };

    // Text id 0 is no host text: it marks a free place.
    static constexpr int kFreePlace = 0;
    // More than every question the library asks at once.
    static constexpr size_t kCapacity = 8;

    Question* Find(int textId);
    const Question* Find(int textId) const;

    std::array<Question, kCapacity> m_questions {};
};

}  // namespace kinhall
