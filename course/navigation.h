// Every move between pages: a button of one page shows another page.
#pragma once

#include <span>

namespace Capacitores {

struct Route {
    int from;           // page number of the button
    const char *button; // its objectName
    int to;             // page it shows; closeMainPage ends the program
};

inline constexpr int closeMainPage = 0;

std::span<const Route> routes();

} // namespace Capacitores
