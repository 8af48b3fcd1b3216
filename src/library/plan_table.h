#pragma once
// The table of the one-year reading plan, one row per plan day. The rows
// are written by scripts/generer-plan.py from the rules of the four
// columns (plan_table.cpp).

namespace data {
namespace tables {

constexpr int JoursPlan = 365;

struct LignePlan {
    const char* ancienTestament;
    const char* psaume;
    const char* proverbes;
    const char* nouveauTestament;
};

extern const LignePlan planUnAn[JoursPlan];

} // namespace tables
} // namespace data
