/*
 * Constant layout data for the main window, handed out by static functions that keep no state. The
 * labels lie in a compile-time table, so the span over it stays valid for the whole run. Labels
 * with an empty text only get their place here.
 */
#include "form1.h"

namespace kevora {

namespace {
// 15.75, 12.75 and 18 points.
constexpr int kLogoSize = 63;
constexpr int kScoreSize = 51;
constexpr int kMessageSize = 72;

constexpr FormLabel kLabels[] = {
    {"Label1_0", "KE", {248, 16, 33, 25}, kRed, kLogoSize, false, Alignment::Left},
    {"Label1_1", "VORA", {280, 16, 65, 25}, kGreen, kLogoSize, false, Alignment::Left},
    {"Label2", "SCORE:", {264, 112, 89, 25}, kYellow, kScoreSize, false, Alignment::Centred},
    {Form1::kScr, "", {264, 144, 89, 25}, kYellow, kScoreSize, false, Alignment::Centred},
    {Form1::kPsLabel, "", {248, 184, 105, 25}, kRed, kLogoSize, false, Alignment::Centred},
    {Form1::kViesti, "", {240, 232, 121, 33}, std::nullopt, kMessageSize, true, Alignment::Centred},
    {Form1::kViesti2, "", {240, 264, 121, 33}, std::nullopt, kMessageSize, true, Alignment::Centred},
};
}  // namespace

WindowLayout Form1::window()
{
    return {"Form1", "Kevora", {165, 123, 369, 368}, Border::FixedSingle, {true, true, false}, true, FormIcon::Game};
}

Rect Form1::screen()
{
    // With 32-pixel tiles, 225 is 7 * 32 + 1 and 353 is 11 * 32 + 1.
    return {8, 8, 225, 353};
}

std::span<const FormLabel> Form1::labels()
{
    return kLabels;
}

}  // namespace kevora
