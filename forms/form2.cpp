/*
 * Fixed layout data for the About window. Its functions keep no state, and the label span refers
 * to a compile-time table that lives for the whole run.
 */
#include "form2.h"

namespace kevora {

namespace {
// 15.75 and 9.75 points.
constexpr int kLogoSize = 63;
constexpr int kVersionSize = 39;

constexpr FormLabel kLabels[] = {
    {"Label1_0", "KE", {96, 8, 33, 25}, kRed, kLogoSize, false, Alignment::Left},
    {"Label1_1", "VORA", {128, 8, 65, 25}, kGreen, kLogoSize, false, Alignment::Left},
    {"Label2", "Version 1.0", {96, 40, 105, 17}, std::nullopt, kVersionSize, false, Alignment::Left},
};
}  // namespace

WindowLayout Form2::window()
{
    return {"Form2", "About KVR", {185, 161, 296, 127}, Border::FixedDialog, {true, false, false}, false,
            FormIcon::ExclamationMark};
}

std::span<const FormLabel> Form2::labels()
{
    return kLabels;
}

Form2::Button Form2::command1()
{
    // The bottom edge is 96 + 25 = 121, inside the client height of 127.
    return {"Command1", "OK", {112, 96, 49, 25}};
}

}  // namespace kevora
