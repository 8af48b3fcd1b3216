#pragma once
// The fixed tables behind livres.cpp. Kept apart so that the data reads as
// one list per table and the lookups stay short.

namespace data {
namespace tables {

struct Livre {
    const char* code;     // USFM book identifier
    const char* nom;      // French name, UTF-8, precomposed accents
    const char* versets;  // verse count of each chapter, separated by blanks
};

// Book b is element b - 1.
extern const Livre livres[74];

// Every designation accepted in typed text, book by book, in the order the
// lookup tries them. A row ends at its first null pointer.
constexpr int MaxDesignations = 8;
struct Designations {
    int livre;
    const char* noms[MaxDesignations];
};
extern const Designations designations[74];

// The usual French designations the table above lacks, accepted in typed
// text after it (see data::NumeroLivreSaisi).
extern const Designations designationsUsuelles[];
extern const int NombreDesignationsUsuelles;

} // namespace tables
} // namespace data
