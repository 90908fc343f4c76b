// tabcomp_falso.cpp - the comparisons of the job's tables against the
// installed ones, recorded for the tests: each call appends a line naming
// the comparison, its table slot, its arguments and its title; a table slot
// marked with prueba_tabcomp_cambia is "replaced" (the call sets cambios).
#include "falsos.h"

#include <cstdio>

#include "tablas.h"

// Records each table comparison as one line of text instead of comparing anything. The tabcomp_
// functions pack their numbers with args and pass everything to anota, which appends the line here
// and raises the caller's flag if the slot is the marked one. Lines pile up across calls, so a
// test that needs a fresh record must clear the vector itself.
std::vector<std::string> prueba_tabcomp_llamadas;
// Holds the address of the table slot, the tabla_armado_t ** the caller passes, not the table it
// points to.
const void *prueba_tabcomp_cambia = nullptr;

// cambios is only ever raised, never cleared: the caller must initialise it, and one flag shared
// by several calls stays set once any of them matches.
static void anota(const char *que, tabla_armado_t **tabla, const void *d1, const void *d2, const std::string &resto,
                  const char *titulo, BOOL *cambios)
{
    char buf[256];
    // Lines are cut at 255 characters, so a long title can lose its end and the closing bracket.
    snprintf(buf, sizeof buf, "%s %p %p %p %s [%s]", que, (void *)tabla, d1, d2, resto.c_str(),
             titulo != nullptr ? titulo : "-");
    prueba_tabcomp_llamadas.push_back(buf);
    if (tabla == prueba_tabcomp_cambia) *cambios = CIERTO;
}

// Joins the numbers with commas and no spaces: {4, 1, 0} gives "4,1,0".
static std::string args(std::initializer_list<int> v)
{
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

void tabcomp_pilares(int32_t n, tabla_armado_t **t, const serie_diametros_t *b, const serie_diametros_t *e,
                     const char *ti, BOOL *c)
{
    anota("pilares", t, b, e, args({n}), ti, c);
}
// tipo goes through args as an int, so the line shows its character code: 'A' appears as 65 in
// ASCII.
void tabcomp_pantalla(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, char tipo, uint16_t a, const char *ti,
                      BOOL *c)
{
    anota("pantalla", t, d, nullptr, args({n, tipo, a}), ti, c);
}
void tabcomp_losas(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, char tipo, const char *ti, int l, BOOL *c)
{
    anota("losas", t, d, nullptr, args({n, tipo, l}), ti, c);
}
void tabcomp_reti(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, char tipo, int f, const char *ti, BOOL *c)
{
    anota("reti", t, d, nullptr, args({n, tipo, f}), ti, c);
}
void tabcomp_unisup(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, char tipo, int f, const char *ti, BOOL *c)
{
    anota("unisup", t, d, nullptr, args({n, tipo, f}), ti, c);
}
void tabcomp_abacos(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, char tipo, const char *ti, BOOL *c)
{
    anota("abacos", t, d, nullptr, args({n, tipo}), ti, c);
}
void tabcomp_punzonamiento(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, const char *ti, int l, BOOL *c)
{
    anota("punz", t, d, nullptr, args({n, l}), ti, c);
}
// Both series are recorded here, and cim follows p although the title stands between them in the
// parameters: n 4, p 1, cim 0 and title X end the line with "4,1,0 [X]".
void tabcomp_montaje(int32_t n, tabla_armado_t **t, const serie_diametros_t *m, const serie_diametros_t *e, BOOL p,
                     const char *ti, BOOL cim, BOOL *c)
{
    anota("montaje", t, m, e, args({n, p, cim}), ti, c);
}
void tabcomp_vigas_pos(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, const char *ti, BOOL cim, BOOL *c)
{
    anota("pos", t, d, nullptr, args({n, cim}), ti, c);
}
void tabcomp_vigas_neg(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, int f1, int f2, const char *ti,
                       BOOL cim, BOOL *c)
{
    anota("neg", t, d, nullptr, args({n, f1, f2, cim}), ti, c);
}
void tabcomp_estribos_vigas(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, const char *ti, BOOL cim,
                            BOOL *c)
{
    anota("estribos", t, d, nullptr, args({n, cim}), ti, c);
}
// Same layout as "pos" and "estribos"; only the leading word tells these lines apart when the
// arguments agree.
void tabcomp_piel(int32_t n, tabla_armado_t **t, const serie_diametros_t *d, const char *ti, BOOL cim, BOOL *c)
{
    anota("piel", t, d, nullptr, args({n, cim}), ti, c);
}
