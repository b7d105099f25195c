#pragma once

#include <memory>

#include "economy/RoulettePrize.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct GameBalance;

namespace RemoteConfigConstants {
/// Its value names the variant: the balance is then under `GAME_BALANCE_PREFIX` and that name.
inline constexpr auto KEY_BALANCE_SUFIX = "balance_v3_sufix";
/// The variant that means the packaged balance.
inline constexpr auto DEFAULT_BALANCE_SUFIX = "local";
inline constexpr auto TEST_BALANCE = "balance_v3_test";
inline constexpr auto GAME_BALANCE_PREFIX = "balance_v3_";
inline constexpr auto LOCAL_JSON_FILENAME = "localGameBalance";
}  // namespace RemoteConfigConstants

/// Makes the active balance: the variant that the remote configuration names, completed from the packaged balance,
/// or the packaged one alone when there is no usable variant or no answer in time.
class QuarnEngineRemoteConfigRetriever : public AbstractQuarnEngineComponent {
public:
    /// Raised, with true, at the end of the frame in which fetched values came into force.
    static inline QuarnTypedSignal<bool> OnGameBalanceFetched;

    bool forceLocalConfig = false;
    /// One for each type of prize.
    List<RoulettePrize> RoulettePrizesArrays;

    /// Ends the program when the packaged balance cannot be read.
    void Initialize(QuarnEngine* engine);
    void CofigureGameBalance() const;

    void OnAfterFrame() override;

private:
    using Balance = std::shared_ptr<const GameBalance>;

    bool GetLocalGameBalance();
    void OnStatusChange(ComponentStatus newStatus) const;
    void ContinueFirebaseRemote();
    void UseActivatedValues();
    GameBalance ChooseBalance() const;
    void ConfigureRoulette(const GameBalance& balance) const;

    Balance localGameBalance;
    /// What the last activation chose, completed and bounded.
    Balance remoteBalance;
    bool announcesBalance_ = false;
};

}  // namespace vallum
