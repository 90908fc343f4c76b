// ausentes_obra.cpp - what TRABEX answers for the parts of the job that
// this version does not have yet (seismic and wind actions, combinations,
// column pieces, base plates,
// steel sections, slab panels, ...).
//
// Emptying and freeing their records does nothing: none is ever made (the
// arrays that hold them are freed).  A service whose whole answer needs
// none of the missing parts gives it: the default column reference, the
// columns of a group, the check of no beam alignments, no plan channel for
// marks nobody draws (so no marks either), nothing remembered for an entry
// that is not there.
//
// A service that the floor mode reaches while the user works, after an
// edit, never ends the program: it says in a box that it is not available
// and leaves the job as it was, and its caller goes on (the calculation
// dropped before an edit, the general data of a new job, the name marks of
// the job check).
//
// The steel member operations and the default and copied plate data work
// on records TRABEX never builds (a member comes only from a member reader
// or editor, neither here).  Each says once "Opción no disponible en esta
// versión" and answers what keeps its caller as it was: a member copy is
// the member itself (freeing a member does nothing here), two members are
// equal only when they are the same, a member's section is constant with no
// extent and no name, a code change leaves it alone, and a column gets no
// plate data.
//
// The readers of steel members, base-plate data and plate results meet
// their records only while a job file is read; the file gives no length to
// step over a record, so a reader that cannot read it cannot leave the
// file where the next record starts.  Each says "Opción no disponible en
// esta versión" and refuses the whole job (vdef_obra_rehusada_t, caught by
// the job's opening, which names the job and goes on with no job open),
// where it ended the program with exit code 4 and the job could not be
// opened at all.
//
// The others end the program with exit code 4, saying which service is not
// available, so that no job record is read without its parts.  They are
// reached only while a job is being read or opened, before any edit: the
// readers of old section tables and the import of an archived job.  The
// rest work on records that only those readers make (plate data and
// results, shear-wall results), so a job that reaches them has been
// refused or has ended the program while it was read.
//
// The part that brings a service removes its lines here.
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "bigpilar.h"
#include "obra.h"
#include "acciones.h"
#include "alivigas.h"
#include "anotac.h"
#include "cotas.h"
#include "dlginfo.h"
#include "empter.h"
#include "entpil.h"
#include "muros.h"
#include "panyo.h"
#include "piezas.h"
#include "pantmef.h"
#include "pilares.h"
#include "placas.h"
#include "pzmetstr.h"
#include "vigincl_vecinos.h"
#include "vtipoant.h"
#include "lps.h"
#include "rpa.h"
#include "vdefobra.h"
#include "veassert.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

[[noreturn]] static void no_disponible(const char *servicio)
{
    aviso_interno_y_salir(4, "%s: no disponible en esta versi\xA2n", FALSO, servicio);
}

// A reader of a record of the job file this program cannot read: said,
// and the job refused.
[[noreturn]] static void rehusa_obra(const char *servicio)
{
    di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
    throw vdef_obra_rehusada_t{servicio};
}

// A steel or plate service reached on a record the program never built:
// said once for each service, then answered quietly.
#define NO_DISPONIBLE_UNA_VEZ()                                                      \
    do {                                                                             \
        static BOOL s_dicho = FALSO;                                                 \
        if (!s_dicho) {                                                              \
            s_dicho = CIERTO;                                                        \
            di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");         \
        }                                                                            \
    } while (0)

void antperf_convierte_perfiles_antiguos(tablas_perfiles_antiguas_t *tablas, array_t **series_perfiles,
                                         void (*mostrar_fichero)(const char *fichero))
{
    no_disponible("antperf_convierte_perfiles_antiguos");
}

tablas_perfiles_antiguas_t *antperf_lee_tablas(FILE *fichero, int modo, array_t **series)
{
    no_disponible("antperf_lee_tablas");
    return {};
}








BOOL datancl_anchos_anclaje(const datancl_t *datos, BOOL *por_defecto, double *ancho_1, double *ancho_2)
{
    no_disponible("datancl_anchos_anclaje");
    return {};
}

void datancl_cambia_acero_lam(datancl_t *datos, BOOL *avisado)
{
    no_disponible("datancl_cambia_acero_lam");
}

uint16_t datancl_codigo_placa(const datancl_t *dat_placa_anclaje)
{
    no_disponible("datancl_codigo_placa");
    return {};
}

datancl_t *datancl_copia(const datancl_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

datancl_t *datancl_defecto(const struct descpiez_t *pieza)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void datancl_extension_arranque(const struct descpiez_t *pieza, const void *miembro, struct array_t *series_perfiles,
                                int modo, const datancl_t *datos, const void *resultado, double *L, double *R,
                                double *B, double *T)
{
    no_disponible("datancl_extension_arranque");
}

void datancl_graba(const datancl_t *datos, FILE *fichero)
{
    no_disponible("datancl_graba");
}

datancl_t *datancl_lee(FILE *fichero)
{
    rehusa_obra("datancl_lee");
}

datancl_antiguo_t *datancl_lee_antiguo(FILE *fichero)
{
    rehusa_obra("datancl_lee_antiguo");
}

void datancl_libera(datancl_t *datos)
{
    
}

void datancl_libera_antiguo(datancl_antiguo_t *datos)
{
    
}

int32_t datancl_tipo(const datancl_t *datos)
{
    no_disponible("datancl_tipo");
    return {};
}

descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, BOOL traspuesto)
{
    no_disponible("descpiez_crea_metalica");
    return {};
}

void dibancl_anchos_placa(const struct descpiez_t *pieza, const void *armado, const void *datos, int modo,
                          const datancl_t *dat_placa_anclaje, const resancl_t *resultado, double *ancho_x_inicial,
                          double *ancho_x_final, double *ancho_y_inicial, double *ancho_y_final)
{
    no_disponible("dibancl_anchos_placa");
}

perfil_t *perfil_de_tablas_antiguas(array_t *series, uint16_t serie_antigua, uint16_t perfil,
                                    tablas_perfiles_antiguas_t *tablas, int a, int b, int c)
{
    no_disponible("perfil_de_tablas_antiguas");
    return {};
}

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion,
                                      void *a, int b, double x, double *ancho, double *canto)
{
    NO_DISPONIBLE_UNA_VEZ();
    if (ancho != NULL) *ancho = 0.0;
    if (canto != NULL) *canto = 0.0;
}

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, const void *datos, BOOL traspuesta,
                                      const double *posicion, double *ox, double *oy, double *dx, double *dy)
{
    NO_DISPONIBLE_UNA_VEZ();
    for (double *v : {ox, oy, dx, dy})
        if (v != NULL) *v = 0.0;
}

