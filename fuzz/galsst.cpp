// galsst.cpp - fuzz target of the static solver's sub-structure readers
// (galend.h): the first byte chooses the file the rest of the input
// replaces (0 PARAMETR.SST, 1 ELEMENTO.SST, 2 NODFIJOS.SST, 3 COACC.SST,
// 4 ELEMENTO.DAT) in a small sound model (a column of two storeys written
// as one sub-structure, its middle interior, used once on a fixed base with
// a force on its head's floor part); the model is then read, condensed,
// solved and its files written, DSS among them.  Seeds: FZ_SEMILLAS=folder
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

#define MODULO_FUENTE "fuzz galsst"
#define NUM_FICHEROS 5

static std::string s_sanos[NUM_FICHEROS];
static const char *const s_nombres[NUM_FICHEROS] = {"usr/VELK/FRONT/PARAMETR.SST", "usr/VELK/FRONT/ELEMENTO.SST",
                                                    "usr/VELK/FRONT/NODFIJOS.SST", "usr/VELK/FRONT/COACC.SST",
                                                    "usr/VELK/FRONT/ELEMENTO.DAT"};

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

// A column between (part, node) numbers pa, na at z0 and pb, nb at z1.
static void pilar(FILE *f, int32_t pa, int32_t na, int32_t pb, int32_t nb, double z0, double z1)
{
    frpilar_t r{};
    r.tipo = 'R', r.zorg = z0, r.zext = z1, r.L_global = z1 - z0, r.E = 3e6, r.nu = 0.2;
    r.factFlex = r.factTor = r.factAxil = 1, r.def_a_cort = 'N', r.factEmpOrg = r.factEmpExt = 1, r.b = r.h = 0.3;
    vars_locel_t *v = locel_crea();
    for (auto [p, n] : {std::pair{pa, na}, std::pair{pb, nb}})
        for (int32_t g : {3 * (p - 1) + 1, 3 * (p - 1) + 2, 3 * (n - 1) + 1, 3 * (n - 1) + 2, 3 * (n - 1) + 3,
                          3 * (p - 1) + 3})
            fr_vars_anyade_gdl(v, g);
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_PILAR), d.registro = &r, d.num_puntos_esf = 2;
    elemento_pos_t p{};
    elemento_graba_registro(f, v, &d, 1, FALSO, &p);
    locel_libera(v);
}

static void modelo(void)
{
    // the sub-structure: 1, 2 the foot's part and node, 3, 4 the head's,
    // 5, 6 the middle's (interior)
    fz_escribe("usr/VELK/FRONT/ELEMENTO.SST", (const uint8_t *)"", 0);
    FILE *f = lc_fopen(ELEM_FICH_SST, "wb", MODULO_FUENTE, __LINE__);
    pilar(f, 1, 2, 5, 6, 0, 3);
    pilar(f, 5, 6, 3, 4, 3, 6);
    lc_fclose(f);
    f = lc_fopen("/usr/VELK/FRONT/NODFIJOS.SST", "wb", MODULO_FUENTE, __LINE__);
    bin_graba_long(3 * (6 - 1) + 1, f);   // the middle node's w
    lc_fclose(f);
    f = lc_fopen("/usr/VELK/FRONT/COACC.SST", "wb", MODULO_FUENTE, __LINE__);
    bin_graba_double(0.0, f);
    lc_fclose(f);
    front_t r{};
    fr_inic_param_sst(&r, 109, 1);
    r.NumVar = 18, r.NumElem = 2, r.NumHip = 1, r.NumGdlFijos = 1, r.MaxNevab = 12, r.NumVarExternas = 12;
    r.numUsos = 1, r.NumEsfuerzos = 24, r.MaxEsfuerzos = 12;
    fr_abre_param_sst(FALSO);
    fr_graba_param_sst(0, &r);
    fr_cierra_param_sst();
    // the building: the use on numbers 1 .. 4, the foot fixed, a force on 3
    fz_escribe("usr/VELK/FRONT/ELEMENTO.DAT", (const uint8_t *)"", 0);
    f = lc_fopen(ELEM_FICH_DAT, "wb", MODULO_FUENTE, __LINE__);
    vars_locel_t *v = locel_crea();
    for (int32_t n = 1; n <= 4; n++) fr_vars_anyade_nudo(v, n);
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_USO_SST;
    d.usoSST.sst = 1, d.usoSST.NumVarTotal = 18, d.usoSST.uso = 0, d.usoSST.tipo = SST_PANTALLA, d.usoSST.coef[0] = 1;
    elemento_pos_t p{};
    elemento_graba_registro(f, v, &d, 1, FALSO, &p);
    locel_libera(v);
    frparte_t pa{0, 0, 6};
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
    fr.NumSubEstructuras = 1;
    fr_graba_param(&fr, FALSO, NULL);
    fr_libera_front(&fr, NULL);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        modelo();
        for (int i = 0; i < NUM_FICHEROS; i++) s_sanos[i] = lee(s_nombres[i]);
        // FZ_SEMILLAS=folder: the sound files written there as the seeds
        static const char *const semillas[NUM_FICHEROS] = {"parametr", "elemento_sst", "nodfijos", "coacc", "elemento"};
        if (const char *carpeta = getenv("FZ_SEMILLAS"))
            for (int i = 0; i < NUM_FICHEROS; i++)
                if (FILE *f = fopen((std::string(carpeta) + "/" + semillas[i]).c_str(), "wb")) {
                    fputc(i, f);
                    fwrite(s_sanos[i].data(), 1, s_sanos[i].size(), f);
                    fclose(f);
                }
        fz_escribe("R/X.DES", (const uint8_t *)"", 0);
        listo = true;
    }
    if (tam < 1) return 0;
    const int k = datos[0] % NUM_FICHEROS;
    for (int i = 0; i < NUM_FICHEROS; i++)
        if (i == k) fz_escribe(s_nombres[i], datos + 1, tam - 1);
        else fz_escribe(s_nombres[i], (const uint8_t *)s_sanos[i].data(), s_sanos[i].size());
    fz_lee([&] {
        gal_opciones_t op{};
        op.memoria = 0.5;
        gal_solucion_t s{};
        std::string error;
        if (gal_calcula(&op, &s, &error))
            gal_graba_resultados_sst(&s, "\\R\\X.DES", "\\R\\X.EHP", "\\R\\X.EPG", "\\R\\X.DSS", &error);
        gal_libera(&s);
    });
    return 0;
}
