#pragma once
// The fixed rows behind catalogues.cpp: one table per catalog, row n at
// index n - 1. Numbers never change meaning: window records and links keep
// modules by number or abbreviation.

namespace data {
namespace tables {

// The sets of books a version can hold.
enum class Livres {
    Tout,          // 1-74
    AT,            // 1-39
    NT,            // 48-74
    ATNT,          // 1-39, 48-74
    Evangiles,     // 48-51
    Septante,      // 1-47
    PsaumesNT,     // 19, 48-74
    SansLettre,    // 1-46, 48-74
};

struct Module {
    const char* nom;          // display name, UTF-8
    const char* abreviation;  // container file name without ".xml"
    Livres livres = Livres::Tout;   // versions only
    const char* nomPage = nullptr;  // page form when it differs from `nom`
};

extern const Module versions[83];
extern const Module commentaires[29];
extern const Module dictionnaires[18];

} // namespace tables
} // namespace data
