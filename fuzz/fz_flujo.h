// fz_flujo.h - the text readers' fuzz targets and their temporary streams:
// the input put in a stream to read, and what a writer wrote read back as
// text, for the round trips (what was read is written, read again and
// written the same).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A temporary stream holding texto, at its start; NULL when none opens.
inline FILE *fz_flujo(const std::string &texto)
{
    FILE *f = tmpfile();
    if (f == NULL) return NULL;
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    return f;
}

// What escribe(f) writes into a temporary stream, as text; a writer that
// answers false stops the target (what was read can be written).
template <typename E> std::string fz_escrito(E escribe)
{
    std::string s;
    FILE *f = tmpfile();
    if (f == NULL) return s;
    if (!escribe(f)) abort();
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}
