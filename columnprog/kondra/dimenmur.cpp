// dimenmur.cpp - the pass over the basement and masonry walls (see
// dimenmur.h).
#define MODULO_FUENTE "dimenmur (KONDRA)"

#include "dimenmur.h"

#include <cmath>
#include <cstdarg>
#include <vector>

#include "array.h"
#include "compar2d.h"
#include "dimarm2d.h"
#include "esftrian.h"
#include "lstarm2d.h"
#include "murobra.h"
#include "murofrnt.h"
#include "obcmbtab.h"
#include "obramat.h"
#include "opccalc.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"

#define CATALOGO_ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"

namespace {

// An absent text becomes an empty string, so the result can go straight to a %s.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(CATALOGO_ENTPIL2, n);
    return t != NULL ? t : "";
}

// Declared apart from its definition to carry the format attribute, which lets the compiler check
// the arguments against the format. It writes the reason, cut to tam, when there is a buffer, and
// answers FALSO so that a caller can refuse and return in one statement.
BOOL rechaza(char *motivo, size_t tam, const char *formato, ...) __attribute__((format(printf, 3, 4)));
BOOL rechaza(char *motivo, size_t tam, const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    if (motivo != NULL && tam > 0) vsnprintf(motivo, tam, formato, ap);
    va_end(ap);
    return FALSO;
}

// One designed level waiting to be handed to its wall. The list owns armado until mur_pon_armado
// accepts it.
struct nivel_t {
    muro_t *muro;
    uint16_t j;
    armado2d_t *armado;   // NULL on masonry
};

// Frees the reinforcement still held by the list; entries already handed over are NULL and are
// passed by.
void libera(std::vector<nivel_t> &niveles)
{
    for (nivel_t &n : niveles)
        if (n.armado != NULL) armado2d_Libera(n.armado);
    niveles.clear();
}

// Every wall of the job without reinforcement.
void sin_armados(obra_t *obra)
{
    for (uint32_t i = 0; obra->muros != NULL && i < arr_GetNumElementos(obra->muros); i++)
        mur_libera_armados(mur_muro(obra->muros, i));
}

// Length in plan, from the x and y of both ends: (0, 0) to (3, 4) gives 5.
double longitud(const muro_t *m) { return std::hypot(m->ext.x - m->org.x, m->ext.y - m->org.y); }

// True when either side of the level has a thrust index other than EMPMU_NINGUNO.
BOOL con_empujes(const datos_muro_frnt *d)
{
    return d->empujes != NULL &&
           (d->empujes->indEmpujeIzq != EMPMU_NINGUNO || d->empujes->indEmpujeDer != EMPMU_NINGUNO);
}

}   // namespace