BOOL pzmetopr_seccion_constante(const miembro_metalico_t *miembro)
{
    NO_DISPONIBLE_UNA_VEZ();
    return CIERTO;
}

char *pzmet_nombre_seccion(const miembro_metalico_t *miembro, const void *materiales)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void resancl_graba(const datancl_t *datos, const resancl_t *resultado, FILE *fichero)
{
    no_disponible("resancl_graba");
}

resancl_t *resancl_lee(const datancl_t *datos, FILE *fichero)
{
    rehusa_obra("resancl_lee");
}

resancl_antiguo_t *resancl_lee_antiguo(FILE *fichero)
{
    rehusa_obra("resancl_lee_antiguo");
}

void resancl_libera(const datancl_t *datos, resancl_t *resultado)
{
    
}

void resancl_libera_antiguo(resancl_antiguo_t *resultado)
{
    
}


// A job of the archive area, read into the job being opened.
BOOL importa_obra_archivo(struct obra_t *obra, BOOL modo, const char *ruta_archivo)
{
    no_disponible("importa_obra_archivo");
    return {};
}

// ---- steel members: freeing does nothing, so a copy may be the member itself
miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *pieza, array_t *series_perfiles)
{
    NO_DISPONIBLE_UNA_VEZ();
    return const_cast<miembro_metalico_t *>(pieza);
}

void pzmetstr_libera(miembro_metalico_t *pieza)
{

}

BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *pieza1, const miembro_metalico_t *pieza2)
{
    NO_DISPONIBLE_UNA_VEZ();
    return pieza1 == pieza2 ? CIERTO : FALSO;
}

void pzmetstr_graba(const miembro_metalico_t *pieza, array_t *series_perfiles, const double *longitud_pieza,
                    FILE *fichero)
{
    no_disponible("pzmetstr_graba");
}

miembro_metalico_t *pzmetstr_lee(array_t *series_perfiles, FILE *fichero, const double *longitud_pieza)
{
    rehusa_obra("pzmetstr_lee");
}

void pzmetopr_actualiza_norma_acero(miembro_metalico_t *pieza, BOOL *avisado)
{
    NO_DISPONIBLE_UNA_VEZ();
}

void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *pieza, BOOL *avisado)
{
    NO_DISPONIBLE_UNA_VEZ();
}

void pzmetcal_extension(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion, void *a, int b,
                        double *L, double *R, double *B, double *T)
{
    NO_DISPONIBLE_UNA_VEZ();
    for (double *v : {L, R, B, T})
        if (v != NULL) *v = 0.0;
}


// ---- the shear walls' finite-element results view: the job's shear wall
// dialog reaches it

nudo_mef_t *esftrian_crea_nudo(uint16_t planta, int32_t reservado, array_t *desp, array_t *esf, double x, double z,
                               int32_t reservado2, int32_t reservado3)
{
    no_disponible("esftrian_crea_nudo");
}

triangulo_mef_t *esftrian_crea_triangulo(uint16_t planta, const double esquinas[3][2], const double medios[3][2],
                                         const uint32_t nudos[3], void *datos)
{
    no_disponible("esftrian_crea_triangulo");
}

void esftrian_libera_nudo(void *nudo) {}
void esftrian_libera_triangulo(void *triangulo) {}

void dgmef2d_muestra(const char *titulo, array_t *triangulos, array_t *nudos, array_t *espesores,
                     const datosCalc_t *datosCalc, const datsismo_t *sismo, array_t *nombresHip, double coseno,
                     double seno, int32_t modo)
{
    no_disponible("dgmef2d_muestra");
}
