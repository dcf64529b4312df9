/*
 * Defines the messages that carry a run from request to announcement. Each struct hands its
 * TypeName to the base constructor, which ties the C++ type to a name on the bus. GameManager
 * answers Game_StartGame with Game_GameStarted and Game_EndGame with Game_GameEnded. Requests may
 * be sent repeatedly, but a manager announces each step once, so listeners that must react once
 * belong on the announcements.
 */
#pragma once
// The messages of one run of a level: start and end requests and their announcements,
// restart, skip, the level query and a few designer-only names.
#include <string>

#include "engine/core/Delegate.h"
#include "game/core/Message.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

// A message without payload: its name, its constructor, its registration.
#define HEFT_MESSAGE_NAME(T)                                                  \
    static constexpr std::string_view TypeName = #T;                         \
    T() : Message(TypeName) {}                                               \
    static void Reflect(TypeBuilder<T>& t) { t.template Base<Message>(); }

struct Game_StartGame final : Message {
    // The macro turns the struct's name into TypeName, so renaming the struct also renames the
    // message; strings that spell the name elsewhere have to follow.
    HEFT_MESSAGE_NAME(Game_StartGame)
};

struct Game_GameStarted final : Message {
    static constexpr std::string_view TypeName = "Game_GameStarted";
    // Declaring the constructor with a level removes the implicit default one, so it is written
    // out; level is then 0, below the first real level, 1.
    Game_GameStarted() : Message(TypeName) {}
    explicit Game_GameStarted(int lvl) : Message(TypeName), level(lvl) {}
    int level = 0;
    static void Reflect(TypeBuilder<Game_GameStarted>& t) { t.Base<Message>().Field("level", &Game_GameStarted::level); }
};

struct Game_EndGame final : MessageDic {
    static constexpr std::string_view TypeName = "Game_EndGame";
    Game_EndGame() : MessageDic(TypeName) {}
    // The reason is taken by value and moved, so a temporary string is not copied again.
    Game_EndGame(bool won, std::string reason) : MessageDic(TypeName), success(won), deathReason(std::move(reason)) {}
    bool success = false;
    std::string deathReason;
    static void Reflect(TypeBuilder<Game_EndGame>& t) {
        t.Base<MessageDic>().Field("success", &Game_EndGame::success).Field("deathReason", &Game_EndGame::deathReason);
    }
};

struct Game_GameEnded final : MessageDic {
    static constexpr std::string_view TypeName = "Game_GameEnded";
    Game_GameEnded() : MessageDic(TypeName) {}
    Game_GameEnded(int lvl, bool won, std::string reason)
        : MessageDic(TypeName), level(lvl), success(won), deathReason(std::move(reason)) {}
    // These three are declared in the order in which the constructor above initialises them.
    int level = 0;
    bool success = false;
    std::string deathReason;
    static void Reflect(TypeBuilder<Game_GameEnded>& t) {
        t.Base<MessageDic>().Field("level", &Game_GameEnded::level)
            .Field("success", &Game_GameEnded::success)
            .Field("deathReason", &Game_GameEnded::deathReason);
    }
};

struct Game_RestartGame final : Message {
    HEFT_MESSAGE_NAME(Game_RestartGame)
};

struct Event_RestartButtonPressed final : Message {
    HEFT_MESSAGE_NAME(Event_RestartButtonPressed)
};

// GameManager turns this into a Game_EndGame with success set, so a skip takes the same path as a
// win.
struct Game_SkipGame final : Message {
    HEFT_MESSAGE_NAME(Game_SkipGame)
};

// A level query: the game manager answers by setting `level`, which calls OnSetLevel.
struct Game_LevelSelected final : Message {
    // OnSetLevel is not reflected, so the callback does not show among the fields of the message
    // log.
    HEFT_MESSAGE_NAME(Game_LevelSelected)
    Delegate<void(int)> OnSetLevel;
    // A query sent without a callback is allowed, and the answer is then dropped.
    void SetLevel(int value) {
        if (OnSetLevel) OnSetLevel(value);
    }
};

// ContinueButton listens for this one and opens its menu.
struct Game_ContinueButtonMsg final : Message {
    HEFT_MESSAGE_NAME(Game_ContinueButtonMsg)
};

struct Input_OpenItemMenu final : Message {
    HEFT_MESSAGE_NAME(Input_OpenItemMenu)
};

struct Input_CloseItemMenu final : Message {
    HEFT_MESSAGE_NAME(Input_CloseItemMenu)
};

}  // namespace heft
