// plat_cursores.cpp - names and hot spots of the suite's cursor shapes.
#include "plat_cursores.h"

#include <cctype>
#include <cstring>
#include <string>

// Recognises the suite's cursor shapes by file name and hands out cursors for them. A path is
// reduced to its last part without ".cur" and looked up in this table, whose names must stay in
// lower case because the lookup folds the path's name first.
static const struct {
    const char *nombre;
    int x, y;   // hot spot
} s_formas[] = {
    {"cruz", 15, 15},    {"mano", 10, 2},     {"lupa", 12, 12},    {"pixel", 15, 15},   {"captura", 15, 15},
    {"ajuste", 15, 15},  {"zapata1", 15, 15}, {"zapata2", 15, 15}, {"zapata3", 15, 15}, {"zapata4", 15, 15},
    {"zapata5", 15, 15}, {"zapata6", 15, 15}, {"zapata7", 15, 15}, {"zapata8", 15, 15}, {"zapata9", 15, 15},
    {"regla", 0, 31},    {"tijeras", 4, 4}};

BOOL plat_cursor_forma_suite(const char *ruta, plat_punto_t *caliente)
{
    if (ruta == nullptr) return FALSO;
    const char *b = ruta;
    for (const char *p = ruta; *p; p++)
        if (*p == '\\' || *p == '/') b = p + 1;
    std::string n;
    for (const char *p = b; *p; p++) n += static_cast<char>(tolower(static_cast<unsigned char>(*p)));
    // Five characters is the least that leaves a name before ".cur"; the check also keeps the
    // subtraction on the size from wrapping round on shorter names.
    if (n.size() < 5 || n.compare(n.size() - 4, 4, ".cur") != 0) return FALSO;
    n.resize(n.size() - 4);
    for (const auto &f : s_formas)
        if (n == f.nombre) {
            // A null caliente turns the call into a plain test of the name, which is how
            // plat_cursor_suite uses it.
            if (caliente != nullptr) *caliente = plat_punto_t{f.x, f.y};
            return CIERTO;
        }
    return FALSO;
}

plat_cursor_t plat_cursor_suite(const char *ruta)
{
    plat_cursor_t c = plat_cursor_carga_fichero(ruta);   // an installed file wins
    if (c == nullptr && plat_cursor_forma_suite(ruta, nullptr)) c = plat_cursor_registra_forma(ruta);
    return c;
}
