// composicion_hoja.cpp - fuzz target of the sheet record of the composition
// file (cplano_lee, version 1, with its title block, table columns over one
// table, history record and drawings), its sizes checked against two real
// sizes and one false one: a damaged record is a read error with the sheet
// as it was, and a sheet read writes, reads back and writes the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comptxt.h"
#include "cplano.h"
#include "formato.h"
#include "fz_gancho.h"
#include "fz_flujo.h"
#include "tablaray.h"

namespace {

struct datos_t {
    tablarray_t *tablas;
    formarray_t *formatos, *falsos;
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
        return r;
    }();
    return d;
}

cplano_t *lee(const std::string &texto)
{
    FILE *f = fz_flujo(texto);
    if (f == NULL) return NULL;
    ctxt_t t;
    cplano_t *p = cplano_crea_vacio();
    const datos_t &d = datos();
    if (!ctxt_abre(&t, f, "LUMBRA.EDI") || !cplano_lee(p, &t, 1, d.tablas, d.formatos, d.falsos, NULL)) {
        if (p->dibujos != NULL || p->tabla != NULL || p->formato_de_plano != CPLANO_SIN_FORMATO) abort();
        cplano_destruye(&p);
    }
    ctxt_cierra(&t);
    fclose(f);
    return p;
}

std::string graba(const cplano_t *p)
{
    return fz_escrito([&](FILE *f) { return cplano_graba(p, f) != FALSO; });
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t tam)
{
    fz_inicia();
    cplano_t *p = lee(std::string((const char *)bytes, tam));
    if (p == NULL) return 0;
    const std::string escrito = graba(p);
    cplano_destruye(&p);
    cplano_t *otra = lee(escrito);
    if (otra == NULL || graba(otra) != escrito) abort();
    cplano_destruye(&otra);
    return 0;
}
