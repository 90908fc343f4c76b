// opcpanyo.cpp - slab panel options of a design code.
#define MODULO_FUENTE "opcpanyo (ENTPIL2)"

#include "opcpanyo.h"

#include "defmath.h"
#include "errvig.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Builds, reads, writes and frees the slab panel record of a design code. The same serialising
// functions serve both directions: grabar chooses between writing and reading, binario the form,
// so the order of their calls is the file format itself. Reading lays the file over a complete set
// of defaults. Writing sends the record through those functions into a temporary file, which then
// replaces the old one. The version row comes first because it decides whether some later rows are
// read or filled in from earlier ones.
static void forjados_defecto(coefs_armados_forjados_t *c, int norma)
{
    c->coef_Canto_de_TramoExterior = 2.0;
    c->coef_LongitudExtremo_de_TramoExterior = norma == 5 ? 0.15 : 0.1;
    // These figures must satisfy the assertions at the end of opcpanyo_serializa_forjados_usuales,
    // or a fresh default record would trip them when saved. Of vuelo, only the middle value is
    // free.
    const double ext[3] = {0.3, 0.2, 0.2}, inte[3] = {0.25, 0.15, 0.15}, vuelo[3] = {1.0, 0.6, 0.0};
    for (int i = 0; i < 3; i++) {
        c->coef_LongitudInterior_de_TramoExterior[i] = ext[i];
        c->coef_Longitud_de_TramoInterior[i] = inte[i];
        c->coef_LongitudTramoVuelo[i] = vuelo[i];
    }
    c->longitud_TramoInterior_SeparacionExtremos = 0.2;
}

// Code 5 has its own figures; any other number, even an unknown one, takes the common values
// without an error.
opcPanyos_t *opcpanyo_defecto(int norma)
{
    opcPanyos_t *o = (opcPanyos_t *)mem_calloc(1, sizeof(opcPanyos_t));
    // In stored order: code 5 gives 0.04, 0.003, 0.08, 0.006, 0.25 and the others 0.04, 0.004,
    // 0.08, 0.004, 0.25.
    const double c[5] = {0.04, norma == 5 ? 0.003 : 0.004, 0.08, norma == 5 ? 0.006 : 0.004, 0.25};
    for (int i = 0; i < 5; i++)
        o->cuantias_minimas_negativos_forjado[i] = c[i];
    o->cuantias_minimas_negativos_forjado_alveoplacas = 0.25;
    forjados_defecto(&o->coefs_armados_en_forjados_usuales[0], norma);
    forjados_defecto(&o->coefs_armados_en_forjados_usuales[1], norma);
    momentos_minimos_t *m = &o->momentos_minimos_obra;
    mominpa_inicializa(m);
    if (norma == 5) {
        mominpa_de_valores(m, 32, 18);
    } else {
        m->comprobacion = MMIN_COMPROBAR_CON_VALORES;
        // The record owns this array. Its length, the list of positivo and the loop bound must
        // change together.
        m->tramos_mom_min = (tramo_mom_min_t *)mem_calloc(4, sizeof(tramo_mom_min_t));
        const uint16_t positivo[4] = {0, 12, 16, 0};
        for (int i = 0; i < 4; i++) {
            m->tramos_mom_min[i].aplicar = 1;
            m->tramos_mom_min[i].positivo = positivo[i];
        }
    }
    return o;
}

void opcpanyo_libera(opcPanyos_t *opcPanyos)
{
    ASERTO_PUNTERO(opcPanyos);
    if (opcPanyos == NULL)
        return;
    // Goes first: the moments sit inside the record and can hold an array of their own, whose
    // pointer is lost once the record is freed.
    mominpa_libera(&opcPanyos->momentos_minimos_obra);
    mem_free(opcPanyos);
}

static void real(double *v, const char *comentario, FILE *f, BOOL grabar, BOOL binario)
{
    fich_double(v, f, grabar, binario);
    fich_comentario(comentario, f, grabar, binario);
}

// Has no version row of its own, so beam option files can hold these five rows under their
// version; changing their number or order changes those files too.
void opcpanyo_serializa_cuantias(opcPanyos_t *opcPanyos, FILE *fichero, BOOL grabar, BOOL binario)
{
    static const char *const COMENTARIOS[5] = {
        "coeficiente 1 tramos intermedios de cuantias minimas en negativos del forjado",
        "coeficiente 2 tramos intermedios de cuantias minimas en negativos del forjado",
        "coeficiente 1 extremos de cuantias minimas en negativos del forjado",
        "coeficiente 2 extremos de cuantias minimas en negativos del forjado",
        "coeficiente Mf centro de cuantias minimas en negativos del forjado"};
    ASERTO_PUNTERO(opcPanyos);
    if (opcPanyos == NULL)
        return;
    for (int i = 0; i < 5; i++)
        real(&opcPanyos->cuantias_minimas_negativos_forjado[i], COMENTARIOS[i], fichero, grabar,
             binario);
}

