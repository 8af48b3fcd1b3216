#pragma once
// HTML's named character references (scripts/generer-references.py writes
// the table from the web standard's list).

namespace balisage {

struct NomCaractere {
    const char* nom;        // without its ';'
    char32_t codes[2];      // the second 0 but for the few names of two
    bool sansPointVirgule;  // also read without its ';' ("&eacute")
};

// In byte order of their names.
extern const NomCaractere nomsCaracteres[];
extern const int nombreNomsCaracteres;

} // namespace balisage
