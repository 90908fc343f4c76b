// composicion_tablas.cpp - fuzz target of the readers of a composition's
// tables: the input's first byte picks the reader ('H': the columns of a
// sheet's table in the composition file, over two tables, a count line
// first; else even: the file TABLAS of a composition directory; odd: tables
// of a composition list read into an array that holds one already), the
// rest is the file it reads.  Columns read are written, read back and
// written the same.  Every
// reader answers a damaged file with a read error and leaves the array as
// it was; what it accepts is freed here.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "comptxt.h"
#include "fz_gancho.h"
#include "fz_flujo.h"
#include "tablapl2.h"
#include "tablaray.h"

namespace {

std::string graba(const array_t *columnas)
{
    return fz_escrito([&](FILE *f) {
        tablas_graba(columnas, f);
        return true;
    });
}

// Reads a count line and that many columns; the columns or NULL.
array_t *lee_columnas(const std::string &texto, const tablarray_t *tablas, bool *leidas)
{
    *leidas = false;
    FILE *f = fz_flujo(texto);
    if (f == NULL) return NULL;
    ctxt_t t;
    array_t *columnas = NULL;
    uint32_t n = 0;
    if (ctxt_abre(&t, f, "LUMBRA.EDI") && ctxt_lee_ulong(&t, &n) && n <= 64)
        *leidas = tablas_lee(&columnas, n, &t, tablas);
    ctxt_cierra(&t);
    fclose(f);
    return columnas;
}

void columnas_de_hoja(const std::string &texto)
{
    static tablarray_t *tablas = [] {
        tablarray_t *a = tablarray_crea();
        FILE *f = fz_flujo("5\t2\t1\t0.5\t0.5\t0.2\t1\t0.25\t0.4\t\nA0\t\nA1\t\nAS\t\nAC\t\nAP\t\n"
                        "3\t1\t1\t0.5\t0.2\t1\t0.3\t0.4\t\nB0\t\nBS\t\nBC\t\nBP\t\n");
        ctxt_t t;
        if (f == NULL || !ctxt_abre(&t, f, "DIBUJOS.LST") || !tablarray_anyade(a, 2, &t)) abort();
        ctxt_cierra(&t);
        fclose(f);
        return a;
    }();
    bool ok;
    array_t *columnas = lee_columnas(texto, tablas, &ok);
    if (ok) {
        const std::string escrito = graba(columnas);
        bool otra_vez;
        array_t *otras = lee_columnas(escrito, tablas, &otra_vez);
        if (!otra_vez || graba(otras) != escrito) abort();
        tablas_libera(&otras);
    }
    tablas_libera(&columnas);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    fz_inicia();
    if (datos[0] == 'H') {
        columnas_de_hoja(std::string((const char *)datos + 1, tam - 1));
        return 0;
    }
    if (datos[0] % 2 == 0) {
        if (!fz_escribe("COMPOSIC/TABLAS", datos + 1, tam - 1)) return 0;
        const std::string dir = fz_unidad_c() + "/COMPOSIC";
        tablarray_t *a = tablarray_crea();
        std::string error;
        tablarray_lee(a, dir.c_str(), &error);
        tablarray_libera(&a);
        return 0;
    }
    FILE *f = tmpfile();
    if (f == NULL) return 0;
    fwrite(datos + 1, 1, tam - 1, f);
    rewind(f);
    ctxt_t t;
    if (ctxt_abre(&t, f, "DIBUJOS.LST")) {
        tablarray_t *a = tablarray_crea();
        uint32_t n = 0;
        if (ctxt_lee_ulong(&t, &n) && n <= 64) tablarray_anyade(a, n, &t);
        tablarray_libera(&a);
    }
    ctxt_cierra(&t);
    fclose(f);
    return 0;
}
