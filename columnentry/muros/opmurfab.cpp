// opmurfab.cpp - the masonry-wall options: their defaults per code and
// their stored form (see opmurfab.h).
//
// Mended faults: a stored version above the current one stops the reader
// with the read error that names the file, instead of an internal error
// after which the reader would go on in a foreign layout.  A defaults file
// that cannot be written no longer stops the program (the user's unsaved
// job would be lost): it is written through a temporary file and a rename,
// and a failure is reported with the file's name.
#define MODULO_FUENTE "opmurfab (MUROS)"
#include "opmurfab.h"

#include <string>
#include <unistd.h>

#include "plat_caja.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

#define CATALOGO_MUROSOT "/usr/VELK/BRALDEN/MUROSOT"

static void por_defecto(opcMurFab_t *o)
{
    o->modulo_elasticidad = 100000.;
    o->coef_poisson = 0.2;
    o->peso_especifico = 1.5;
    o->tension_calculo = 200.;
}

static std::string ruta_defecto(int32_t norma)
{
    char ruta[64];
    snprintf(ruta, sizeof ruta, "/usr/VELK/CONFIG/OPMURFAB.N%02d", (int)norma);
    return ruta;
}

opcMurFab_t *opmurfab_lee_defecto(int32_t norma)
{
    ASERTO((int)norma > 0);
    opcMurFab_t *o = (opcMurFab_t *)mem_calloc(1, sizeof(opcMurFab_t));
    por_defecto(o);
    if ((int)norma <= 0 || norma > 99) return o;
    FILE *f = lc_fopen_si_existe(ruta_defecto(norma).c_str(), "rt");
    if (f == NULL) return o;
    const uint16_t version = txt_lee_ushort_ln(f);
    ASERTO(version <= Version_actual_Muros);
    o->modulo_elasticidad = txt_lee_double_ln(f);
    o->coef_poisson = txt_lee_double_ln(f);
    o->peso_especifico = txt_lee_double_ln(f);
    o->tension_calculo = txt_lee_double_ln(f);
    lc_fclose(f);
    return o;
}

static void avisa_no_escrito(const std::string &ruta)
{
    const char *f = msg_texto(CATALOGO_MUROSOT, 6);   // 5, 7 and 8 are the node reading's
    char texto[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(texto, sizeof texto, f != NULL && *f != '\0' ? f : "%s", ruta.c_str());
#pragma GCC diagnostic pop
    cad_oem_a_ansi(texto, 1);
    plat_caja_mensaje(texto, NULL, PLAT_MB_OK, PLAT_MB_ERROR);
}

BOOL opmurfab_graba_defecto(int32_t norma, const opcMurFab_t *o)
{
    ASERTO((int)norma > 0);
    ASERTO_PUNTERO(o);
    if ((int)norma <= 0 || norma > 99 || o == NULL) return FALSO;
    const std::string ruta = ruta_defecto(norma);
    const std::string temporal = ruta + ".$$$";
    FILE *f = lc_fopen_sin_control(temporal.c_str(), "wb");
    if (f == NULL) {
        avisa_no_escrito(ruta);
        return FALSO;
    }
    txt_graba_ushort(Version_actual_Muros, f);
    txt_graba_comentario("version", f);
    txt_graba_double(o->modulo_elasticidad, f);
    txt_graba_comentario("Modulo de elasticidad (T/m2)", f);
    txt_graba_double(o->coef_poisson, f);
    txt_graba_comentario("Coef. de Poisson", f);
    txt_graba_double(o->peso_especifico, f);
    txt_graba_comentario("Peso especifico (T/m3)", f);
    txt_graba_double(o->tension_calculo, f);
    txt_graba_comentario("Tension de calculo en compresion (T/m2)", f);
    const bool escrito = fflush(f) == 0 && fsync(fileno(f)) == 0;
    const bool cerrado = fclose(f) == 0;
    if (!escrito || !cerrado || vdir_rename(temporal.c_str(), ruta.c_str()) != 0) {
        vdir_remove(temporal.c_str());
        avisa_no_escrito(ruta);
        return FALSO;
    }
    return CIERTO;
}

void opmurfab_libera(opcMurFab_t *opciones)
{
    ASERTO_TEXTO(opciones != NULL, "(opcMurFab) != NULL");
    if (opciones != NULL) mem_free(opciones);
}

BOOL opmurfab_comprueba(const opcMurFab_t *opciones)
{
    ASERTO_TEXTO(opciones != NULL, "(opcMurFab) != NULL");
    return opciones != NULL ? CIERTO : FALSO;
}

opcMurFab_t *opmurfab_lee(FILE *fichero, int32_t norma)
{
    opcMurFab_t *o = opmurfab_lee_defecto(norma);
    if (bin_lee_ushort(fichero) > Version_actual_Muros) {
        opmurfab_libera(o);
        vio_error_lectura(fichero);
    }
    o->modulo_elasticidad = bin_lee_double(fichero);
    o->coef_poisson = bin_lee_double(fichero);
    o->peso_especifico = bin_lee_double(fichero);
    o->tension_calculo = bin_lee_double(fichero);
    return o;
}

void opmurfab_graba(const opcMurFab_t *o, FILE *fichero)
{
    ASERTO_TEXTO(o != NULL, "(opcMurFab) != NULL");
    if (o == NULL) return;
    bin_graba_ushort(Version_actual_Muros, fichero);
    bin_graba_double(o->modulo_elasticidad, fichero);
    bin_graba_double(o->coef_poisson, fichero);
    bin_graba_double(o->peso_especifico, fichero);
    bin_graba_double(o->tension_calculo, fichero);
}
