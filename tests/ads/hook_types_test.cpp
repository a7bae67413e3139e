// The ad manager's five fallback hooks each take registrations of their own
// type, and each type stands for the one load its hook runs again: a load put
// on the wrong hook does not compile.
#include <type_traits>

#include "ads/AdmobAdsManager.h"

namespace {

using M = AdmobAdsManager;

template <class Call, class Other>
constexpr bool fits_hook_of = requires(FallbackHook<Other>& hook, const Call& registration) {
  hook.add(registration);
};

template <class Call, class Other>
constexpr bool kept_apart =
    !std::is_same_v<Call, Other> && !std::is_convertible_v<Call, Other> && !fits_hook_of<Call, Other>;

// Each type fits its own hook, and no two of them are the same or fit each
// other's hook, either way round.
template <class First, class... Rest>
constexpr bool each_fits_only_its_own_hook() {
  constexpr bool first_apart =
      fits_hook_of<First, First> && ((kept_apart<First, Rest> && kept_apart<Rest, First>) && ...);
  if constexpr (sizeof...(Rest) == 0)
    return first_apart;
  else
    return first_apart && each_fits_only_its_own_hook<Rest...>();
}

static_assert(each_fits_only_its_own_hook<M::InterstitialVexa, M::RewardVideoVexa, M::SmallFirstBannerLow,
                                          M::SmallBannr2ndLowEcmp, M::MediumBannerLowECPM>());

static_assert(M::InterstitialVexa::operation == &M::LoadInterstitialAd);
static_assert(M::RewardVideoVexa::operation == &M::LoadRewardedVideo);
static_assert(M::SmallFirstBannerLow::operation == &M::Load_SmallBanner1);
static_assert(M::SmallBannr2ndLowEcmp::operation == &M::Load_SmallBanner2);
static_assert(M::MediumBannerLowECPM::operation == &M::LoadMediumBanner);

}  // namespace
