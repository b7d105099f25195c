#pragma once

#include "data/Definitions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

/// A small popup that sells one of the store's boost packs for gems.
class ItemReloadUIController : public Behaviour {
public:
    Handle<Label> priceText, titleText, boostDescriptionText;
    Handle<Image> iconImage;

    void Initialize(const StorePackDefinition& pack);
    void BuyBoosters();
    void CloseWindow();

    void OnFrame() override;

private:
    StorePackDefinition storePackDefinition;
};

}  // namespace vallum
