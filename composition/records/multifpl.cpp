// multifpl.cpp - plot-file lists of the head and foot pieces of a table.
#include "multifpl.h"

#include <string>
#include <vector>

// Makes, compares, reads and writes the paired lists, with the heights as the master: their number
// sets how many names are read or written. Both pointers start NULL, and NULL later marks a half
// not yet read, so multifpl_lee takes the same record twice, heights before names. Each half is
// parsed into local vectors first.
multifpl_t *multifpl_crea(void)
{
    multifpl_t *m = new multifpl_t;
    m->NomFicherosFpl = NULL;
    m->alturas = NULL;
    return m;
}

// A half-filled record can be destroyed too, and clearing the caller's pointer makes a second call
// do nothing.
void multifpl_destruye(multifpl_t **m)
{
    if (m == NULL || *m == NULL) return;
    if ((*m)->NomFicherosFpl != NULL) arr_Destruir((*m)->NomFicherosFpl);
    if ((*m)->alturas != NULL) arr_Destruir((*m)->alturas);
    delete *m;
    *m = NULL;
}

BOOL multifpl_iguales(const multifpl_t *a, const multifpl_t *b)
{
    // An unread list counts as 0 heights, so two unread records are equal.
    uint32_t na = a->alturas != NULL ? arr_GetNumElementos(a->alturas) : 0;
    uint32_t nb = b->alturas != NULL ? arr_GetNumElementos(b->alturas) : 0;
    if (na != nb) return FALSO;
    for (uint32_t i = 0; i < na; i++)
        if (arr_GetDouble(a->alturas, i) != arr_GetDouble(b->alturas, i)) return FALSO;
    return CIERTO;
}

BOOL multifpl_lee(multifpl_t *m, ctxt_t *t, BOOL altura)
{
    if (altura) {
        if (m->alturas != NULL) return ctxt_falla(t, "alturas ya leídas");
        std::vector<std::string> v;
        if (!ctxt_lee_valores(t, &v, 1)) return FALSO;
        long long n;
        if (!ctxt_a_long(t, v[0], 0, UINT32_MAX, &n)) return FALSO;
        if (n == 0) return ctxt_falla(t, "lista de ficheros vacía");
        // v[0] is the count itself: count 3 with two heights gives 3 > 2 and fails. Values beyond
        // the count are ignored.
        if ((uint64_t)n > v.size() - 1) return ctxt_falla(t, "faltan alturas en la línea");
        // the names that follow take a line each
        if (!ctxt_quedan_lineas(t, (uint64_t)n)) return FALSO;
        std::vector<double> h;
        for (long long i = 0; i < n; i++) {
            double x;
            if (!ctxt_a_double(t, v[(size_t)i + 1], &x)) return FALSO;
            h.push_back(x);
        }
        // Created only once every height has converted, so a failure above leaves alturas NULL.
        m->alturas = arr_Crear(0, elem_DOUBLE, 0);
        for (double x : h) arr_AnyadirDouble(m->alturas, x);
        return CIERTO;
    }
    if (m->alturas == NULL || arr_GetNumElementos(m->alturas) == 0) return ctxt_falla(t, "nombres sin alturas");
    if (m->NomFicherosFpl != NULL) return ctxt_falla(t, "nombres ya leídos");
    uint32_t n = arr_GetNumElementos(m->alturas);
    if (!ctxt_quedan_lineas(t, n)) return FALSO;
    std::vector<std::string> nombres(n);
    for (uint32_t i = 0; i < n; i++)
        if (!ctxt_lee_nombre(t, &nombres[i])) return FALSO;
    m->NomFicherosFpl = arr_Crear(0, elem_CADENA, 0);
    for (auto &s : nombres) arr_AnyadirCADENA(m->NomFicherosFpl, s.c_str());
    return CIERTO;
}

void multifpl_graba(const multifpl_t *m, FILE *f, BOOL altura)
{
    uint32_t n = m->alturas != NULL ? arr_GetNumElementos(m->alturas) : 0;
    if (altura) {
        ctxt_graba_ulong(f, n);
        for (uint32_t i = 0; i < n; i++) ctxt_graba_double(f, arr_GetDouble(m->alturas, i));
        return;
    }
    for (uint32_t i = 0; i < n; i++) {
        // A missing name is written as an empty one, keeping one name line for each height, as the
        // reader expects.
        const char *s = m->NomFicherosFpl != NULL && i < arr_GetNumElementos(m->NomFicherosFpl)
                            ? arr_GetCADENA(m->NomFicherosFpl, i)
                            : NULL;
        ctxt_graba_nombre(f, s != NULL ? s : "");
    }
}
