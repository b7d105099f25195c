/*
 * Turns the text fields of the store records into typed values when they are first needed and
 * keeps them in mutable members, so const records pay for parsing once. Price queries pass through
 * `GetDiscount`, which has the dates parsed before it compares them with the server's time.
 */
#include "data/Definitions.h"

#include "data/EnumNames.h"
#include "engine/core/Log.h"

namespace vallum {

ItemType StoreItemDefinition::itemType() const {
    if (!parsedType) {
        const auto type = ParseEnum<ItemType>(item);
        if (!type) Log::Error("The balance's \"item\" names an unknown kind, \"{}\", and is skipped", item);
        // Storing NONE for an unknown name also keeps the error from being logged again on each
        // call.
        parsedType = type.value_or(ItemType::NONE);
    }
    return *parsedType;
}

bool StorePackDefinition::GetDiscount(DateTime serverTime, int& discountPrice) const {
    if (!datesParsed) ParseDates();
    discountPrice = price;
    for (const DiscountItemDefinition& discount : discounts) {
        if (serverTime >= discount.discountStartDateTime && serverTime <= discount.discountEndDateTime) {
            discountPrice = discount.price;
            return true;
        }
    }
    return false;
}

bool StorePackDefinition::GetDiscount(DateTime serverTime) const {
    int discountPrice = 0;
    return GetDiscount(serverTime, discountPrice);
}

int StorePackDefinition::GetPrice(DateTime serverTime) const {
    int finalPrice = price;
    // An IAP pack keeps its listed price here even while `GetDiscount` reports a discount.
    if (moneyType != MoneyType::IAP) GetDiscount(serverTime, finalPrice);
    return finalPrice;
}

void StorePackDefinition::ParseDates() const {
    constexpr const char* kPattern = "yyyy/M/dd HH:mm:ss";
    for (const DiscountItemDefinition& discount : discounts) {
        const auto start = DateTime::ParseExact(discount.discountStart, kPattern);
        const auto end = DateTime::ParseExact(discount.discountEnd, kPattern);
        if (!start || !end) {
            Log::Error("The \"discounts\" of the pack \"{}\" have an unreadable date (\"{}\" to \"{}\"); it is skipped",
                       name, discount.discountStart, discount.discountEnd);
        }
        // One unreadable date is enough to move the start to the latest moment, which closes the
        // window even when the end was read.
        discount.discountStartDateTime = start && end ? *start : DateTime::Max();
        discount.discountEndDateTime = end.value_or(DateTime::Min());
    }
    datesParsed = true;
}

}  // namespace vallum
