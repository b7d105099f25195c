#pragma once

namespace vallum {

class Navigator;

/// A sensible player between the waves. Of all that is on sale for gold, for experience points and for gems, it buys
/// what costs least for what it is worth, and saves up when it cannot afford that.
namespace Steward {

/// Begins and ends on the home screen. Returns how many things it bought.
int Shop(Navigator& navigator);
/// Whether the gold in hand pays for any upgrade at all.
bool CanAffordAnything();

}  // namespace Steward
}  // namespace vallum
