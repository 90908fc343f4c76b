// opciones.cpp - fuzz target of the calculation option files of code 1
// (opccalc.h, opcpanyo.h): the input's first byte picks the column, beam or
// panel options, the rest is the text file.  FZ_SEMILLA=FOLDER writes the
// three files as the program writes them from the defaults into FOLDER
// (seeds) and ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_gancho.h"
#include "opccalc.h"
#include "opcpanyo.h"
#include "velkstr.h"

// The Linux path under drive C of a suite path.
static std::string en_c(char *ruta)
{
    std::string r = ruta != NULL ? ruta : "";
    if (ruta != NULL) cad_libera(ruta);
    for (char &c : r)
        if (c == '\\') c = '/';
    while (!r.empty() && r[0] == '/') r.erase(0, 1);
    return r;
}

static void semillas(const char *carpeta)
{
    fz_inicia();
    const std::string rutas[3] = {en_c(opccalc_nombre_opcpil(1)), en_c(opccalc_nombre_opcvigas(1)),
                                  en_c(opcpanyo_nombre_fichero(1))};
    if (!fz_lee([] {
            opcPil_t *p = opccalc_opcpil_defecto(1);
            opccalc_graba_opcpil(1, p);
            opccalc_libera_opcpil(p);
            opcVigas_t *v = opccalc_opcvigas_defecto(1);
            opccalc_graba_opcvigas(1, v);
            opccalc_libera_opcvigas(v);
            opcPanyos_t *o = opcpanyo_defecto(1);
            opcpanyo_graba(1, o);
            opcpanyo_libera(o);
        }))
        std::exit(1);
    for (int k = 0; k < 3; k++) {
        FILE *e = std::fopen((fz_unidad_c() + "/" + rutas[k]).c_str(), "rb");
        FILE *s = std::fopen((std::string(carpeta) + "/opciones" + std::to_string(k)).c_str(), "wb");
        if (e == NULL || s == NULL) std::exit(1);
        std::fputc(k, s);
        for (int c; (c = std::fgetc(e)) != EOF;) std::fputc(c, s);
        std::fclose(e);
        std::fclose(s);
    }
    std::exit(0);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (const char *s = std::getenv("FZ_SEMILLA")) semillas(s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static std::string rutas[3];
    if (rutas[0].empty()) {
        fz_inicia();
        rutas[0] = en_c(opccalc_nombre_opcpil(1));
        rutas[1] = en_c(opccalc_nombre_opcvigas(1));
        rutas[2] = en_c(opcpanyo_nombre_fichero(1));
    }
    if (tam < 1) return 0;
    const int k = datos[0] % 3;
    if (!fz_escribe(rutas[k].c_str(), datos + 1, tam - 1)) return 0;
    fz_lee([k] {
        if (k == 0) {
            opcPil_t *p = opccalc_lee_opcpil(1);
            if (p != NULL) opccalc_libera_opcpil(p);
        } else if (k == 1) {
            opcPanyos_t *o = NULL;
            opcVigas_t *v = opccalc_lee_opcvigas(1, &o);
            if (v != NULL) opccalc_libera_opcvigas(v);
            if (o != NULL) opcpanyo_libera(o);
        } else {
            opcPanyos_t *o = opcpanyo_lee(1);
            if (o != NULL) opcpanyo_libera(o);
        }
    });
    return 0;
}
