#pragma once
// Deterministic mutation of small seed texts for the parsers of stored files: the same seed
// number gives the same inputs on every run, so a failure can be replayed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

constexpr int kInputs = 20000;

class Mutator {
public:
    Mutator(std::vector<std::string> seeds, uint64_t seed) : seeds_(std::move(seeds)), rng_(seed) {}

    std::string Next() {
        std::string text = seeds_[Pick(seeds_.size())];
        const int edits = 1 + static_cast<int>(Pick(6));
        for (int i = 0; i < edits; ++i) Edit(text);
        return text;
    }

private:
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    void Edit(std::string& text) {
        static const std::vector<std::string> tokens = {
            "{", "}", "[", "]", "\"", "\\", ",", ":", "0", "-1", "1e999", "2147483648", "9223372036854775808",
            "-0", "0.5", "null", "true", "false", "\\u", "\\uD800", "\\u0000", std::string(1, '\0'), "\xff",
            "\xc3", "\xef\xbb\xbf", " ", "\n", "\"Key\"", "\"Value\"", "\"StringData\"", "NaN"};
        const size_t at = Pick(text.size() + 1);
        switch (Pick(8)) {
            case 0:  // flip a byte
                if (!text.empty()) text[Pick(text.size())] ^= static_cast<char>(1u << Pick(8));
                break;
            case 1:  // insert a token
                text.insert(at, tokens[Pick(tokens.size())]);
                break;
            case 2:  // drop a run
                if (!text.empty()) text.erase(Pick(text.size()), 1 + Pick(8));
                break;
            case 3: {  // repeat a run
                if (text.empty()) break;
                const size_t from = Pick(text.size());
                const std::string run = text.substr(from, 1 + Pick(16));
                text.insert(at, run);
                break;
            }
            case 4:  // cut off
                text.resize(at);
                break;
            case 5: {  // nesting around the limit, or far past it
                if (Pick(2)) break;
                const size_t depth = Pick(2) ? 120 + Pick(16) : 1000 + Pick(200);
                text.insert(at, std::string(depth, Pick(2) ? '[' : '{'));
                break;
            }
            case 6:  // a random byte
                text.insert(at, 1, static_cast<char>(Pick(256)));
                break;
            default:  // overwrite a byte with a token's first
                if (!text.empty()) text[Pick(text.size())] = tokens[Pick(tokens.size())][0];
                break;
        }
    }

    std::vector<std::string> seeds_;
    std::mt19937_64 rng_;
};

// The game's error log goes to stderr; thousands of refused inputs would bury the test's own
// output, so during the run it goes to a file (kept only when the run fails).
class QuietStderr {
public:
    explicit QuietStderr(const std::string& name) {
        path_ = (std::filesystem::temp_directory_path() / ("mf-fuzz-" + name + ".log")).string();
        std::fflush(stderr);
        saved_ = ::dup(2);
        int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 2);
            ::close(fd);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
        if (!::testing::Test::HasFailure()) std::filesystem::remove(path_);
    }

private:
    std::string path_;
    int saved_ = -1;
};

// Feeds kInputs mutants of the seeds to `parse`; any crash or sanitizer report ends the
// program, so reaching the end is the test.
inline void Run(const std::string& name, std::vector<std::string> seeds, uint64_t seed,
                const std::function<void(const std::string&)>& parse) {
    Mutator mutator(std::move(seeds), seed);
    QuietStderr quiet(name);
    for (int i = 0; i < kInputs; ++i) parse(mutator.Next());
}

}  // namespace fuzz
