/*
 * Keeps the open questions in a fixed array that is searched from the front by text id. A free
 * place is found by the same search, under id 0, so the public methods turn that id away before
 * they look.
 */
#include "frame/OpenQuestions.h"

namespace kinhall {

OpenQuestions& OpenQuestions::OfLibrary()
{
    static OpenQuestions registry;
    return registry;
}

bool OpenQuestions::Ask(int textId, intptr_t askedValue)
{
    if (textId == kFreePlace)
        return false;
    // The id's own place is tried before a free one, so asking twice never fills two places:
    // Ask(7, 100) and then Ask(7, 250) leave one question, with 250.
    Question* place = Find(textId);
    if (place == nullptr)
        place = Find(kFreePlace);
    if (place == nullptr)
        return false;
    *place = {textId, askedValue};
    return true;
}

std::optional<intptr_t> OpenQuestions::Close(int textId)
{
    if (textId == kFreePlace)
        return std::nullopt;
    Question* question = Find(textId);
    if (question == nullptr)
        return std::nullopt;
    // Read before the place is freed, which overwrites it.
    const intptr_t askedValue = question->askedValue;
    *question = {kFreePlace, 0};
    return askedValue;
}

void OpenQuestions::Withdraw(int textId) { static_cast<void>(Close(textId)); }

bool OpenQuestions::IsOpen(int textId) const { return textId != kFreePlace && Find(textId) != nullptr; }

OpenQuestions::Question* OpenQuestions::Find(int textId)
{
    return const_cast<Question*>(static_cast<const OpenQuestions*>(this)->Find(textId));
}

const OpenQuestions::Question* OpenQuestions::Find(int textId) const
{
    for (const Question& question : m_questions) {
        if (question.textId == textId)
            return &question;
    }
    return nullptr;
}

}  // namespace kinhall
