// Which family's class makes a page: the one place that knows every family,
// above them all, so that no family and not the page itself depends on the
// others.
#pragma once

#include "page.h"

#include <memory>

namespace Capacitores {

// The family class that fits the page's data; Page::build() makes its
// controls.
std::unique_ptr<Page> createPage(const PageDef &definition, PageHost &course);

} // namespace Capacitores
