// composicion_planarray.cpp - fuzz target of the sheet array record of the
// composition file (planarray_lee, version 1: the distribution's data, the
// sheet count, the grid, the smallest size, the sheets over one table),
// with two peripherals of two real sizes and one false size: a damaged
// record is a read error with the array as it was, and an array read
// writes, reads back and writes the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comptxt.h"
#include "formato.h"
#include "fz_gancho.h"
#include "fz_flujo.h"
#include "planarray.h"
#include "tablaray.h"

namespace {

struct datos_t {
    tablarray_t *tablas;
    formarray_t *formatos, *falsos;
    superfam_perifericos_t perifericos;
    std::vector<const formarray_t *> todos_falsos;
};

const datos_t &datos()
{
    static datos_t d = [] {
        datos_t r;
        r.tablas = tablarray_crea();
        FILE *f = fz_flujo("10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\nCAB.FPL\t\nSEP.FPL\t\nCIE.FPL\t\nPIE.FPL\t\n");
        ctxt_t t;
        if (f == NULL || !ctxt_abre(&t, f, "DIBUJOS.LST") || !tablarray_anyade(r.tablas, 1, &t)) abort();
        ctxt_cierra(&t);
        fclose(f);
        r.formatos = formarray_crea_falso();
        formarray_anyade_formato(r.formatos, formato_crea("A4", 297, 210));
        formarray_anyade_formato(r.formatos, formato_crea("A3", 420, 297));
        r.falsos = formarray_crea_falso();
        formarray_anyade_formato(r.falsos, formato_crea("FALSO1", 600, 297));
        r.perifericos = {r.formatos, r.formatos};
        r.todos_falsos = {r.falsos};
        return r;
    }();
    return d;
}

planarray_t *lee(const std::string &texto)
{
    FILE *f = fz_flujo(texto);
    if (f == NULL) return NULL;
    ctxt_t t;
    planarray_t *a = planarray_crea();
    const datos_t &d = datos();
    const formarray_t *fo = NULL, *fa = NULL;
    BOOL usa_falso = FALSO;
    if (!ctxt_abre(&t, f, "LUMBRA.EDI") ||
        !planarray_lee(a, &t, 0, 1, d.perifericos, d.todos_falsos, d.tablas, &fo, &fa, &usa_falso)) {
        if (!a->planos.empty() || a->formato_minimo != -1 || a->datos->periferico != 65535) abort();
        planarray_destruye(&a);
    }
    ctxt_cierra(&t);
    fclose(f);
    return a;
}

std::string graba(planarray_t *a)
{
    const datos_t &d = datos();
    return fz_escrito([&](FILE *f) { return planarray_graba(a, f, d.formatos, d.falsos) != FALSO; });
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t tam)
{
    fz_inicia();
    planarray_t *a = lee(std::string((const char *)bytes, tam));
    if (a == NULL) return 0;
    const std::string escrito = graba(a);
    planarray_destruye(&a);
    planarray_t *otra = lee(escrito);
    if (otra == NULL || graba(otra) != escrito) abort();
    planarray_destruye(&otra);
    return 0;
}
