/*
 * Holds the moves between pages as one constant table and hands it out as a read-only view. A row
 * is found by two keys together, the page number and the button's name, because the same name
 * leads to different places: BitBtn2 goes to page 1 from page 3, but to page 3 from page 4. Rows
 * of one page stand together, yet page numbers do not rise throughout (40 comes before 19), so a
 * binary search by page would miss rows. A target of closeMainPage, which is 0, is no page number
 * and must be handled before a page is looked up.
 */
#include "navigation.h"

#include "../pages/pages.h"

namespace Capacitores {

namespace {

// clang-format off
constexpr Route table[] = {
    // Main menu and credits
    {1, "BitBtn1", 2},
    {1, "BitBtn2", 3},
    {1, "BitBtn3", 40},
    {1, "BitBtn4", closeMainPage},
    {1, "BitBtn5", 41},
    {1, "BitBtn6", Pages::practicePage},
    {2, "BitBtn1", 1},
    // Numbered theory pages: SEGUE, RETORNA, INÍCIO
    {3, "BitBtn1", 4},
    {3, "BitBtn2", 1},
    {4, "BitBtn1", 5}, {4, "BitBtn2", 3}, {4, "BitBtn3", 1},
    {5, "BitBtn1", 6}, {5, "BitBtn2", 4}, {5, "BitBtn3", 1},
    {6, "BitBtn1", 7}, {6, "BitBtn2", 5}, {6, "BitBtn3", 1},
    {7, "BitBtn1", 8}, {7, "BitBtn2", 6}, {7, "BitBtn3", 1},
    {8, "BitBtn1", 9}, {8, "BitBtn2", 7}, {8, "BitBtn3", 1},
    {9, "BitBtn1", 10}, {9, "BitBtn2", 8}, {9, "BitBtn3", 1},
    {10, "BitBtn1", 11}, {10, "BitBtn2", 9}, {10, "BitBtn3", 1},
    {11, "BitBtn1", 12}, {11, "BitBtn2", 10}, {11, "BitBtn3", 1},
    {12, "BitBtn1", 13}, {12, "BitBtn2", 11}, {12, "BitBtn3", 1},
    // Topic menu and the component pages
    {13, "BitBtn1", 14},
    {13, "BitBtn2", 17},
    {13, "BitBtn3", 15},
    {13, "BitBtn4", 16},
    {13, "BitBtn5", 18},
    {13, "BitBtn7", 12},
    {13, "BitBtn8", 1},
    {14, "BitBtn1", 13}, {15, "BitBtn1", 13}, {16, "BitBtn1", 13}, {17, "BitBtn1", 13}, {18, "BitBtn1", 13},
    // Exercise section: instructions, questions (SEGUE, INÍCIO), result
    {40, "BitBtn1", 19},
    {19, "BitBtn1", 20}, {19, "BitBtn2", 1},
    {20, "BitBtn1", 21}, {20, "BitBtn2", 1},
    {21, "BitBtn1", 22}, {21, "BitBtn2", 1},
    {22, "BitBtn1", 23}, {22, "BitBtn2", 1},
    {23, "BitBtn1", 24}, {23, "BitBtn2", 1},
    {24, "BitBtn1", 25}, {24, "BitBtn2", 1},
    {25, "BitBtn1", 26}, {25, "BitBtn2", 1},
    {26, "BitBtn1", 27}, {26, "BitBtn2", 1},
    {27, "BitBtn1", 28}, {27, "BitBtn2", 1},
    {28, "BitBtn1", 29}, {28, "BitBtn2", 1},
    {29, "BitBtn1", 30}, {29, "BitBtn2", 1},
    {30, "BitBtn1", 31}, {30, "BitBtn2", 1},
    {31, "BitBtn1", 32}, {31, "BitBtn2", 1},
    {32, "BitBtn1", 33}, {32, "BitBtn2", 1},
    {33, "BitBtn1", 34}, {33, "BitBtn2", 1},
    {34, "BitBtn1", 35}, {34, "BitBtn2", 1},
    {35, "BitBtn1", 36}, {35, "BitBtn2", 1},
    {36, "BitBtn1", 37}, {36, "BitBtn2", 1},
    {37, "BitBtn1", 38}, {37, "BitBtn2", 1},
    {38, "BitBtn1", 39}, {38, "BitBtn2", 1},
    {39, "BitBtn1", 1},
    // Laboratory: SEGUE, RETORNA, INÍCIO
    {41, "BitBtn1", 42}, {41, "BitBtn3", 1},
    {42, "BitBtn1", 43}, {42, "BitBtn2", 41}, {42, "BitBtn3", 1},
    {43, "BitBtn2", 42}, {43, "BitBtn3", 1},
    // Practice
    {Pages::practicePage, "BitBtn2", 1},
};
// clang-format on

} // namespace

// Callers pick out a page's rows by `from`; for page 42 these lead to 43, 41 and 1. Button names
// must be compared by their text, since equal literals need not share an address.
std::span<const Route> routes()
{
    // The span takes its length from the array, so a new row needs no count changed. The table has
    // static storage, so the view stays valid after the return.
    return table;
}

} // namespace Capacitores
