// galend.cpp - fuzz target of the static solver's readers (galend.h): the
// first byte chooses the file the rest of the input replaces (0
// NODFIJOS.PRV, 1 COACC.PRV, 2 ELEMENTO.DAT) in a small sound model (a
// cantilever column with a force on its head's floor part); the model is
// then read and solved and its files written.  Seeds: FZ_SEMILLAS=folder
// writes the sound files there with their selector byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "elemento.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "fz_gancho.h"
#include "galend.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"

#define MODULO_FUENTE "fuzz galend"

static std::string s_sanos[3];

static std::string lee(const char *ruta)
{
    std::string s;
    FILE *f = fopen((fz_unidad_c() + "/" + ruta).c_str(), "rb");
    if (f == NULL) std::abort();
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

static void modelo(void)
{
    fz_escribe("usr/VELK/FRONT/ELEMENTO.DAT", (const uint8_t *)"", 0);
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", MODULO_FUENTE, __LINE__);
    frpilar_t r{};
    r.tipo = 'R', r.zext = 3, r.L_global = 3, r.E = 3e6, r.nu = 0.2;
    r.factFlex = r.factTor = r.factAxil = 1, r.def_a_cort = 'N', r.factEmpOrg = r.factEmpExt = 1, r.b = r.h = 0.3;
    vars_locel_t *v = locel_crea();
    for (int32_t g : {1, 2, 4, 5, 6, 3, 7, 8, 10, 11, 12, 9}) fr_vars_anyade_gdl(v, g);
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_PILAR), d.registro = &r, d.num_puntos_esf = 2;
    elemento_pos_t p{};
    elemento_graba_registro(f, v, &d, 1, FALSO, &p);
    locel_libera(v);
    frparte_t pa{0, 0, 3};
    v = locel_crea();
    fr_vars_anyade_nudo(v, 3);
    fr_carga_t c{};
    c.coefPerm = 1, c.codigo = FRPARTE_FUERZA_X, c.num_valores = 2, c.valores[0] = 1;
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_PARTE), d.registro = &pa, d.num_cargas = 1, d.datosCargas = &c;
    elemento_graba_registro(f, v, &d, 1, FALSO, &p);
    locel_libera(v);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_NODFIJOS, "wb", MODULO_FUENTE, __LINE__);
    for (int32_t g = 1; g <= 6; g++) bin_graba_long(g, f);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_COACC, "wb", MODULO_FUENTE, __LINE__);
    for (int i = 0; i < 6; i++) bin_graba_double(0.0, f);
    lc_fclose(f);
    front_t fr{};
    fr.NumVar = 12, fr.NumElem = 2, fr.NumHip = 1, fr.NumGdlFijos = 6, fr.MaxNevab = 12, fr.campo_byte_1 = 8;
    fr.NumEsfuerzos = 12, fr.MaxEsfuerzos = 12;
    fr_graba_param(&fr, FALSO, NULL);
    fr_libera_front(&fr, NULL);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static const char *const nombres[3] = {"usr/VELK/FRONT/NODFIJOS.PRV", "usr/VELK/FRONT/COACC.PRV",
                                           "usr/VELK/FRONT/ELEMENTO.DAT"};
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        modelo();
        for (int i = 0; i < 3; i++) s_sanos[i] = lee(nombres[i]);
        // FZ_SEMILLAS=folder: the sound files written there as the seeds
        static const char *const semillas[3] = {"nodfijos", "coacc", "elemento"};
        if (const char *carpeta = getenv("FZ_SEMILLAS"))
            for (int i = 0; i < 3; i++)
                if (FILE *f = fopen((std::string(carpeta) + "/" + semillas[i]).c_str(), "wb")) {
                    fputc(i, f);
                    fwrite(s_sanos[i].data(), 1, s_sanos[i].size(), f);
                    fclose(f);
                }
        fz_escribe("R/X.DES", (const uint8_t *)"", 0);
        listo = true;
    }
    if (tam < 1) return 0;
    const int k = datos[0] % 3;
    for (int i = 0; i < 3; i++)
        if (i == k) fz_escribe(nombres[i], datos + 1, tam - 1);
        else fz_escribe(nombres[i], (const uint8_t *)s_sanos[i].data(), s_sanos[i].size());
    fz_lee([&] {
        gal_opciones_t op{};
        op.memoria = 0.5;
        gal_solucion_t s{};
        std::string error;
        if (gal_calcula(&op, &s, &error)) gal_graba_resultados(&s, "\\R\\X.DES", "\\R\\X.EHP", "\\R\\X.EPG", &error);
        gal_libera(&s);
    });
    return 0;
}
