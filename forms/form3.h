#pragma once

#include <vector>

#include "high_score_table.h"
#include "label_layout.h"
#include "window_layout.h"

namespace kevora {

// `Form3`, "Highscore": the red title over one row for each rank of the table,
// rank, name and score, each row 32 pixels under the one before. The name and
// score labels are empty when created; the window fills them from the table.
struct Form3 {
    struct Row {
        LabelLayout rank;   // `Label2` index 0 to 3: "1." to "4."
        LabelLayout name;   // `nme1` to `nme4`
        LabelLayout score;  // `num1` to `num4`
    };

    static constexpr int kRows = HighScoreTable::kRanks;
    static constexpr int kRowPitch = 32;

    static WindowLayout window();
    static LabelLayout title();
    // index 0 to kRows - 1, rank 1 first.
    static Row row(int index);
    // The title, then each row's three labels.
    static std::vector<LabelLayout> labels();
};

}  // namespace kevora
