/*
 * Checks the file names soundFile() gives for the sound effects, and the order and number of the
 * effects in kSoundEffects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sound_files.h"

namespace kevora {
namespace {

TEST(SoundFiles, EachEffectHasAFileOfItsOwnBesideTheProgram)
{
    const std::string rotate = soundFile(SoundEffect::Rotate);
    const std::string lock = soundFile(SoundEffect::Lock);
    EXPECT_NE(rotate, lock);
    for (const std::string& file : {rotate, lock}) {
        // Stops the test here on a short name, since size() - 4 would wrap around below four
        // characters.
        ASSERT_GT(file.size(), 4u) << file;
        EXPECT_EQ(file.substr(file.size() - 4), ".wav") << file;
        // A bare name: each front end puts it in the program's folder its own way.
        EXPECT_EQ(file.find_first_of("/\\:"), std::string::npos) << file;
    }
}

TEST(SoundFiles, TheListOfEffectsHoldsEachEffectOnceInTheOrderOfTheirNumbers)
{
    std::int16_t number = 0;
    for (SoundEffect effect : kSoundEffects)
        EXPECT_EQ(static_cast<std::int16_t>(effect), number++);
    // The counter ends at the list's length, so the effects are exactly 0 and 1.
    EXPECT_EQ(number, 2);
}

TEST(SoundFiles, AnEffectOutsideTheRulesHasNoFileRatherThanAnotherEffectsFile)
{
    EXPECT_STREQ(soundFile(static_cast<SoundEffect>(99)), "");
}

}  // namespace
}  // namespace kevora
