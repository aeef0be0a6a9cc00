// The pages of the course, one module each, in catalogue order.
#pragma once

#include "pagedef.h"

namespace Capacitores::Pages {

extern const PageDef form1;
extern const PageDef form2;
extern const PageDef form3;
extern const PageDef form4;
extern const PageDef form5;
extern const PageDef form6;
extern const PageDef form7;
extern const PageDef form8;
extern const PageDef form9;
extern const PageDef form10;
extern const PageDef form11;
extern const PageDef form12;
extern const PageDef form13;
extern const PageDef form14;
extern const PageDef form15;
extern const PageDef form16;
extern const PageDef form17;
extern const PageDef form18;
extern const PageDef form19;
extern const PageDef form20;
extern const PageDef form21;
extern const PageDef form22;
extern const PageDef form23;
extern const PageDef form24;
extern const PageDef form25;
extern const PageDef form26;
extern const PageDef form27;
extern const PageDef form28;
extern const PageDef form29;
extern const PageDef form30;
extern const PageDef form31;
extern const PageDef form32;
extern const PageDef form33;
extern const PageDef form34;
extern const PageDef form35;
extern const PageDef form36;
extern const PageDef form37;
extern const PageDef form38;
extern const PageDef form39;
extern const PageDef form40;
// The laboratory.
extern const PageDef form41;
extern const PageDef form42;
extern const PageDef form43;
// Practice: calculation questions without end, after the pages above.
extern const PageDef form44;

// The practice page's place in the catalogue: every reference to it goes
// through this number.
inline constexpr int practicePage = 44;

} // namespace Capacitores::Pages
