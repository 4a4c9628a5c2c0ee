// Tests of the turn commands Attack, Move, Add and Cancel and of the action probes.
#include <gtest/gtest.h>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_commands.h"
#include "core/rules/turn_order.h"
#include "rules_fixture.h"

namespace {

using namespace rules_test;
using Texts = std::vector<std::string>;

// A chain 1 - 2 - 3 - 4; player 1 is current.
class TurnCommands : public RulesFixture {
  protected:
    // Four territories in a chain form one continent. Player 1 of the two players is on turn.
    void SetUp() override {
        RulesFixture::SetUp();
        BuildBoard(4, {{1, 2}, {2, 3}, {3, 4}}, {{{1, 2, 3, 4}, 2, {}}});
        rules::SetCurrentPlayer(1);
        g_playerCount = 2;
        g_reinforcementDivisor = 3;
    }
    // Entry i of the list goes to territory i + 1. CountPlayers then brings the player totals in
    // line with the board.
    void Layout(const std::vector<std::pair<int, int>>& ownerArmies) {
        for (std::size_t i = 0; i < ownerArmies.size(); ++i)
            Own(static_cast<int>(i) + 1, ownerArmies[i].first, ownerArmies[i].second);
        CountPlayers();
    }
};

TEST_F(TurnCommands, TheProbesTellWhetherThePlayerCanAttackOrMove) {
    struct Case {
        std::vector<std::pair<int, int>> layout;
        char attack;
        char move;
    };
    // Attack is 'a' when a territory with 2 or more armies borders an enemy territory holding at
    // least one army. Move is 'j' when such a territory borders one of the player's own. In the
    // fourth case, territory 2 has 3 armies and borders own territory 1 and enemy territory 3 with
    // 1 army, which gives 'a' and 'j'.
    const Case cases[] = {
        {{{1, 1}, {1, 1}, {2, 5}, {2, 5}}, 'p', 'n'},  // every territory has 1 army
        {{{1, 2}, {1, 2}, {1, 1}, {1, 1}}, 'p', 'j'},  // own neighbours only
        {{{1, 2}, {2, 1}, {2, 1}, {2, 1}}, 'a', 'n'}, {{{1, 1}, {1, 3}, {2, 1}, {2, 1}}, 'a', 'j'},
        {{{1, 3}, {2, 0}, {2, 1}, {2, 1}}, 'p', 'n'},  // the enemy neighbour holds no army
    };
    for (const Case& c : cases) {
        Layout(c.layout);
        rules::UpdateActionFlags();
        EXPECT_EQ(g_canAttackState, c.attack);
        EXPECT_EQ(g_canMoveState, c.move);
    }
}

TEST_F(TurnCommands, AttackMoveAndAddOpenTheirPhasesAndPrompt) {
    g_canAttack = g_canAdd = g_canMove = g_canCards = g_canSave = g_canSaveAs = true;
    // Opening the attack turns off every other command except Cancel, so nothing can interrupt the
    // chosen phase.
    rules::OnAttack();
    EXPECT_TRUE(g_isAttackFrom);
    EXPECT_FALSE(g_canAttack || g_canAdd || g_canMove || g_canCards || g_canSave || g_canSaveAs);
    EXPECT_TRUE(g_canCancel);
    g_isAttackTo = true;
    // Moving leaves both attack selection states, even after a target was being chosen.
    rules::OnMoveArmies();
    EXPECT_TRUE(g_isMoveFrom);
    EXPECT_FALSE(g_isAttackFrom || g_isAttackTo);
    g_territoryArmiesToAdd = 1;
    rules::OnAdd();
    EXPECT_TRUE(g_isAddForTerritories);
    g_territoryArmiesToAdd = 4;
    rules::OnAdd();
    // The move prompt ends in a space, and the add prompt says "army" for 1 and "armies" for more.
    EXPECT_EQ(MessageTexts(),
              (Texts{"Attack from ?", "Move from ? ", "Add 1 army based on your territories.",
                     "Add 4 armies based on your territories."}));
}

// Add is refused while the continent add phase is open, and it leaves no message.
TEST_F(TurnCommands, AddDoesNothingWhileAnotherAddPhaseIsOpen) {
    g_isAddForContinents = true;
    rules::OnAdd();
    EXPECT_FALSE(g_isAddForTerritories);
    EXPECT_EQ(g_messageCount, 0);
}

TEST_F(TurnCommands, CancelInTheAttackPhaseReenablesAddOnlyBeforeAnAttack) {
    Layout({{1, 3}, {1, 2}, {2, 1}, {2, 1}});
    struct Case {
        bool attacked;
        bool add;
        bool next;
        bool cards;
    };
    // Before an attack, Cancel brings back Add and Cards, since g_canTurnInCards is 'j', but not
    // Next. After an attack it is the other way round.
    for (const Case& c : {Case{false, true, false, true}, Case{true, false, true, false}}) {
        g_isAttackFrom = true;
        g_hasAttackedThisTurn = c.attacked;
        g_canTurnInCards = 'j';
        g_canAdd = g_canNextPlayer = g_canCards = false;
        g_movesLeft = 7;
        rules::OnCancel();
        EXPECT_TRUE(g_canAttack);
        EXPECT_EQ(g_canAdd, c.add);
        EXPECT_EQ(g_canNextPlayer, c.next);
        EXPECT_EQ(g_canCards, c.cards);
        EXPECT_TRUE(g_canMove);
        EXPECT_FALSE(g_isAttackFrom);
        EXPECT_FALSE(g_canCancel);
    }
}

TEST_F(TurnCommands, CancelInTheAddPhaseAfterOnePlacementDisablesAttack) {
    Layout({{1, 3}, {1, 2}, {2, 1}, {2, 1}});
    g_isAddForTerritories = true;
    // Two armies left of three means one was already placed, so Attack stays off and Next is
    // allowed. With all three left, Attack comes back.
    g_territoryArmiesToAdd = 2;  // 3 in full
    g_canAttack = true;
    rules::OnCancel();
    EXPECT_FALSE(g_canAttack);
    EXPECT_TRUE(g_canNextPlayer);
    EXPECT_FALSE(g_isAddForTerritories);

    g_isAddForTerritories = true;
    g_territoryArmiesToAdd = 3;
    rules::OnCancel();
    EXPECT_TRUE(g_canAttack);
}

TEST_F(TurnCommands, CancelInTheMovePhaseAndTheHighlightsAndPrompt) {
    Layout({{1, 3}, {1, 2}, {2, 1}, {2, 1}});
    g_isMoveTo = true;
    g_movesLeft = 7;
    g_territoryHighlight[2] = 'j';
    g_territoryHighlight[3] = 'n';
    // Cancel from choosing a move target reopens Move, Next and Attack, and resets highlight 'j'
    // to 'n'.
    rules::OnCancel();
    EXPECT_TRUE(g_canMove);
    EXPECT_TRUE(g_canNextPlayer);
    EXPECT_TRUE(g_canAttack);
    EXPECT_FALSE(g_isMoveTo);
    EXPECT_EQ(g_territoryHighlight[2], 'n');
    g_isFastSpeed = true;
    // At fast speed the second Cancel writes a blank message instead of the prompt again.
    rules::OnCancel();
    EXPECT_EQ(MessageTexts(), (Texts{"Press Attack/Add etc.", " "}));
}

TEST_F(TurnCommands, AStrongholdMayStandNextToAnotherOnlyWhenNothingElseIs) {
    // Territory 2 holds a chosen stronghold (15 armies).
    Layout({{1, 1}, {1, 15}, {1, 1}, {1, 1}});
    bool refused = false;
    // Territory 1 is refused because territory 4, which player 1 also holds, is not next to the
    // stronghold. Territory 4 is accepted.
    rules::IsNextToStronghold(1, &refused);
    EXPECT_TRUE(refused) << "territory 4 is not next to a stronghold";
    rules::IsNextToStronghold(4, &refused);
    EXPECT_FALSE(refused);
    // Another player's stronghold on 2 neighbours both of player 1's territories.
    Layout({{1, 1}, {2, 15}, {1, 1}, {2, 1}});
    // Both of player 1's territories border the stronghold on 2, so no territory is left that is
    // away from one, and territory 3 is accepted.
    rules::IsNextToStronghold(3, &refused);
    EXPECT_FALSE(refused) << "every territory of the player is next to one";
}

}  // namespace
