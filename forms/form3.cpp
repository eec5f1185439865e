/*
 * Works out the high-score window's labels while the program is compiled. Each row's names and
 * rank text are first put together in kRowTexts; makeRow then points string views into them and
 * adds the positions, and makeLabels lines up the title and the rows in one array. The single-row
 * and whole-table functions both rest on makeRow, so they agree.
 */
#include "form3.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "high_score_texts.h"

namespace kevora {

namespace {
constexpr int kSize = 57;  // 14.25 points
constexpr int kFirstRowTop = 40;
constexpr int kRowHeight = 25;

constexpr FormLabel kTitle{"Label1", kHighscoreTitle, {88, 0, 97, 33}, kRed, kSize, true, Alignment::Centred};

// A short text put together when the game is compiled.
class ShortText {
public:
    constexpr ShortText& operator<<(std::string_view part)
    {
        for (char each : part)
            chars[size++] = each;
        return *this;
    }
    constexpr ShortText& operator<<(int number)
    {
        // The higher digits go first by recursion: 12 writes 1, then 2, while 0 still writes one
        // digit. The number must not be negative.
        if (number >= 10)
            *this << number / 10;
        chars[size++] = char('0' + number % 10);
        return *this;
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }

private:
    // The longest text, "Label2_" with three digits, takes 10 of these. No terminator is kept, so
    // the length comes from size alone.
    std::array<char, 16> chars{};
    std::size_t size = 0;
};

// The names of a row's labels and its rank's text.
struct RowTexts {
    ShortText rankName;
    ShortText rankText;
    ShortText name;
    ShortText score;
};

static_assert(Form3::kRows < 1000, "a row's names have room for three digits");

constexpr std::array<RowTexts, Form3::kRows> makeRowTexts()
{
    std::array<RowTexts, Form3::kRows> texts{};
    for (int index = 0; index < Form3::kRows; ++index) {
        RowTexts& row = texts[std::size_t(index)];
        row.rankName << "Label2_" << index;
        row.rankText << index + 1 << ".";
        row.name << "nme" << index + 1;
        row.score << "num" << index + 1;
    }
    return texts;
}

// Needs static storage: the labels keep views into these characters, and a table local to makeRow
// would leave them dangling.
constexpr std::array<RowTexts, Form3::kRows> kRowTexts = makeRowTexts();

constexpr Form3::Row makeRow(int index)
{
    const RowTexts& texts = kRowTexts[std::size_t(index)];
    // Index 3 gives 40 + 3 * 32 = 136. The cast is needed because the braces below reject
    // narrowing from int.
    const auto top = std::int16_t(kFirstRowTop + index * Form3::kRowPitch);
    return {
        {texts.rankName.view(), texts.rankText.view(), {8, top, 17, kRowHeight}, std::nullopt, kSize, false,
         Alignment::Left},
        {texts.name.view(), "", {32, top, 113, kRowHeight}, std::nullopt, kSize, false, Alignment::Left},
        {texts.score.view(), "", {160, top, 105, kRowHeight}, std::nullopt, kSize, false, Alignment::Centred},
    };
}

constexpr std::array<FormLabel, 1 + 3 * Form3::kRows> makeLabels()
{
    std::array<FormLabel, 1 + 3 * Form3::kRows> labels{};
    labels[0] = kTitle;
    for (int index = 0; index < Form3::kRows; ++index) {
        const Form3::Row row = makeRow(index);
        // Slot 0 is the title's, so row 0 takes slots 1 to 3 and row 1 takes 4 to 6.
        labels[std::size_t(1 + 3 * index)] = row.rank;
        labels[std::size_t(2 + 3 * index)] = row.name;
        labels[std::size_t(3 + 3 * index)] = row.score;
    }
    return labels;
}

constexpr std::array<FormLabel, 1 + 3 * Form3::kRows> kLabels = makeLabels();
}  // namespace

WindowLayout Form3::window()
{
    return {"Form3", kHighscoreTitle, {237, 209, 270, 186}, Border::Sizable, {true, false, false}, true,
            FormIcon::ExclamationMark};
}

FormLabel Form3::title()
{
    return kTitle;
}

Form3::Row Form3::row(int index)
{
    return makeRow(index);
}

std::span<const FormLabel> Form3::labels()
{
    return kLabels;
}

}  // namespace kevora
