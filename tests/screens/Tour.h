// A walk through some screens that stops at each one. The target `screens` takes a picture at every stop, and the
// benchmark times a frame there.
//
//     TOUR(Shop) {
//         start();
//         tap("txt_player", "btn_shop");
//         shoot("shop");
//     }
#pragma once

#include "Game/data/config/DConfig.h"
#include "Game/data/config/DLang.h"
#include "tests/support/Harness.h"

namespace kivor::test {

class Tour : public Harness {
public:
    using Maker = std::unique_ptr<Tour> (*)();
    static std::map<std::string, Maker>& all() {
        static std::map<std::string, Maker> tours;
        return tours;
    }

    virtual void walk() = 0;

    std::function<void(const std::string& name)> shoot;
};

}  // namespace kivor::test

#define TOUR(Name)                                                                                                   \
    struct Name##Tour : Tour {                                                                                       \
        void walk() override;                                                                                        \
    };                                                                                                               \
    [[maybe_unused]] const bool is##Name##Registered =                                                               \
        Tour::all().emplace(#Name, []() -> std::unique_ptr<Tour> { return std::make_unique<Name##Tour>(); }).second; \
    void Name##Tour::walk()
