// Speed is shown as a ratio within one run: two things are timed in turns, and their medians compared.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace kivor::test {

class Timing {
public:
    template <class Work>
    void take(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double medianMs() {
        std::sort(samples_.begin(), samples_.end());
        return samples_.at(samples_.size() / 2);
    }

private:
    std::vector<double> samples_;
};

}  // namespace kivor::test
