/*
 * Runs the shared store tests against StandardHighScoreFile on real files.
 */
#include "standard_high_score_file.h"

#include "store_contract.h"

namespace store_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Standard, StoreContract, kevora::StandardHighScoreFile);
}