void opcpanyo_serializa_forjados_usuales(coefs_armados_forjados_t *c, FILE *fichero, BOOL grabar,
                                         BOOL binario)
{
    ASERTO_PUNTERO(c);
    if (c == NULL)
        return;
    real(&c->coef_Canto_de_TramoExterior,
         "coeficiente canto tramo exterior de armado en forjados usuales", fichero, grabar, binario);
    real(&c->coef_LongitudExtremo_de_TramoExterior,
         "coeficiente longitud extremo tramo exterior de armado en forjados usuales", fichero,
         grabar, binario);
    // The three arrays are interleaved by index, not stored one after the other. The defaults of
    // code 1 give 0.3, 0.25, 1.0, then 0.2, 0.15, 0.6, then 0.2, 0.15, 0.0. A separate loop for
    // each array would still read nine numbers, but into the wrong fields.
    for (int i = 0; i < 3; i++) {
        real(&c->coef_LongitudInterior_de_TramoExterior[i],
             "coeficiente longitud interior tramo exterior de armado en forjados usuales", fichero,
             grabar, binario);
        real(&c->coef_Longitud_de_TramoInterior[i],
             "coeficiente longitud tramo interior de armado en forjados usuales", fichero, grabar,
             binario);
        real(&c->coef_LongitudTramoVuelo[i],
             "coeficiente longitud tramo vuelo de armado en forjados usuales", fichero, grabar,
             binario);
    }
    real(&c->longitud_TramoInterior_SeparacionExtremos,
         "longitud tramo interior para separacion de extremos de armado en forjados usuales",
         fichero, grabar, binario);
    // Checked after reading and after writing alike; when writing, the values have already been
    // sent to the file.
    ASERTO(SON_IGUALES(c->coef_LongitudInterior_de_TramoExterior[1],
                       c->coef_LongitudInterior_de_TramoExterior[2]));
    ASERTO(SON_IGUALES(c->coef_Longitud_de_TramoInterior[1], c->coef_Longitud_de_TramoInterior[2]));
    ASERTO(SON_IGUALES(c->coef_LongitudTramoVuelo[0], 1.));
    ASERTO(SON_IGUALES(c->coef_LongitudTramoVuelo[2], 0.));
}

// Plain assignment is a full copy here because the set holds only doubles. It would not do for
// opcPanyos_t, whose moments hold a pointer.
void opcpanyo_copia_forjados_usuales(coefs_armados_forjados_t *destino,
                                     const coefs_armados_forjados_t *origen)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(origen);
    if (destino != NULL && origen != NULL)
        *destino = *origen;
}

void opcpanyo_serializa(opcPanyos_t *opcPanyos, FILE *fichero, BOOL grabar, BOOL binario)
{
    ASERTO_PUNTERO(opcPanyos);
    if (opcPanyos == NULL)
        return;
    // Set beforehand because writing sends this value out, while reading replaces it with the
    // file's. On writing, both tests for version 2 below therefore hold.
    uint16_t version = OPCPANYO_VERSION;
    fich_ushort(&version, fichero, grabar, binario);
    fich_comentario("Version Fichero Opciones de Pa\xa4os", fichero, grabar, binario);
    // Has to come before any further row is read, since the layout of a newer version is unknown:
    // a 3 stops here, 1 and 2 go on.
    if (!grabar && version > OPCPANYO_VERSION)
        aviso_interno_y_salir(4, msg_texto(ERRVIG_CATALOGO, 1670), FALSO, (int)version,
                              (int)OPCPANYO_VERSION);
    opcpanyo_serializa_cuantias(opcPanyos, fichero, grabar, binario);
    // Asking a version 1 file for this row would consume the first row of the usual floors and
    // shift all that follow. The fallback needs the five ratios already read.
    if (version >= 2)
        real(&opcPanyos->cuantias_minimas_negativos_forjado_alveoplacas,
             "coeficiente Mf centro de cuantias minimas en negativos del forjado alveoplacas",
             fichero, grabar, binario);
    else
        opcPanyos->cuantias_minimas_negativos_forjado_alveoplacas =
            opcPanyos->cuantias_minimas_negativos_forjado[4];
    opcpanyo_serializa_forjados_usuales(&opcPanyos->coefs_armados_en_forjados_usuales[0], fichero,
                                        grabar, binario);
    // The copy must follow the reading of set 0; otherwise set 1 would receive the defaults
    // instead of the file's values.
    if (version >= 2)
        opcpanyo_serializa_forjados_usuales(&opcPanyos->coefs_armados_en_forjados_usuales[1],
                                            fichero, grabar, binario);
    else
        opcpanyo_copia_forjados_usuales(&opcPanyos->coefs_armados_en_forjados_usuales[1],
                                        &opcPanyos->coefs_armados_en_forjados_usuales[0]);
    mominpa_serializa(&opcPanyos->momentos_minimos_obra, fichero, grabar, binario);
}

char *opcpanyo_nombre_fichero(int norma)
{
    // Two digits with a leading zero: code 5 gives OPCPANYO.N05.
    return cad_formato("/usr/VELK/CONFIG/OPCPANYO.N%02d", norma);
}

opcPanyos_t *opcpanyo_lee(int norma)
{
    ASERTO(norma > 0);
    opcPanyos_t *o = opcpanyo_defecto(norma);
    char *ruta = opcpanyo_nombre_fichero(norma);
    FILE *f = lc_fopen_si_existe(ruta, "r");
    if (f != NULL) {
        opcpanyo_serializa(o, f, FALSO, FALSO);
        lc_fclose(f);
    }
    cad_libera(ruta);
    return o;
}

void opcpanyo_graba(int norma, opcPanyos_t *opcPanyos)
{
    ASERTO_PUNTERO(opcPanyos);
    if (opcPanyos == NULL)
        return;
    char *ruta = opcpanyo_nombre_fichero(norma);
    // The folder must exist before a file can be opened in it.
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "w", &temporal);
    opcpanyo_serializa(opcPanyos, f, CIERTO, FALSO);
    // Comes last, so the old file stays in place until the whole record has been written.
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    cad_libera(ruta);
}
