// composicion_edi.cpp - fuzz target of the composition file LUMBRA.EDI
// (superpla_lee: the marker and version or the older form, the counter, the
// sheet arrays over two peripherals of A4/A3 and one false-size array, the
// tables of TABLAS beside it when the file counts any): a damaged file is a
// read error that leaves the record empty, and a composition read writes,
// reads back and writes the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "comptxt.h"
#include "formato.h"
#include "fz_flujo.h"
#include "fz_gancho.h"
#include "superpla.h"
#include "tablaray.h"

namespace {

struct datos_t {
    std::string dir;   // the composition directory: TABLAS with one table
    formarray_t *formatos;
    superfam_perifericos_t perifericos;
    array_t *falsos = NULL;
};

datos_t &datos()
{
    static datos_t d = [] {
        datos_t r;
        r.dir = (std::filesystem::temp_directory_path() / ("composicion_edi." + std::to_string(getpid()))).string();
        std::filesystem::create_directories(r.dir);
        static std::string carpeta = r.dir;
        atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(carpeta, ec);
        });
        tablarray_t *t = tablarray_crea();
        FILE *f = fz_flujo("10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\nCAB.FPL\t\nSEP.FPL\t\nCIE.FPL\t\nPIE.FPL\t\n");
        ctxt_t c;
        if (f == NULL || !ctxt_abre(&c, f, "DIBUJOS.LST") || !tablarray_anyade(t, 1, &c)) abort();
        ctxt_cierra(&c);
        fclose(f);
        if (!tablarray_graba(t, r.dir.c_str())) abort();
        tablarray_libera(&t);
        r.formatos = formarray_crea_falso();
        formarray_anyade_formato(r.formatos, formato_crea("A4", 297, 210));
        formarray_anyade_formato(r.formatos, formato_crea("A3", 420, 297));
        r.perifericos = {r.formatos, r.formatos};
        superfor_crea_falsos(&r.falsos, 2);
        formarray_anyade_formato((formarray_t *)arr_GetPuntero(r.falsos, 0), formato_crea("FALSO1", 600, 297));
        return r;
    }();
    return d;
}

superpla_entorno_t entorno(tablarray_t *tablas)
{
    datos_t &d = datos();
    return {&d.perifericos, &d.falsos, tablas, d.dir.c_str(), NULL, NULL, NULL};
}

// The composition of texto, or NULL (the record found empty) when refused.
SuperPlano *lee(const std::string &texto, tablarray_t **tablas)
{
    FILE *f = fz_flujo(texto);
    if (f == NULL) return NULL;
    SuperPlano *s = superpla_crea();
    std::string error;
    if (!superpla_lee(s, f, tablas, entorno(NULL), NULL, &error)) {
        if (!s->planoarrays.empty() || s->cont_de_planos != 0 || error.find("LUMBRA.EDI") == std::string::npos)
            abort();
        superpla_destruye(&s);
    }
    fclose(f);
    return s;
}

std::string graba(SuperPlano *s, tablarray_t *tablas)
{
    const datos_t &d = datos();
    if (!superpla_graba(s, entorno(tablas))) return "";
    FILE *f = fopen((d.dir + "/LUMBRA.EDI").c_str(), "rb");
    if (f == NULL) abort();
    std::string t;
    int c;
    while ((c = fgetc(f)) != EOF) t += (char)c;
    fclose(f);
    return t;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t tam)
{
    fz_inicia();
    tablarray_t *tablas = NULL;
    SuperPlano *s = lee(std::string((const char *)bytes, tam), &tablas);
    if (s == NULL) {
        tablarray_libera(&tablas);
        return 0;
    }
    const std::string escrito = graba(s, tablas);
    superpla_destruye(&s);
    tablarray_libera(&tablas);
    if (escrito.empty()) return 0;   // a composition of empty sheets only writes nothing
    tablarray_t *otras = NULL;
    SuperPlano *otra = lee(escrito, &otras);
    if (otra == NULL || graba(otra, otras) != escrito) abort();
    superpla_destruye(&otra);
    tablarray_libera(&otras);
    return 0;
}
