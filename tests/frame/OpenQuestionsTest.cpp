/*
 * Exercises the registry that keeps a question open under its text id, together with a value,
 * until it is closed or withdrawn. Ask files the value, and Close hands it back once and frees the
 * place; a later Close finds nothing. The number of places is limited, and each test starts with
 * an empty registry of its own.
 */
#include "frame/OpenQuestions.h"

#include <gtest/gtest.h>

namespace kinhall {
namespace {

constexpr int kQuestion = 22247;
constexpr int kOtherQuestion = 55154;

TEST(OpenQuestions, TheFirstAnswerClosesTheQuestionWithTheValueAsked)
{
    OpenQuestions questions;
    EXPECT_EQ(questions.Close(kQuestion), std::nullopt) << "nothing asked yet";
    ASSERT_TRUE(questions.Ask(kQuestion, 50));
    // Asked without a value, which the registry also accepts.
    ASSERT_TRUE(questions.Ask(kOtherQuestion));
    EXPECT_EQ(questions.Close(kQuestion), 50);
    EXPECT_EQ(questions.Close(kQuestion), std::nullopt) << "closed by the first answer";
    EXPECT_TRUE(questions.IsOpen(kOtherQuestion)) << "the other question stays open";
}

TEST(OpenQuestions, AskingAgainReplacesTheOpenQuestion)
{
    OpenQuestions questions;
    questions.Ask(kQuestion, 30);
    questions.Ask(kQuestion, 80);
    EXPECT_EQ(questions.Close(kQuestion), 80);
    EXPECT_FALSE(questions.IsOpen(kQuestion)) << "one place per text id";
}

TEST(OpenQuestions, AWithdrawnQuestionCannotBeAnswered)
{
    OpenQuestions questions;
    questions.Ask(kQuestion, 30);
    questions.Withdraw(kQuestion);
    EXPECT_EQ(questions.Close(kQuestion), std::nullopt);
}

// Text id 0 marks a free place: it is never a question, so an answer with it finds nothing.
TEST(OpenQuestions, TextZeroIsNoQuestion)
{
    OpenQuestions questions;
    EXPECT_FALSE(questions.Ask(0, 5));
    EXPECT_FALSE(questions.IsOpen(0));
    EXPECT_EQ(questions.Close(0), std::nullopt);
}

TEST(OpenQuestions, AFullRegistryOpensNothingMoreButStillReplaces)
{
    OpenQuestions questions;
    int textId = 1;
    // Fills the registry with ids 1, 2, 3 and so on until one is refused, so the test needs no
    // knowledge of the capacity. With four places, the first refused id would be 5, the smallest
    // the check below accepts.
    while (questions.Ask(textId, textId))
        ++textId;
    const int refused = textId;
    EXPECT_GT(refused, 4) << "room for every question the library asks at once";
    EXPECT_FALSE(questions.IsOpen(refused));
    EXPECT_TRUE(questions.Ask(1, 99)) << "an open question is replaced in its place";
    EXPECT_EQ(questions.Close(1), 99);
    EXPECT_TRUE(questions.Ask(refused, 7)) << "a closed question frees its place";
}

}  // namespace
}  // namespace kinhall
