/*
 * Fills a caller's vector in place with one value, whole or over a range, checking the arguments
 * before writing anything.
 */
#pragma once
#include <stdexcept>
#include <vector>

namespace agekit {

class JsonHelper {
public:
    template <class T>
    static void ArrayFill(std::vector<T>* array, const T& value) {
        if (!array) throw std::invalid_argument("array");
        for (auto& e : *array) e = value;
    }
    // From start up to, not including, end.
    template <class T>
    static void ArrayFill(std::vector<T>* array, int start, int end, const T& value) {
        if (!array) throw std::invalid_argument("array");
        // An empty range is an error, not a no-op. With five elements, 1 to 3 sets elements 1 and
        // 2.
        if (start < 0 || start >= end) throw std::out_of_range("fromIndex");
        if (end > static_cast<int>(array->size())) throw std::out_of_range("toIndex");
        for (int i = start; i < end; ++i) (*array)[i] = value;
    }
};

}  // namespace agekit
