#pragma once

/// The ids of the local notifications.
namespace vallum::NotificationConstants {

inline constexpr int BANK_NOTIFICATION_ID = 3;
inline constexpr int ROULETTE_NOTIFICATION_ID = 4;
inline constexpr int SORCERERTOWER_NOTIFICATION_ID = 5;

}  // namespace vallum::NotificationConstants
