#pragma once

#include "engine/core/List.h"

namespace vallum {

/// Deriving from this keeps a list of all objects of the class `T`, in no particular order.
template <class T>
class Census {
public:
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    /// Calls `visit` for each one that is enabled on an active object.
    template <class Visitor>
    static void ForEachRunning(Visitor&& visit) {
        for (int i = 0; i < Members().Count(); ++i) {
            T& member = static_cast<T&>(*Members()[i]);
            if (member.Running()) visit(member);
        }
    }

protected:
    Census() : place_(Members().Count()) { Members().push_back(this); }
    ~Census() {
        Members().back()->place_ = place_;
        Members()[place_] = Members().back();
        Members().pop_back();
    }

private:
    static List<Census*>& Members() {
        // Never destroyed: objects may outlive any other static.
        static union Keeper {
            List<Census*> list{};
            ~Keeper() {}
        } keeper{};
        return keeper.list;
    }

    int place_;
};

}  // namespace vallum
