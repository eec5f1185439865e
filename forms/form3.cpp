#include "form3.h"

#include <string>

#include "high_score_texts.h"

namespace kevora {

namespace {
constexpr int kSize = 57;  // 14.25 points
constexpr int kFirstRowTop = 40;
constexpr int kRowHeight = 25;
}  // namespace

WindowLayout Form3::window()
{
    return {"Form3", kHighscoreTitle, {237, 209, 270, 186}, Border::Sizable, {true, false, false}, true,
            FormIcon::ExclamationMark};
}

FormLabel Form3::title()
{
    return {"Label1", kHighscoreTitle, {88, 0, 97, 33}, kRed, kSize, true, Alignment::Centred};
}

Form3::Row Form3::row(int index)
{
    const auto top = std::int16_t(kFirstRowTop + index * kRowPitch);
    const std::string rank = std::to_string(index + 1);
    return {
        {"Label2_" + std::to_string(index), rank + ".", {8, top, 17, kRowHeight}, std::nullopt, kSize, false,
         Alignment::Left},
        {"nme" + rank, "", {32, top, 113, kRowHeight}, std::nullopt, kSize, false, Alignment::Left},
        {"num" + rank, "", {160, top, 105, kRowHeight}, std::nullopt, kSize, false, Alignment::Centred},
    };
}

std::vector<FormLabel> Form3::labels()
{
    std::vector<FormLabel> all{title()};
    for (int index = 0; index < kRows; ++index) {
        Row each = row(index);
        all.push_back(std::move(each.rank));
        all.push_back(std::move(each.name));
        all.push_back(std::move(each.score));
    }
    return all;
}

}  // namespace kevora
