// Speed is shown as a ratio within one run: two things are timed in turns, and their medians compared.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace kivor::test {

class Timing {
public:
    template <class Work>
    static double of(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    template <class Work>
    void take(Work work) {
        add(of(work));
    }
    void add(double ms) { samples_.push_back(ms); }

    double medianMs() {
        std::sort(samples_.begin(), samples_.end());
        return samples_.at(samples_.size() / 2);
    }

private:
    std::vector<double> samples_;
};

}  // namespace kivor::test
