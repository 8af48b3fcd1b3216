#pragma once
// The table of the Bible promises (promesses_table.cpp): the reference of
// each promise, by promise number, and the themes, each a run of
// consecutive promise numbers under one title.

namespace data {
namespace tables {

constexpr int NombrePromesses = 867;
constexpr int NombreThemesPromesses = 45;

struct ThemePromesses {
    int premiere;
    int derniere;
    const char* titre;  // UTF-8, written into pages as it stands
};

extern const ThemePromesses themesPromesses[NombreThemesPromesses];
// Element n - 1 is promise n.
extern const char* const promesses[NombrePromesses];

} // namespace tables
} // namespace data