// Works in two phases. First each level of each wall in the model is designed (basement) or
// checked (masonry) with the forces read from ehp, and the results wait in niveles. Only when all
// have passed are they handed to the walls of the job. A refusal on the way frees what was
// gathered, writes motivo and answers FALSO, so no wall is left with part of a new design.
BOOL dimenmur_dimensiona_muros(obra_t *obra, const lista_murofrnt *lista, FILE *ehp, const CoefsComb *coefs,
                               FILE *moserr, BOOL *se_grabaron_errores, progreso_t *progreso,
                               dimenmur_avance_t avance, char *motivo, size_t tam)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(lista);
    ASERTO_PUNTERO(ehp);
    ASERTO_PUNTERO(coefs);
    ASERTO_PUNTERO(moserr);
    ASERTO_PUNTERO(se_grabaron_errores);
    if (obra == NULL || lista == NULL || ehp == NULL || coefs == NULL || moserr == NULL || se_grabaron_errores == NULL)
        return rechaza(motivo, tam, "Faltan los datos del dimensionado de los muros");
    const opcPil_t *opc = obra->datosRes.opcPil;
    const opcMurFab_t *fab = obra->datosRes.opcMurFab;
    if (opc == NULL || fab == NULL) return rechaza(motivo, tam, "La obra no tiene las opciones de sus muros");
    // The count sizes the reading of forces for every level, so it is checked once here, before
    // any wall is touched.
    const uint16_t H = coefs->numHipTotal;
    if (H == 0 || H > NUM_MAX_HIP_FRONT_TOTAL)
        return rechaza(motivo, tam, "El c\xa0lculo tiene %u hip\xa2tesis: los muros se dimensionan con 1 a %u",
                       (unsigned)H, (unsigned)NUM_MAX_HIP_FRONT_TOTAL);
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *T = obra_diametros_estr_pilares(obra);
    const tabla_armado_t *pil = obra->datosRes.tablaPil;
    // Without a column table the stirrup diameters go on as NULL with a count of 0.
    const uint16_t *diams = pil != NULL ? pil->diamPil.indDiamEstr : NULL;
    const uint16_t numDiams = pil != NULL ? pil->diamPil.numDiamsEstr : 0;
    const double c = opc->recubrimiento_geometrico_estribos;

    // From here on the earlier reinforcement is gone, also when a later level is refused.
    sin_armados(obra);   // designed anew
    std::vector<nivel_t> niveles;
    const uint32_t numMuros = murofrnt_num_muros(lista);
    // Wall and level indexes are narrowed to uint16_t further down, hence the limit.
    ASERTO(numMuros < USHRT_MAX);
    for (uint32_t i = 0; i < numMuros; i++) {
        const uint16_t id = murofrnt_ref_muro(lista, i);
        const contenedor *k = (const contenedor *)arr_GetPuntero(lista->contenedores, i);
        const char *nombre = k != NULL && k->nombre != NULL ? k->nombre : "";
        muro_t *muro = mur_busca_muro(id, obra->muros);
        if (muro == NULL) {
            libera(niveles);
            return rechaza(motivo, tam, "El muro %u (%s) del modelo de muros no es de la obra", (unsigned)id, nombre);
        }
        // The job's own reference is preferred in messages; the model's name serves when there is
        // none.
        nombre = mur_referencia(muro) != NULL ? mur_referencia(muro) : nombre;
        if (muro->tipo != MURO_HA_SOTANO && muro->tipo != MURO_FABRICA) {
            libera(niveles);
            return rechaza(motivo, tam, "Muro %s: tipo %d, ni de s\xa2tano ni de f\xa0" "brica", nombre, (int)muro->tipo);
        }
        const uint32_t L = murofrnt_num_niveles(lista, i);
        for (uint32_t j = 0; j < L; j++) {
            const muro_frnt *m = (const muro_frnt *)arr_GetPuntero(k->muros, j);
            // Turns the level's index in the model into a storey number: with primeraPlanta 2,
            // level 0 is storey 3 and level 1 is storey 4.
            const uint32_t npl = (uint32_t)muro->primeraPlanta + 1u + j;
            ASERTO(npl < USHRT_MAX);
            // The model may not have more levels than the wall has storeys: with numPlantas 2, j =
            // 2 is refused and reported as level 3.
            if (j >= muro->numPlantas) {
                libera(niveles);
                return rechaza(motivo, tam, "Muro %s, nivel %u: el muro de la obra tiene %u plantas", nombre,
                               (unsigned)j + 1, (unsigned)muro->numPlantas);
            }
            if (avance != NULL) {
                char linea[160];
                snprintf(linea, sizeof linea, "%s %lu %s %lu", texto(1690), (unsigned long)i + 1, texto(6),
                         (unsigned long)j + 1);
                avance(linea);
            }
            ASERTO_PUNTERO(m);
            ASERTO_PUNTERO(m != NULL ? m->datos : NULL);
            if (m == NULL || m->datos == NULL) {
                libera(niveles);
                return rechaza(motivo, tam, "Muro %s, nivel %u: sin datos en el modelo de muros", nombre,
                               (unsigned)j + 1);
            }
            // The node list belongs to this turn of the loop and is released below whether the
            // level passes or not.
            array_t *nudos = esftrian_nudos(m->triangulos, NULL, ehp, NULL, H, 0, NULL, NULL);
            if (nudos == NULL) {
                libera(niveles);
                return rechaza(motivo, tam, "Muro %s, nivel %u: sus esfuerzos no est\xa0n en el fichero de esfuerzos",
                               nombre, (unsigned)j + 1);
            }
            // Total thickness is the sum of the parts on both sides: 0.15 and 0.10 give 0.25.
            const double espesor = m->datos->espesorIzq + m->datos->espesorDer;
            // armado stays NULL for masonry, but the level is still queued, so its wall goes
            // through mur_pon_armado like the others.
            nivel_t n{muro, (uint16_t)j, NULL};
            BOOL bien = CIERTO;
            if (muro->tipo == MURO_HA_SOTANO) {
                n.armado = dimarm2d_Dimensiona(progreso, (uint16_t)i, (uint16_t)j, nudos, opc->porcentaje_area_armado2d,
                                               espesor, longitud(muro), mur_altura_planta(muro, obra, (uint16_t)npl),
                                               con_empujes(m->datos), m->datos->indHormigon, obra->datosCalc, c, V, T,
                                               obra->acero_barras_pilares.indice, obra->acero_estr_pilares.indice,
                                               coefs, obra->datosRes.tablaPantV, obra->datosRes.tablaPantH,
                                               opc->porcentaje_armado_no_simetrico, diams, numDiams);
                bien = n.armado != NULL;
                if (!bien)
                    rechaza(motivo, tam, "Muro %s, nivel %u: el armado no se puede dimensionar", nombre,
                            (unsigned)j + 1);
            } else if (!(espesor > 0.0)) {
                // The condition is written as a negation so that a NaN thickness is refused too,
                // not just zero or less.
                bien = rechaza(motivo, tam, "Muro de f\xa0" "brica %s, nivel %u: espesor %g m", nombre, (unsigned)j + 1,
                               espesor);
            } else if (!(fab->tension_calculo > 0.0) || !std::isfinite(fab->tension_calculo)) {
                // Zero, negative, NaN and infinite design stresses all end here, before the
                // masonry check uses the value.
                bien = rechaza(motivo, tam,
                               "Opciones de los muros de f\xa0" "brica: la tensi\xa2n de c\xa0lculo %g no es mayor que 0",
                               fab->tension_calculo);
            } else {
                char nivel[64];
                snprintf(nivel, sizeof nivel, "%s", nombre);
                bien = armfab_lista_errores(nivel, (uint16_t)npl, nudos, espesor, c, fab->tension_calculo,
                                            obra->datosCalc, coefs, moserr, se_grabaron_errores);
                if (!bien)
                    rechaza(motivo, tam, "Muro de f\xa0" "brica %s, nivel %u: no se puede comprobar", nombre,
                            (unsigned)j + 1);
            }
            // Released before bien is looked at, so both outcomes share one release.
            esftrian_libera_lista_nudos(nudos);
            if (!bien) {
                // The failed level holds no reinforcement of its own; only the earlier levels need
                // freeing.
                libera(niveles);
                return FALSO;
            }
            niveles.push_back(n);
        }
    }
    // every level designed: the walls take their reinforcement
    for (size_t x = 0; x < niveles.size(); x++) {
        nivel_t &n = niveles[x];
        // On success the wall takes over the reinforcement. If level x fails, the earlier ones
        // already belong to walls and go with sin_armados, while x and those after it are still
        // the list's. With five levels and a failure at x = 2, the walls free 0 and 1 and resto
        // frees 2, 3 and 4.
        if (!mur_pon_armado(n.muro, n.j, n.armado)) {
            sin_armados(obra);
            // Copies the entries with their pointers; niveles must not be passed to libera as
            // well, or the same reinforcement would be freed twice.
            std::vector<nivel_t> resto(niveles.begin() + (long)x, niveles.end());
            libera(resto);
            return rechaza(motivo, tam, "Muro %s, nivel %u: su armado no se puede guardar",
                           mur_referencia(n.muro) != NULL ? mur_referencia(n.muro) : "", (unsigned)n.j + 1);
        }
        // Marks the entry as handed over, so the list no longer counts as its owner.
        n.armado = NULL;
    }
    // a wall of the job that the model leaves out has no levels designed:
    // every wall keeps its reinforcement, so all of them have their slots
    for (uint32_t i = 0; obra->muros != NULL && i < arr_GetNumElementos(obra->muros); i++) {
        muro_t *m = mur_muro(obra->muros, i);
        // One wall without slots undoes the whole result, including the walls just filled, so the
        // job never keeps a partly designed set.
        if (m->armados == NULL) {
            sin_armados(obra);
            return rechaza(motivo, tam, "El muro %s no est\xa0 en el modelo de muros: calcule la obra de nuevo",
                           mur_referencia(m) != NULL ? mur_referencia(m) : "");
        }
    }
    return CIERTO;
}
