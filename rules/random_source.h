#pragma once

namespace kevora {

// Where spawn colours come from. Every spawn reseeds from the time of day and then
// draws three numbers in [0, 1); a test or a script can put a queue in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double uniform() = 0;
};

}  // namespace kevora
