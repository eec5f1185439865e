#pragma once

#include <span>

#include "form_label.h"
#include "high_score_table.h"
#include "window_layout.h"

namespace kevora {

// `Form3`, "Highscore": the red title over one row for each rank of the table,
// rank, name and score, each row 32 pixels under the one before. The name and
// score labels are empty when created; the window fills them from the table.
struct Form3 {
    struct Row {
        FormLabel rank;   // `Label2` index 0 to 3: "1." to "4."
        FormLabel name;   // `nme1` to `nme4`
        FormLabel score;  // `num1` to `num4`
    };

    static constexpr int kRows = HighScoreTable::kRanks;
    static constexpr int kRowPitch = 32;

    static WindowLayout window();
    static FormLabel title();
    // index 0 to kRows - 1, rank 1 first.
    static Row row(int index);
    // The title, then each row's three labels.
    static std::span<const FormLabel> labels();
};

}  // namespace kevora
