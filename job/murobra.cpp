// murobra.cpp - the walls of the job: records, lookups, orientation,
// references, foundations and the checked setters of wall data.
#define MODULO_FUENTE "murobra (ENTPIL2)"

#include "murobra.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

#include "defmath.h"
#include "obragrup.h"
#include "obramsg.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkref.h"
#include "velkspy.h"
#include "velkstr.h"

#define CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"
#define TOL_LIMITE 1e-9   // limits are compared exactly, up to rounding of sums

// ---------------------------------------------------------------- helpers

static double espesor_min(int32_t tipo) { return tipo == MURO_FABRICA ? MURO_FABRICA_ANCHO_MIN : MURO_HA_ANCHO_MIN; }

// Whether a thickness lies within the limits of the wall kind: [0.1, 1.0)
// for a basement wall, [0.05, 2.0] for a masonry wall.
static BOOL espesor_valido(int32_t tipo, double e)
{
    if (tipo == MURO_FABRICA) return e >= MURO_FABRICA_ANCHO_MIN - TOL_LIMITE && e <= MURO_FABRICA_ANCHO_MAX + TOL_LIMITE;
    // The upper limit is open and the tolerance is taken off it, so a sum such as 0.5 + 0.5 is
    // refused even when rounding leaves it a little under 1.0.
    return e >= MURO_HA_ANCHO_MIN - TOL_LIMITE && e < MURO_HA_ANCHO_MAX - TOL_LIMITE;
}

static BOOL con_cimentacion(int32_t tipo_cimentacion)
{
    // The kinds that own a foundation record are tested as one run of codes, so they must stay
    // contiguous. A wall with MURO_CON_VINCULACION_EXTERIOR has its record freed and must remain
    // outside the run.
    return tipo_cimentacion >= MURO_VIGA_CIMENTACION && tipo_cimentacion <= MURO_SIN_VINCULACION_EXTERIOR;
}

static cimentacion_muro_t *cimentacion_nueva(double vi, double vd, double canto, double tension, double balasto)
{
    // The calculation state stays 0 and the reinforcement pointer null, the pair regla_incumplida
    // expects of a foundation not yet calculated.
    cimentacion_muro_t *c = (cimentacion_muro_t *)mem_calloc(1, sizeof *c);
    c->vueloIzquierda = vi;
    c->vueloDerecha = vd;
    c->canto = canto;
    c->tensionAdmisible = tension;
    c->moduloBalasto = balasto;
    return c;
}

static cimentacion_muro_t *cimentacion_defecto(void) { return cimentacion_nueva(0.25, 0.25, 0.5, 20.0, 1000.0); }

static void libera_arm_zapata(cimentacion_muro_t *c)
{
    if (c != NULL && c->arm_zapata_corrida != NULL) mem_free(c->arm_zapata_corrida);
    if (c != NULL) c->arm_zapata_corrida = NULL;
}

static void libera_cimentacion(muro_t *muro)
{
    if (muro->cimentacion == NULL) return;
    // The footing reinforcement hangs from the record, so it goes first. Clearing the wall's
    // pointer afterwards lets this be called again without effect.
    libera_arm_zapata(muro->cimentacion);
    mem_free(muro->cimentacion);
    muro->cimentacion = NULL;
}

static void planta_defecto(datos_planta_muro_t *p, int32_t tipo, BOOL ultima)
{
    // The value is for one side, so a default masonry wall is 0.2 thick and a basement wall 0.4.
    // Kind 8 on the top storey and 1 on the others are allowed by tipos_planta_indice, whatever
    // the kind of wall.
    double s = tipo == MURO_FABRICA ? 0.1 : 0.2;
    p->anchoIzq = p->anchoDer = s;
    p->tipoApoyoEnMuro = ultima ? 8 : 1;
    p->anchoViga = 0.3;
    p->marcaPlanta = CIERTO;
}

static datos_planta_muro_t *plantas_defecto(uint16_t n, int32_t tipo)
{
    // No storeys gives a null pointer, since regla_incumplida wants the array present exactly when
    // numPlantas is above 0.
    if (n == 0) return NULL;
    datos_planta_muro_t *d = (datos_planta_muro_t *)mem_calloc(n, sizeof *d);
    for (uint16_t k = 0; k < n; k++) planta_defecto(&d[k], tipo, k + 1 == n);
    return d;
}

static muro_t *muro_vacio(int32_t tipo, uint16_t gpi, uint16_t gpf, const obra_t *obra)
{
    ASERTO(tipo == MURO_HA_SOTANO || tipo == MURO_FABRICA);
    ASERTO(gpi < gpf);
    // Builds the part common to both creators: groups, floor range and default storeys. The
    // reference, the pressures and the foundation are left for the caller to fill before the wall
    // can pass mur_comprueba.
    muro_t *m = (muro_t *)mem_calloc(1, sizeof *m);
    m->tipo = tipo;
    m->gpi = gpi;
    m->gpf = gpf;
    obra_plantas_de_grupos(obra, gpi, gpf, &m->primeraPlanta, &m->numPlantas);
    m->datosPlantas = plantas_defecto(m->numPlantas, tipo);
    // The end points hold DBL_MAX until mur_puntos_orientados gives the wall a position.
    m->org.x = m->org.y = m->ext.x = m->ext.y = DBL_MAX;
    return m;
}

// Storey index of floor npl, which must be one of the wall's storeys.
static uint16_t indice_planta(const muro_t *muro, uint16_t npl)
{
    ASERTO(npl > muro->primeraPlanta && npl <= muro->primeraPlanta + muro->numPlantas);
    // Row 0 is floor primeraPlanta + 1, so with primeraPlanta 2 floor 5 is row 2. After a failed
    // assertion the index is clamped to the first or last row, so a wall with storeys still gets a
    // row of its own.
    if (npl <= muro->primeraPlanta) return 0;
    uint16_t k = (uint16_t)(npl - muro->primeraPlanta - 1);
    if (k >= muro->numPlantas) k = (uint16_t)(muro->numPlantas - 1);
    return k;
}

// ---------------------------------------------------------------- checks

// The first rule of a valid wall that the wall breaks, 0 when none.
static int regla_incumplida(const muro_t *m, const obra_t *obra)
{
    // The group limits are tested first because the calls that follow use those numbers to look up
    // floors in the job.
    if (m->gpi >= m->gpf || m->gpf > obra->numGrupos) return 1;
    // The groups where the wall starts and ends must have exactly one floor; start group 0 is
    // exempt from that test.
    if ((m->gpi != 0 && obra_numplantas_grupo(obra, m->gpi) != 1) || obra_numplantas_grupo(obra, m->gpf) != 1)
        return 1;
    uint16_t pr, np;
    obra_plantas_de_grupos(obra, m->gpi, m->gpf, &pr, &np);
    // The floor range kept in the wall must match the one the job gives now, or the storey rows
    // would stand for the wrong floors.
    if (pr != m->primeraPlanta || np != m->numPlantas) return 6;
    if (m->referencia == NULL) return 2;
    if (m->tipo_cimentacion < 0 || m->tipo_cimentacion > 3) return 3;
    if ((m->cimentacion != NULL) != con_cimentacion(m->tipo_cimentacion)) return 3;
    if (m->cimentacion != NULL) {
        // Footing reinforcement must be present exactly when the foundation is a strip footing
        // with a nonzero calculation state. Code that changes the kind or resets the state has to
        // release the reinforcement too.
        BOOL con_arm = m->cimentacion->arm_zapata_corrida != NULL;
        BOOL debe = m->tipo_cimentacion == MURO_ZAPATA_CORRIDA && m->cimentacion->estado_calculo != 0;
        if (con_arm != debe) return 3;
    }
    if ((m->datosPlantas != NULL) != (m->numPlantas > 0)) return 6;
    // Neither half-thickness may grow upwards: 0.2, 0.2, 0.15 from the bottom is valid and 0.15,
    // 0.2 breaks rule 4. Writing k + 1 < numPlantas instead of subtracting keeps the loop from
    // running when there are no storeys.
    for (uint16_t k = 0; k + 1 < m->numPlantas; k++)
        if (m->datosPlantas[k].anchoIzq < m->datosPlantas[k + 1].anchoIzq ||
            m->datosPlantas[k].anchoDer < m->datosPlantas[k + 1].anchoDer)
            return 4;
    for (uint16_t k = 0; k < m->numPlantas; k++) {
        BOOL perm[MUR_NUM_TIPOS_APOYO];
        // The kinds are asked for by floor number, and the answer takes in the other floors of the
        // same group.
        mur_tipos_apoyo_permitidos(obra, m, (uint16_t)(m->primeraPlanta + 1 + k), perm);
        int32_t t = m->datosPlantas[k].tipoApoyoEnMuro;
        if (t < 1 || t > 8 || !perm[t]) return 5;
    }
    // A wall without reinforcement has no array. Once the array exists, a basement wall needs an
    // entry for every storey and a masonry wall must have null in every one.
    if (m->armados != NULL)
        for (uint16_t k = 0; k < m->numPlantas; k++)
            if ((m->armados[k] != NULL) != (m->tipo == MURO_HA_SOTANO)) return 6;
    if (m->empujes == NULL) return 7;
    uint32_t n = obra->empujes_terreno != NULL ? arr_GetNumElementos(obra->empujes_terreno) : 0;
    if ((m->empujes->indEmpujeIzq != EMPMU_NINGUNO && m->empujes->indEmpujeIzq >= n) ||
        (m->empujes->indEmpujeDer != EMPMU_NINGUNO && m->empujes->indEmpujeDer >= n))
        return 7;
    return 0;
}

int mur_regla_incumplida(const muro_t *muro, const obra_t *obra) { return regla_incumplida(muro, obra); }

BOOL mur_comprueba(const muro_t *muro, const obra_t *obra)
{
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return FALSO;
    // This form raises an assertion when the wall is not valid; mur_regla_incumplida returns the
    // number of the broken rule without one.
    int r = regla_incumplida(muro, obra);
    ASERTO_TEXTO(r == 0, "muro valido");
    return r == 0 ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- creation

muro_t *mur_crea_defecto(uint16_t gpi, uint16_t gpf, obra_t *obra)
{
    return mur_crea_defecto_con_referencias(gpi, gpf, obra, NULL);
}

muro_t *mur_crea_defecto_con_referencias(uint16_t gpi, uint16_t gpf, obra_t *obra, mur_referencias_t *referencias)
{
    muro_t *m = muro_vacio(MURO_HA_SOTANO, gpi, gpf, obra);
    char buf[MUR_TAM_REFERENCIA];
    // The reference is chosen against the walls already in the job. The new wall is not added
    // here, so creating a second one before adding the first gives both the same reference.
    mur_genera_referencia_defecto(referencias, obra->muros, buf, sizeof buf);
    m->referencia = cad_duplica(buf);
    m->tipo_cimentacion = MURO_VIGA_CIMENTACION;
    m->cimentacion = cimentacion_defecto();
    m->empujes = empmu_crea();
    return m;
}

muro_t *mur_crea(int32_t tipo, const char *referencia, int32_t tipo_cimentacion, double vueloIzquierda,
                 double vueloDerecha, double canto, double tensionAdmisible, double moduloBalasto,
                 int32_t estado_calculo, const arm_zapata_corrida_t *arm_zapata_corrida, uint16_t gpi,
                 uint16_t gpf, const double desnivel_ult_grupo[2], empujes_muro *empujes, obra_t *obra)
{
    ASERTO_PUNTERO(referencia);
    ASERTO_PUNTERO(empujes);
    ASERTO(tipo_cimentacion >= 0 && tipo_cimentacion <= 3);
    muro_t *m = muro_vacio(tipo, gpi, gpf, obra);
    m->referencia = cad_duplica(referencia != NULL ? referencia : "");
    m->tipo_cimentacion = tipo_cimentacion;
    // For a kind without a foundation the five dimensions, the state and the footing reinforcement
    // passed in are ignored.
    if (con_cimentacion(tipo_cimentacion)) {
        m->cimentacion = cimentacion_nueva(vueloIzquierda, vueloDerecha, canto, tensionAdmisible, moduloBalasto);
        m->cimentacion->estado_calculo = estado_calculo;
        if (arm_zapata_corrida != NULL) {
            m->cimentacion->arm_zapata_corrida = (arm_zapata_corrida_t *)mem_calloc(1, sizeof(arm_zapata_corrida_t));
            *m->cimentacion->arm_zapata_corrida = *arm_zapata_corrida;
        }
    }
    if (desnivel_ult_grupo != NULL) {
        m->desnivel_ult_grupo[0] = desnivel_ult_grupo[0];
        m->desnivel_ult_grupo[1] = desnivel_ult_grupo[1];
    }
    // The wall takes over the empujes record passed in and frees it in mur_libera, so the caller
    // must not free it or share it with another wall. The reference and the footing reinforcement
    // are copied instead.
    m->empujes = empujes != NULL ? empujes : empmu_crea();
    mur_comprueba(m, obra);
    return m;
}

muro_t *mur_copia(const muro_t *muro, obra_t *obra, BOOL con_armados)
{
    ASERTO_PUNTERO(muro);
    (void)obra;
    muro_t *c = (muro_t *)mem_calloc(1, sizeof *c);
    *c = *muro;
    // After the struct assignment the copy shares every pointer with the source. From here on each
    // one is replaced by a block of its own or by null, so either wall can be freed without
    // touching the other. A pointer added to muro_t needs the same treatment.
    c->referencia = cad_duplica(muro->referencia != NULL ? muro->referencia : "");
    c->cimentacion = NULL;
    if (muro->cimentacion != NULL) {
        c->cimentacion = (cimentacion_muro_t *)mem_calloc(1, sizeof(cimentacion_muro_t));
        *c->cimentacion = *muro->cimentacion;
        c->cimentacion->arm_zapata_corrida = NULL;
        if (con_armados && muro->cimentacion->arm_zapata_corrida != NULL) {
            c->cimentacion->arm_zapata_corrida = (arm_zapata_corrida_t *)mem_calloc(1, sizeof(arm_zapata_corrida_t));
            *c->cimentacion->arm_zapata_corrida = *muro->cimentacion->arm_zapata_corrida;
        }
        // Without the reinforcement the state must return to 0, as a calculated strip footing
        // lacking its reinforcement breaks rule 3.
        if (!con_armados) c->cimentacion->estado_calculo = 0;
    }
    c->datosPlantas = NULL;
    if (muro->numPlantas > 0) {
        c->datosPlantas = (datos_planta_muro_t *)mem_calloc(muro->numPlantas, sizeof(datos_planta_muro_t));
        memcpy(c->datosPlantas, muro->datosPlantas, muro->numPlantas * sizeof(datos_planta_muro_t));
    }
    c->empujes = empmu_copia(muro->empujes);
    c->armados = NULL;
    if (con_armados && muro->armados != NULL && muro->numPlantas > 0) {
        c->armados = (armado2d_t **)mem_calloc(muro->numPlantas, sizeof(armado2d_t *));
        for (uint16_t k = 0; k < muro->numPlantas; k++)
            c->armados[k] = muro->armados[k] != NULL ? armado2d_copia(muro->armados[k]) : NULL;
    }
    // The pending redraw belongs to the source and is not carried over.
    c->rehacerDibujo = 0;
    return c;
}

array_t *mur_copia_muros(const array_t *muros, obra_t *obra)
{
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(r, mur_copia(mur_muro(muros, i), obra, CIERTO));
    return r;
}

void mur_libera_armados(muro_t *muro)
{
    if (muro->armados == NULL) return;
    // The length of the array is numPlantas, so the reinforcement must be released before the
    // number of storeys changes.
    for (uint16_t k = 0; k < muro->numPlantas; k++) {
        if (muro->tipo == MURO_FABRICA) ASERTO(muro->armados[k] == NULL);
        armado2d_libera(muro->armados[k]);
    }
    mem_free(muro->armados);
    muro->armados = NULL;
}

void mur_libera(muro_t *muro, obra_t *obra)
{
    if (muro == NULL) return;
    // The check reads most of the wall, so it runs before anything is freed. Passing a null obra
    // skips it.
    if (obra != NULL) mur_comprueba(muro, obra);
    libera_cimentacion(muro);
    mur_libera_armados(muro);
    if (muro->datosPlantas != NULL) mem_free(muro->datosPlantas);
    if (muro->referencia != NULL) cad_libera(muro->referencia);
    empmu_libera(muro->empujes);
    mem_free(muro);
}

void mur_libera_muros(array_t *muros, obra_t *obra)
{
    if (muros == NULL) return;
    uint32_t n = arr_GetNumElementos(muros);
    for (uint32_t i = 0; i < n; i++) {
        mur_libera(mur_muro(muros, i), obra);
        // Each slot is cleared once its wall is gone, so the array holds no pointer to a freed
        // wall when it is destroyed.
        arr_SetPuntero(muros, i, NULL);
    }
    arr_Destruir(muros);
}

void mur_libera_muros_obra(obra_t *obra)
{
    if (obra->muros == NULL) return;
    uint32_t n = arr_GetNumElementos(obra->muros);
    for (uint32_t i = 0; i < n; i++) {
        mur_libera(mur_muro(obra->muros, i), obra);
        arr_SetPuntero(obra->muros, i, NULL);
    }
    // The array itself is emptied but kept, so obra->muros stays usable; mur_libera_muros destroys
    // its array as well.
    arr_Reducir(obra->muros, 0);
}

void obra_libera_armados_muros(obra_t *obra)
{
    uint32_t n = obra->muros != NULL ? arr_GetNumElementos(obra->muros) : 0;
    uint32_t con = 0;
    for (uint32_t i = 0; i < n; i++)
        if (mur_muro(obra->muros, i)->armados != NULL) con++;
    // Reinforcement is expected on all the walls of the job or on none. The release below runs in
    // either case.
    ASERTO(con == 0 || con == n);
    for (uint32_t i = 0; i < n; i++) mur_libera_armados(mur_muro(obra->muros, i));
}

BOOL mur_pon_armado(muro_t *muro, uint16_t j, armado2d_t *armado)
{
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return FALSO;
    ASERTO_TEXTO(j < muro->numPlantas, "pl < muro->numPlantas");
    if (j >= muro->numPlantas) return FALSO;
    // A basement wall accepts a record and a masonry wall accepts null. On CIERTO the wall owns
    // the record; on FALSO nothing was stored and it still belongs to the caller.
    if (muro->tipo == MURO_HA_SOTANO) {
        ASERTO(armado != NULL);
        if (armado == NULL) return FALSO;
    } else if (muro->tipo == MURO_FABRICA) {
        ASERTO(armado == NULL);
        if (armado != NULL) return FALSO;
    } else {
        ASERTO(muro->tipo == MURO_HA_SOTANO);
        return FALSO;
    }
    // An occupied slot is refused rather than overwritten, which would lose the earlier record.
    // The first accepted storey creates the array, so until the rest are filled a basement wall
    // does not pass rule 6.
    if (muro->armados != NULL) {
        ASERTO_TEXTO(muro->armados[j] == NULL, "arr_GetPuntero(muro->armados, npl) == NULL");
        if (muro->armados[j] != NULL) return FALSO;
    } else {
        muro->armados = (armado2d_t **)mem_calloc(muro->numPlantas, sizeof(armado2d_t *));
    }
    muro->armados[j] = armado;
    return CIERTO;
}

void mur_rehace_datos_plantas(muro_t *muro, obra_t *obra)
{
    ASERTO(muro->armados == NULL);
    // The reinforcement goes while numPlantas still gives its length. The thicknesses and support
    // kinds of the old storeys are then replaced by defaults.
    mur_libera_armados(muro);
    if (muro->datosPlantas != NULL) mem_free(muro->datosPlantas);
    obra_plantas_de_grupos(obra, muro->gpi, muro->gpf, &muro->primeraPlanta, &muro->numPlantas);
    muro->datosPlantas = plantas_defecto(muro->numPlantas, muro->tipo);
}

void mur_asigna_grupos(muro_t *muro, uint16_t gpi, uint16_t gpf, obra_t *obra)
{
    ASERTO_PUNTERO(muro);
    ASERTO(gpi < gpf);
    // Unlike the overload that takes obra second, this one accepts a wall with reinforcement and
    // discards it. An unchanged range returns here, so in that case the reinforcement survives.
    if (muro == NULL || gpi >= gpf || (gpi == muro->gpi && gpf == muro->gpf)) return;
    uint16_t primera = 0, n = 0;
    obra_plantas_de_grupos(obra, gpi, gpf, &primera, &n);
    datos_planta_muro_t *d = n > 0 ? (datos_planta_muro_t *)mem_calloc(n, sizeof *d) : NULL;
    // A floor inside the old range keeps its row; one beyond an end takes
    // the row of that end.
    for (uint16_t k = 0; k < n && muro->numPlantas > 0; k++) {
        const int npl = primera + 1 + k;
        // With old floors 3 to 5 and new floors 2 to 6, j runs -1, 0, 1, 2, 3 and is clamped to
        // rows 0, 0, 1, 2, 2. It is signed so that floors below the old base come out negative.
        int j = npl - (muro->primeraPlanta + 1);
        if (j < 0) j = 0;
        if (j >= muro->numPlantas) j = muro->numPlantas - 1;
        d[k] = muro->datosPlantas[j];
    }
    if (muro->numPlantas == 0)
        for (uint16_t k = 0; k < n; k++) planta_defecto(&d[k], muro->tipo, k + 1 == n);
    // The old rows have been copied by now. The reinforcement is released before numPlantas takes
    // its new value below, as that count is the length of its array.
    mur_libera_armados(muro);
    if (muro->datosPlantas != NULL) mem_free(muro->datosPlantas);
    muro->datosPlantas = d;
    muro->gpi = gpi;
    muro->gpf = gpf;
    muro->primeraPlanta = primera;
    muro->numPlantas = n;
    // The kinds are corrected last because the test reads the new rows and the new floor range.
    // The old top row may now be an intermediate storey, where its kind is not allowed.
    for (uint16_t k = 0; k < n; k++) mur_corrige_tipo_apoyo(obra, muro, k, FALSO);
}

// ---------------------------------------------------------------- lookups

muro_t *mur_muro(const array_t *muros, uint32_t i) { return (muro_t *)arr_GetPuntero(muros, i); }

int32_t mur_indice_muro(uint16_t id, const array_t *muros)
{
    // Identifier 0 belongs to a wall that has not been given one yet, so it is not a valid key.
    ASERTO(id > 0);
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = 0; i < n; i++)
        if (mur_muro(muros, i)->id == id) return (int32_t)i;
    return -1;
}

muro_t *mur_busca_muro(uint16_t id, const array_t *muros)
{
    int32_t i = mur_indice_muro(id, muros);
    return i < 0 ? NULL : mur_muro(muros, (uint32_t)i);
}

void mur_borra_muro(uint16_t id, array_t *muros, obra_t *obra)
{
    if (muros == NULL || arr_GetNumElementos(muros) == 0) return;
    int32_t i = mur_indice_muro(id, muros);
    if (i < 0) return;
    // The wall is freed before its slot is taken out, while the index found still refers to it.
    // Indices of later walls must be looked up again afterwards.
    mur_libera(mur_muro(muros, (uint32_t)i), obra);
    arr_BorrarPuntero(muros, (uint32_t)i);
}

uint16_t mur_id_libre(const array_t *muros)
{
    // The result is the highest identifier plus one; gaps are not reused. Identifiers 1 and 4 give
    // 5, and an empty or null array gives 1.
    uint16_t mayor = 0;
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = 0; i < n; i++)
        if (mur_muro(muros, i)->id > mayor) mayor = mur_muro(muros, i)->id;
    return (uint16_t)(mayor + 1);
}

// ---------------------------------------------------------------- accessors

uint16_t mur_id(const muro_t *muro) { return muro->id; }
int32_t mur_tipo_muro(const muro_t *muro) { return muro->tipo; }

void mur_asigna_tipo(obra_t *obra, muro_t *muro, int32_t tipo)
{
    ASERTO(tipo == MURO_HA_SOTANO || tipo == MURO_FABRICA);
    if (tipo != MURO_HA_SOTANO && tipo != MURO_FABRICA) return;
    if (tipo == muro->tipo) return;
    mur_libera_armados(muro);   // a storey's reinforcement belongs to its kind of wall
    // The thicknesses are brought within the limits of the new kind first, since that can make
    // neighbouring storeys equal or different and so change which support kinds are allowed.
    mur_corrige_anchos(muro, tipo);
    muro->tipo = tipo;
    for (uint16_t k = 0; k < muro->numPlantas; k++) mur_corrige_tipo_apoyo(obra, muro, k, FALSO);
    mur_comprueba(muro, obra);
}

const char *mur_referencia(const muro_t *muro) { return muro->referencia; }

void mur_asigna_referencia(const char *referencia, muro_t *muro)
{
    ASERTO_PUNTERO(referencia);
    if (referencia == NULL) return;
    char *nueva = cad_duplica(referencia);   // before freeing: referencia may be the old text
    if (muro->referencia != NULL) cad_libera(muro->referencia);
    muro->referencia = nueva;
}

int32_t mur_get_rehacer_dibujo(const muro_t *muro) { return muro->rehacerDibujo; }
void mur_anula_rehacer_dibujo(muro_t *muro) { muro->rehacerDibujo = 0; }

void mur_marca_vigas_de_muro(muro_t *muro)
{
    // This mark would replace the one for changed widths, so that one must not be pending.
    ASERTO(muro->rehacerDibujo != REH_POR_CAMBIOS_DE_ANCHOS);
    muro->rehacerDibujo = REH_POR_VIGAS_DE_MURO;
}

void mur_grupos(const muro_t *muro, uint16_t *gpi, uint16_t *gpf)
{
    if (gpi != NULL) *gpi = muro->gpi;
    if (gpf != NULL) *gpf = muro->gpf;
}

void mur_rango_plantas(const obra_t *obra, const muro_t *muro, uint16_t *primeraPlanta, uint16_t *numPlantas)
{
    uint16_t pr, np;
    // The range is worked out again from the job's groups instead of being read from the copy in
    // the wall, so it holds even when that copy is out of date.
    obra_plantas_de_grupos(obra, muro->gpi, muro->gpf, &pr, &np);
    if (primeraPlanta != NULL) *primeraPlanta = pr;
    if (numPlantas != NULL) *numPlantas = np;
}

void mur_grupos_y_plantas(const muro_t *muro, const obra_t *obra, uint16_t *gpi, uint16_t *gpf,
                          uint16_t *primeraPlanta, uint16_t *numPlantas)
{
    uint16_t pr, np;
    mur_rango_plantas(obra, muro, &pr, &np);
    // Groups and floors are returned from the wall's own fields after asserting that they agree
    // with the job, so this must not be called in the middle of an edit.
    ASERTO(pr == muro->primeraPlanta && np == muro->numPlantas);
    mur_grupos(muro, gpi, gpf);
    if (primeraPlanta != NULL) *primeraPlanta = muro->primeraPlanta;
    if (numPlantas != NULL) *numPlantas = muro->numPlantas;
}

void mur_puntos(punto_t *org, punto_t *ext, const muro_t *muro)
{
    if (org != NULL) *org = muro->org;
    if (ext != NULL) *ext = muro->ext;
}

void mur_datos_planta(const muro_t *muro, uint16_t npl, double *anchoIzq, double *anchoDer,
                      int32_t *tipoApoyoEnMuro, double *anchoViga, BOOL *marcaPlanta)
{
    // npl is a floor number of the job, not a row index. A null output pointer means that value is
    // not wanted.
    const datos_planta_muro_t *p = &muro->datosPlantas[indice_planta(muro, npl)];
    if (anchoIzq != NULL) *anchoIzq = p->anchoIzq;
    if (anchoDer != NULL) *anchoDer = p->anchoDer;
    if (tipoApoyoEnMuro != NULL) *tipoApoyoEnMuro = p->tipoApoyoEnMuro;
    if (anchoViga != NULL) *anchoViga = p->anchoViga;
    if (marcaPlanta != NULL) *marcaPlanta = p->marcaPlanta;
}

double mur_espesor_planta(uint16_t npl, const muro_t *muro, double *anchoIzq, double *anchoDer)
{
    // The base floor has no row, so it takes the thickness of the storey above it: with
    // primeraPlanta 2, floor 2 reads the row of floor 3.
    uint16_t n = npl == muro->primeraPlanta ? (uint16_t)(npl + 1) : npl;
    double i, d;
    mur_datos_planta(muro, n, &i, &d, NULL, NULL, NULL);
    if (anchoIzq != NULL) *anchoIzq = i;
    if (anchoDer != NULL) *anchoDer = d;
    return i + d;
}

void mur_diferencia_anchos(uint16_t npl, const muro_t *muro, double *difAnchoIzq, double *difAnchoDer)
{
    ASERTO(npl >= muro->primeraPlanta && npl <= muro->primeraPlanta + muro->numPlantas);
    double di = 0.0, dd = 0.0;
    // A step exists just at floors with a storey both below and above. A half-thickness of 0.2
    // under the floor and 0.15 over it gives 0.05; the base and the top give 0. In a valid wall
    // the differences are not negative.
    if (npl > muro->primeraPlanta && npl < muro->primeraPlanta + muro->numPlantas) {
        uint16_t k = indice_planta(muro, npl);
        di = muro->datosPlantas[k].anchoIzq - muro->datosPlantas[k + 1].anchoIzq;
        dd = muro->datosPlantas[k].anchoDer - muro->datosPlantas[k + 1].anchoDer;
    }
    if (difAnchoIzq != NULL) *difAnchoIzq = di;
    if (difAnchoDer != NULL) *difAnchoDer = dd;
}

void mur_asigna_datos_planta_sin_comprobar(muro_t *muro, uint16_t indice, double anchoIzq, double anchoDer,
                                           int32_t tipoApoyoEnMuro, double anchoViga, BOOL marcaPlanta)
{
    // Takes a row index, not a floor number, and checks no limits. The caller must leave
    // half-thicknesses that do not grow upwards and support kinds that the finished wall allows.
    ASERTO(indice < muro->numPlantas);
    if (indice >= muro->numPlantas) return;
    datos_planta_muro_t *p = &muro->datosPlantas[indice];
    p->anchoIzq = anchoIzq;
    p->anchoDer = anchoDer;
    p->tipoApoyoEnMuro = tipoApoyoEnMuro;
    p->anchoViga = anchoViga;
    p->marcaPlanta = marcaPlanta;
}

BOOL mur_igual_planta(const muro_t *a, const muro_t *b, uint16_t npl)
{
    // The same floor of the job is compared, which may be a different row in each wall when they
    // start at different floors.
    const datos_planta_muro_t *p = &a->datosPlantas[indice_planta(a, npl)];
    const datos_planta_muro_t *q = &b->datosPlantas[indice_planta(b, npl)];
    return SON_IGUALES(p->anchoIzq, q->anchoIzq) && SON_IGUALES(p->anchoDer, q->anchoDer) &&
                   SON_IGUALES(p->anchoViga, q->anchoViga) && p->tipoApoyoEnMuro == q->tipoApoyoEnMuro &&
                   p->marcaPlanta == q->marcaPlanta
               ? CIERTO
               : FALSO;
}

static const planta_t *planta_obra(const muro_t *muro, const obra_t *obra, uint16_t npl)
{
    ASERTO(npl >= 1 && npl <= obra->numPlantas);
    if (muro != NULL) ASERTO(npl > muro->primeraPlanta && npl <= muro->primeraPlanta + muro->numPlantas);
    if (npl < 1) npl = 1;
    // Floors count from 1 and obra->planta from 0. A number outside the job is clamped to the
    // nearest floor after the assertion, so a job with floors still yields a record.
    if (npl > obra->numPlantas) npl = obra->numPlantas;
    return &obra->planta[npl - 1];
}

uint16_t mur_hormigon_planta(const muro_t *muro, const obra_t *obra, uint16_t npl)
{
    return planta_obra(muro, obra, npl)->horm_adicional.indice;
}

double mur_altura_planta(const muro_t *muro, const obra_t *obra, uint16_t npl)
{
    return planta_obra(muro, obra, npl)->altura;
}

// ---------------------------------------------------------------- orientation

void mur_invierte_lados(muro_t *muro)
{
    // Swaps what is recorded by side: overhangs, half-thicknesses and pressures. The end points
    // are left to the caller, which must swap them as well or the faces would change place on the
    // plan.
    if (muro->cimentacion != NULL) {
        double t = muro->cimentacion->vueloIzquierda;
        muro->cimentacion->vueloIzquierda = muro->cimentacion->vueloDerecha;
        muro->cimentacion->vueloDerecha = t;
    }
    for (uint16_t k = 0; k < muro->numPlantas; k++) {
        double t = muro->datosPlantas[k].anchoIzq;
        muro->datosPlantas[k].anchoIzq = muro->datosPlantas[k].anchoDer;
        muro->datosPlantas[k].anchoDer = t;
    }
    if (muro->empujes != NULL) empmu_invierte(muro->empujes);
}

void mur_puntos_orientados(punto_t org, punto_t ext, muro_t *muro)
{
    double c, s;
    mt_parametros_segmento(org.x, org.y, ext.x, ext.y, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    // The sign of the projection on a fixed, slightly tilted direction decides the order of the
    // ends. A wall drawn to the right gives 0.996 and one drawn upwards 0.087, so both are kept;
    // to the left or downwards gives the negatives and is turned round. The tilt settles vertical
    // walls, whose projection on the x axis would be zero.
    if (c * 0.9961947 + s * 0.08715574 >= 0.0) {
        muro->org = org;
        muro->ext = ext;
    } else {
        muro->org = ext;
        muro->ext = org;
        // Reversing the ends exchanges left and right, so the data of the two sides is exchanged
        // too and each face stays where it was drawn.
        mur_invierte_lados(muro);
    }
}

BOOL mur_sentido(const muro_t *muro, punto_t p1, punto_t p2, BOOL *no_paralelo)
{
    double c1, s1, c2, s2;
    mt_parametros_segmento(muro->org.x, muro->org.y, muro->ext.x, muro->ext.y, NULL, &c1, &s1, MODULO_FUENTE,
                           __LINE__);
    mt_parametros_segmento(p1.x, p1.y, p2.x, p2.y, NULL, &c2, &s2, MODULO_FUENTE, __LINE__);
    // With unit directions this is the sine of the angle between the wall and the segment, so
    // segments running in opposite directions count as parallel.
    if (no_paralelo != NULL) *no_paralelo = fabs(c1 * s2 - s1 * c2) > 1e-7 ? CIERTO : FALSO;
    // The cosine of the angle gives the sense. A perpendicular segment gives about 0 and has no
    // definite answer, which is why no_paralelo is offered.
    return c1 * c2 + s1 * s2 > 0.0 ? CIERTO : FALSO;
}

void mur_espesor_planta_orientado(uint16_t npl, const muro_t *muro, punto_t p1, punto_t p2, double *izq,
                                  double *der)
{
    double i, d;
    mur_espesor_planta(npl, muro, &i, &d);
    // Seen along p1 to p2 against the wall's own direction, its left face is on the right, so the
    // two values change places.
    BOOL mismo = mur_sentido(muro, p1, p2, NULL);
    if (izq != NULL) *izq = mismo ? i : d;
    if (der != NULL) *der = mismo ? d : i;
}

void mur_vuelos_orientados(const muro_t *muro, punto_t p1, punto_t p2, double *izq, double *der)
{
    ASERTO_PUNTERO(muro->cimentacion);
    // A wall without a foundation gives two zeros after the assertion.
    double i = 0.0, d = 0.0;
    if (muro->cimentacion != NULL) {
        i = muro->cimentacion->vueloIzquierda;
        d = muro->cimentacion->vueloDerecha;
    }
    BOOL mismo = mur_sentido(muro, p1, p2, NULL);
    if (izq != NULL) *izq = mismo ? i : d;
    if (der != NULL) *der = mismo ? d : i;
}

void mur_anyade_copia(const muro_t *muro, uint16_t id, punto_t org, punto_t ext, obra_t *obra)
{
    ASERTO(id > 0);
    // The copy carries no reinforcement, whose faces mur_invierte_lados does not exchange when the
    // new position turns the wall round. It gets its identifier and end points before it joins the
    // job, which then owns it.
    muro_t *c = mur_copia(muro, obra, FALSO);
    c->id = id;
    mur_puntos_orientados(org, ext, c);
    arr_AnyadirPuntero(obra->muros, c);
}

// ---------------------------------------------------------------- references

BOOL mur_referencia_usada(const char *referencia, const muro_t *muro, const array_t *muros)
{
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const muro_t *m = mur_muro(muros, i);
        // The wall given is left out of the search, so it can keep its own reference. Letter case
        // does not distinguish two references.
        if (m == muro || m->referencia == NULL) continue;
        if (cad_cadenas_iguales_may_o_min(m->referencia, referencia)) return CIERTO;
    }
    return FALSO;
}

static void referencia_defecto(char *buffer, uint16_t tamanyo)
{
    char *t = obramsg_texto("#1741#");
    // The text is cut to the size of the buffer, and a missing catalogue text leaves it empty. The
    // catalogue copy is released here, so callers own nothing but their buffer.
    snprintf(buffer, tamanyo, "%s", t != NULL ? t : "");
    if (t != NULL) msg_libera(t);
}

// A reference as the comparison of references sees it: letters A to Z as a
// to z, every other byte as it is.
static std::string clave_referencia(const char *r)
{
    std::string k = r != NULL ? r : "";
    for (char &c : k)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return k;
}

// The keys of the references of walls desde..n-1 (walls without one have
// none).
static void anyade_claves(const array_t *muros, uint32_t desde, std::unordered_set<std::string> &usadas)
{
    const uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = desde; i < n; i++) {
        const muro_t *m = mur_muro(muros, i);
        if (m->referencia != NULL) usadas.insert(clave_referencia(m->referencia));
    }
}

void mur_genera_referencia(const array_t *muros, BOOL desdeDefecto, char *buffer, uint16_t tamanyo)
{
    ASERTO(tamanyo > 1);
    // Without desdeDefecto the search starts from what the caller has already put in buffer, which
    // must therefore hold a terminated text.
    if (desdeDefecto) referencia_defecto(buffer, tamanyo);
    // The references in use, looked up at every candidate (the same answer
    // as mur_referencia_usada without walking every wall each time).
    std::unordered_set<std::string> usadas;
    anyade_claves(muros, 0, usadas);
    BOOL rellenado = FALSO;
    while (usadas.count(clave_referencia(buffer)) != 0) {
        // ref_siguiente turns the candidate into the next one in place, within the room left for
        // the terminator, and fails when the sequence has run out.
        if (ref_siguiente(buffer, (unsigned short)(tamanyo - 1))) continue;
        // A search that began in the middle gets one more run from the default text, which covers
        // the references before its start. If that also runs out, the error is raised and buffer
        // is left with a reference already in use.
        if (rellenado) {
            ERROR_INTERNO();
            return;
        }
        rellenado = CIERTO;
        referencia_defecto(buffer, tamanyo);
    }
}

// Memory kept between calls that generate default references for a growing array of walls. It
// holds the keys already gathered and the point the sequence has reached, so a run of new walls
// does not rescan the earlier ones each time. It owns none of the walls it points to.
struct mur_referencias_t {
    const array_t *muros = NULL;   // NULL: nothing kept, start from the default
    uint16_t tamanyo = 0;
    std::string defecto;
    uint32_t vistos = 0;                 // walls 0..vistos-1 have their keys in usadas
    const muro_t *ultimo = NULL;         // wall vistos-1 as it was seen
    BOOL ultimoConReferencia = FALSO;
    std::string claveUltimo;
    std::unordered_set<std::string> usadas;
    std::string desde;   // every reference of the sequence before this one is in use
};

mur_referencias_t *mur_referencias_crea(void) { return new mur_referencias_t; }

void mur_referencias_libera(mur_referencias_t *referencias) { delete referencias; }

// Whether the walls the record has seen are still walls 0..vistos-1 of the
// array with the same references (the last one looked at).
static BOOL mismos_muros_vistos(const mur_referencias_t *r, const array_t *muros, uint16_t tamanyo,
                                const char *defecto)
{
    // A different array, buffer size or default text would lead to another sequence, so any of
    // them discards what was kept.
    if (r->muros == NULL || r->muros != muros || r->tamanyo != tamanyo || r->defecto != defecto) return FALSO;
    if (arr_GetNumElementos(muros) < r->vistos) return FALSO;
    if (r->vistos == 0) return CIERTO;
    // The last wall seen stands for all those before it. The record therefore suits runs in which
    // walls are just appended; a change to an earlier wall calls for a new record.
    const muro_t *m = mur_muro(muros, r->vistos - 1);
    if (m != r->ultimo || (m->referencia != NULL) != r->ultimoConReferencia) return FALSO;
    return m->referencia == NULL || clave_referencia(m->referencia) == r->claveUltimo ? CIERTO : FALSO;
}

void mur_genera_referencia_defecto(mur_referencias_t *referencias, const array_t *muros, char *buffer,
                                   uint16_t tamanyo)
{
    mur_referencias_t *r = referencias;
    if (r == NULL || muros == NULL) {
        mur_genera_referencia(muros, CIERTO, buffer, tamanyo);
        return;
    }
    ASERTO(tamanyo > 1);
    referencia_defecto(buffer, tamanyo);
    // On a mismatch the keys are dropped and the search goes back to the default text. Setting
    // vistos to 0 makes the next step gather the keys of the whole array again.
    if (!mismos_muros_vistos(r, muros, tamanyo, buffer)) {
        r->muros = muros;
        r->tamanyo = tamanyo;
        r->defecto = buffer;
        r->vistos = 0;
        r->usadas.clear();
        r->desde = buffer;
    }
    // With 10 walls seen and 12 in the array, just walls 10 and 11 add their keys.
    anyade_claves(muros, r->vistos, r->usadas);
    r->vistos = arr_GetNumElementos(muros);
    if (r->vistos > 0) {
        r->ultimo = mur_muro(muros, r->vistos - 1);
        r->ultimoConReferencia = r->ultimo->referencia != NULL;
        r->claveUltimo = clave_referencia(r->ultimo->referencia);
    }
    // The search resumes at the stored candidate instead of the default text, since the ones
    // before it were found in use earlier.
    snprintf(buffer, tamanyo, "%s", r->desde.c_str());
    while (r->usadas.count(clave_referencia(buffer)) != 0) {
        if (ref_siguiente(buffer, (unsigned short)(tamanyo - 1))) continue;
        // The sequence ran out: the plain search's answer and its error.
        r->muros = NULL;
        mur_genera_referencia(muros, CIERTO, buffer, tamanyo);
        return;
    }
    // The candidate returned is kept as the next starting point although no wall has it yet. The
    // next call tests it again: if the wall was added it moves on, and if not it offers the same
    // reference.
    r->desde = buffer;
}

void mur_genera_referencias_ausentes(array_t *muros)
{
    char buf[MUR_TAM_REFERENCIA];
    referencia_defecto(buf, sizeof buf);
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = 0; i < n; i++) {
        muro_t *m = mur_muro(muros, i);
        // Walls with a reference do not advance the sequence: the first wall without one gets the
        // default text and the following ones its successors.
        if (m->referencia != NULL) continue;
        m->referencia = cad_duplica(buf);
        ref_siguiente(buf, sizeof buf - 1);
    }
}

void mur_renumera_empujes(uint32_t indice, array_t *muros)
{
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    // To be called once for each pressure removed from the job, with the position it had. A second
    // call for the same removal would shift the indices again.
    for (uint32_t i = 0; i < n; i++) empmu_renumera(mur_muro(muros, i)->empujes, indice);
}

// ---------------------------------------------------------------- foundations

int32_t mur_tipo_cimentacion(const muro_t *muro) { return muro->tipo_cimentacion; }

BOOL mur_con_alguna_cimentacion(const muro_t *muro)
{
    ASERTO(muro->tipo_cimentacion >= 0 && muro->tipo_cimentacion <= 3);
    return con_cimentacion(muro->tipo_cimentacion);
}

BOOL mur_con_viga_o_zapata(const muro_t *muro)
{
    ASERTO(muro->tipo_cimentacion >= 0 && muro->tipo_cimentacion <= 3);
    return muro->tipo_cimentacion == MURO_VIGA_CIMENTACION || muro->tipo_cimentacion == MURO_ZAPATA_CORRIDA ? CIERTO
                                                                                                           : FALSO;
}

void mur_datos_cimentacion(const muro_t *muro, double *vueloIzquierda, double *vueloDerecha, double *canto,
                           double *tensionAdmisible, double *moduloBalasto)
{
    ASERTO_PUNTERO(muro->cimentacion);
    const cimentacion_muro_t *c = muro->cimentacion;
    // Without a foundation the output variables keep whatever the caller had in them.
    if (c == NULL) return;
    if (vueloIzquierda != NULL) *vueloIzquierda = c->vueloIzquierda;
    if (vueloDerecha != NULL) *vueloDerecha = c->vueloDerecha;
    if (canto != NULL) *canto = c->canto;
    if (tensionAdmisible != NULL) *tensionAdmisible = c->tensionAdmisible;
    if (moduloBalasto != NULL) *moduloBalasto = c->moduloBalasto;
}

int32_t mur_estado_calculo_cimentacion(const muro_t *muro)
{
    // A wall without a foundation answers 0, the same as a foundation not calculated.
    return muro->cimentacion != NULL ? muro->cimentacion->estado_calculo : 0;
}

arm_zapata_corrida_t *mur_datos_zapata_corrida(const muro_t *muro)
{
    ASERTO(muro->tipo_cimentacion == MURO_ZAPATA_CORRIDA && muro->cimentacion != NULL);
    // The record returned still belongs to the wall, and changing the foundation kind frees it. It
    // is null while the footing has not been calculated.
    return muro->cimentacion != NULL ? muro->cimentacion->arm_zapata_corrida : NULL;
}

double mur_recubrimiento_zapata(const obra_t *obra)
{
    const opcVigas_t *o = obra->datosRes.opcVigas;
    ASERTO_PUNTERO(o);
    return o != NULL ? o->recubrimiento_cimentacion[1] : 0.0;
}

double mur_ancho_total_cimentacion(const muro_t *muro)
{
    // The foundation is measured under the lowest storey. Half-thicknesses of 0.2 with overhangs
    // of 0.25 give 0.9.
    double e = muro->numPlantas > 0 ? muro->datosPlantas[0].anchoIzq + muro->datosPlantas[0].anchoDer : 0.0;
    if (muro->cimentacion != NULL) e += muro->cimentacion->vueloIzquierda + muro->cimentacion->vueloDerecha;
    return e;
}

void mur_asigna_tipo_cimentacion(int32_t tipo, muro_t *muro)
{
    if (tipo == muro->tipo_cimentacion) return;
    if (tipo < 0 || tipo > 3) {
        ERROR_INTERNO();
        return;
    }
    cimentacion_muro_t *c = muro->cimentacion;
    // A calculation made for the old kind no longer applies. The reinforcement and the state are
    // cleared together to keep the rule that links them.
    if (c != NULL) {
        libera_arm_zapata(c);
        c->estado_calculo = 0;
    }
    int32_t antes = muro->tipo_cimentacion;
    double espesor = muro->numPlantas > 0 ? muro->datosPlantas[0].anchoIzq + muro->datosPlantas[0].anchoDer : 0.0;
    if (tipo == MURO_CON_VINCULACION_EXTERIOR) {
        // The record c pointed to is gone after this call, and the rest of the function does not
        // use c for this kind.
        libera_cimentacion(muro);
    } else if (tipo == MURO_SIN_VINCULACION_EXTERIOR) {
        if (c != NULL) {
            // This kind takes no overhangs, stress or subgrade modulus, so they are zeroed and the
            // depth becomes 0.25, the same values a newly created record gets below.
            c->vueloIzquierda = c->vueloDerecha = 0.0;
            c->tensionAdmisible = c->moduloBalasto = 0.0;
            c->canto = 0.25;
        } else {
            muro->cimentacion = cimentacion_nueva(0.0, 0.0, 0.25, 0.0, 0.0);
        }
    } else if (c != NULL) {
        // A footing may be up to 5.0 wide in total but a foundation beam 2.5. A 0.4 wall with
        // overhangs of 1.5 adds up to 3.4, so both overhangs return to 0.25.
        if (antes == MURO_ZAPATA_CORRIDA && tipo == MURO_VIGA_CIMENTACION &&
            espesor + c->vueloIzquierda + c->vueloDerecha > 2.5)
            c->vueloIzquierda = c->vueloDerecha = 0.25;
        // The earlier kind had set these values to zero, and zero lies outside the range
        // mur_asigna_datos_cimentacion accepts. The overhangs are restored just when both are
        // zero, so values entered meanwhile are kept.
        if (antes == MURO_SIN_VINCULACION_EXTERIOR) {
            c->tensionAdmisible = 20.0;
            c->moduloBalasto = 1000.0;
            if (c->vueloIzquierda == 0.0 && c->vueloDerecha == 0.0) c->vueloIzquierda = c->vueloDerecha = 0.25;
        }
    } else {
        muro->cimentacion = cimentacion_defecto();
    }
    // Reads the wall's pointer again because the record may have been created just above, when c
    // is null. The cap is the depth limit that mur_asigna_datos_cimentacion applies to footings.
    if (tipo == MURO_ZAPATA_CORRIDA && ES_MAYOR(muro->cimentacion->canto, 2.0)) muro->cimentacion->canto = 2.0;
    muro->tipo_cimentacion = tipo;
}

void mur_asigna_valores_cimentacion(double vi, double vd, double canto, double tension, double balasto, muro_t *muro)
{
    cimentacion_muro_t *c = muro->cimentacion;
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    // Changing a value of a calculated foundation moves it to state 2, while writing the same
    // values again leaves the state alone. The reinforcement stays, which agrees with a nonzero
    // state. Ranges are not checked here.
    if (c->estado_calculo != 0 &&
        (!SON_IGUALES(vi, c->vueloIzquierda) || !SON_IGUALES(vd, c->vueloDerecha) || !SON_IGUALES(canto, c->canto) ||
         !SON_IGUALES(tension, c->tensionAdmisible) || !SON_IGUALES(balasto, c->moduloBalasto)))
        c->estado_calculo = 2;
    c->vueloIzquierda = vi;
    c->vueloDerecha = vd;
    c->canto = canto;
    c->tensionAdmisible = tension;
    c->moduloBalasto = balasto;
}

// Error of thickness plus both overhangs for the foundation kind, 0 when fine.
static int error_total_cimentacion(int32_t tipo, double total)
{
    // The limits apply to the whole width, so overhangs that are each acceptable can still fail
    // together. The tolerance lets a sum meant to be exactly 2.5 pass despite rounding.
    if (tipo == MURO_VIGA_CIMENTACION && total > 2.5 + TOL_LIMITE) return MUR_ERR_TOTAL_VIGA;
    if (tipo == MURO_ZAPATA_CORRIDA && total > 5.0 + TOL_LIMITE) return MUR_ERR_TOTAL_ZAPATA;
    if (tipo == MURO_SIN_VINCULACION_EXTERIOR && total > 2.5 + TOL_LIMITE) return MUR_ERR_TOTAL_SIN_VINC;
    return 0;
}

static BOOL fuera(double v, double min, double max) { return v < min - TOL_LIMITE || v > max + TOL_LIMITE; }

int mur_asigna_datos_cimentacion(muro_t *muro, const double *vueloIzquierda, const double *vueloDerecha,
                                 const double *canto, const double *tensionAdmisible, const double *moduloBalasto)
{
    cimentacion_muro_t *c = muro->cimentacion;
    ASERTO_PUNTERO(c);
    if (c == NULL) return 0;
    int32_t tipo = muro->tipo_cimentacion;
    // A null pointer keeps the stored value. The five resulting values are stored together at the
    // end, so an error code means that nothing was changed.
    double vi = vueloIzquierda != NULL ? *vueloIzquierda : c->vueloIzquierda;
    double vd = vueloDerecha != NULL ? *vueloDerecha : c->vueloDerecha;
    double h = canto != NULL ? *canto : c->canto;
    double t = tensionAdmisible != NULL ? *tensionAdmisible : c->tensionAdmisible;
    double k = moduloBalasto != NULL ? *moduloBalasto : c->moduloBalasto;
    double espesor = muro->numPlantas > 0 ? muro->datosPlantas[0].anchoIzq + muro->datosPlantas[0].anchoDer : 0.0;
    // The total is tested before the single ranges and decides which error is reported: a beam
    // under a 0.4 wall with overhangs 1.0 and 1.2 totals 2.6 and returns MUR_ERR_TOTAL_VIGA.
    // Values not given count in the total but are not tested by themselves.
    int e = error_total_cimentacion(tipo, espesor + vi + vd);
    if (e != 0) return e;
    double vmax = tipo == MURO_ZAPATA_CORRIDA ? 5.0 : 2.5;
    if (vueloIzquierda != NULL && fuera(vi, 0.0, vmax)) return MUR_ERR_VUELO;
    if (vueloDerecha != NULL && fuera(vd, 0.0, vmax)) return MUR_ERR_VUELO;
    if (canto != NULL) {
        // The lower bound is larger than the tolerance, so a depth of 0 is refused.
        if (tipo == MURO_ZAPATA_CORRIDA && fuera(h, 0.00001, 2.0)) return MUR_ERR_CANTO_ZAPATA;
        if (tipo != MURO_ZAPATA_CORRIDA && fuera(h, 0.00001, 3.0)) return MUR_ERR_CANTO;
    }
    if (tensionAdmisible != NULL && fuera(t, 1.0, 200.0)) return MUR_ERR_TENSION;
    if (moduloBalasto != NULL && fuera(k, 1.0, 1000000.0)) return MUR_ERR_BALASTO;
    mur_asigna_valores_cimentacion(vi, vd, h, t, k, muro);
    return 0;
}

BOOL mur_comprobar_datos_cimentacion_para_zapata_corrida(const muro_t *muro)
{
    if (muro->tipo_cimentacion != MURO_ZAPATA_CORRIDA) return CIERTO;
    const cimentacion_muro_t *c = muro->cimentacion;
    ASERTO_PUNTERO(c);
    if (c == NULL || c->canto <= 0.0) return CIERTO;
    const double vuelos[2] = {c->vueloIzquierda, c->vueloDerecha};
    for (double v : vuelos) {
        // Each overhang must be between half the depth and twice the depth. With a depth of 0.5,
        // an overhang of 0.25 gives 0.5 and passes, while 1.2 gives 2.4 and fails. A side without
        // overhang is exempt.
        if (!ES_MAYOR(v, 0.0)) continue;
        double r = v / c->canto;
        if (ES_MAYOR(r, 2.0) || ES_MENOR(r, 0.5)) return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- support kinds

BOOL mur_apoyo_con_viga(int32_t tipo)
{
    if (tipo < 1 || tipo > 8) {
        ERROR_INTERNO();
        return FALSO;
    }
    return tipo >= 2 && tipo <= 6 ? CIERTO : FALSO;
}

// A side bears its slab where the wall beam takes a width for it: a beam
// not resting on its wall has its attached widths by the default rule, and
// the kinds with a beam put the slab's beam beside the wall; kinds 1, 7 and
// 8 allow no attached width (the flange rule of kind 1 asserts it 0), so a
// slab beside them must not make one.
BOOL mur_apoyo_con_losa(int32_t tipoApoyo)
{
    // Kind 0 is answered here because mur_apoyo_con_viga raises an internal error for kinds
    // outside 1 to 8.
    if (tipoApoyo == 0) return CIERTO;
    return mur_apoyo_con_viga(tipoApoyo);
}

// The kinds one storey k of the wall allows by itself (k not the top).
static void tipos_planta_indice(const muro_t *muro, uint16_t k, BOOL p[MUR_NUM_TIPOS_APOYO])
{
    for (int t = 0; t < MUR_NUM_TIPOS_APOYO; t++) p[t] = FALSO;
    // Nothing stands above the top storey, so it has its own two kinds, 7 and 8, which no lower
    // storey allows.
    if (k + 1 >= muro->numPlantas) {
        p[7] = p[8] = CIERTO;
        return;
    }
    const datos_planta_muro_t *a = &muro->datosPlantas[k], *b = &muro->datosPlantas[k + 1];
    // Below the top the choice depends on whether the wall keeps its thickness through the floor.
    // Equal half-thicknesses on both sides allow 1, 2, 4, 5 and 6; a step on either side leaves 1
    // and 3.
    BOOL iguales = SON_IGUALES(a->anchoIzq, b->anchoIzq) && SON_IGUALES(a->anchoDer, b->anchoDer);
    p[1] = CIERTO;
    if (iguales) p[2] = p[4] = p[5] = p[6] = CIERTO;
    else p[3] = CIERTO;
}

void mur_tipos_apoyo_planta(const muro_t *muro, uint16_t npl, BOOL permitidos[MUR_NUM_TIPOS_APOYO])
{
    tipos_planta_indice(muro, indice_planta(muro, npl), permitidos);
}

void mur_tipos_apoyo_permitidos(const obra_t *obra, const muro_t *muro, uint16_t npl,
                                BOOL permitidos[MUR_NUM_TIPOS_APOYO])
{
    uint16_t k = indice_planta(muro, npl);
    // Without a job there are no groups to consult, and the top storey is judged alone, so both
    // cases use the row's own answer.
    if (obra == NULL || k + 1 >= muro->numPlantas) {
        tipos_planta_indice(muro, k, permitidos);
        return;
    }
    // Every floor of the floor's group must allow the kind.
    uint16_t g = obra_grupo_de_planta(obra, npl);
    uint16_t primera = obra_primera_planta_grupo(obra, g);
    uint16_t ultima = (uint16_t)(primera + obra_numplantas_grupo(obra, g) - 1);
    // Starts with every kind allowed and removes those that some floor of the group refuses. Entry
    // 0 is not a kind and stays false.
    for (int t = 0; t < MUR_NUM_TIPOS_APOYO; t++) permitidos[t] = t != 0 ? CIERTO : FALSO;
    for (uint16_t d = primera; d <= ultima; d++) {
        // Floors of the group outside the wall have no row and do not restrict the choice.
        if (d <= muro->primeraPlanta || d > muro->primeraPlanta + muro->numPlantas) continue;
        BOOL p[MUR_NUM_TIPOS_APOYO];
        tipos_planta_indice(muro, (uint16_t)(d - muro->primeraPlanta - 1), p);
        // If the wall keeps its thickness above floor 3 and has a step above floor 4 of the same
        // group, the sets 1, 2, 4, 5, 6 and 1, 3 leave just kind 1 for both.
        for (int t = 0; t < MUR_NUM_TIPOS_APOYO; t++) permitidos[t] = permitidos[t] && p[t];
    }
}

static int menor_permitido(const BOOL p[MUR_NUM_TIPOS_APOYO])
{
    for (int t = 1; t < MUR_NUM_TIPOS_APOYO; t++)
        if (p[t]) return t;
    return 0;
}

BOOL mur_corrige_tipo_apoyo(const obra_t *obra, muro_t *muro, uint16_t indice, BOOL avisar)
{
    ASERTO(indice < muro->numPlantas);
    if (indice >= muro->numPlantas) return FALSO;
    uint16_t npl = (uint16_t)(muro->primeraPlanta + 1 + indice);
    BOOL p[MUR_NUM_TIPOS_APOYO];
    mur_tipos_apoyo_permitidos(obra, muro, npl, p);
    int32_t t = muro->datosPlantas[indice].tipoApoyoEnMuro;
    // A valid kind is left alone and the result is FALSO, so CIERTO means the row was changed.
    if (t >= 1 && t <= 8 && p[t]) return FALSO;
    // The lowest allowed kind is taken: 1 for an intermediate storey and 7 for the top one.
    int nuevo = menor_permitido(p);
    // The set would be empty if a lower storey shared its group with the top one, as 1 to 6 and 7,
    // 8 have nothing in common. The rule that the end group has a single floor rules that out.
    if (nuevo == 0) {
        ERROR_INTERNO();
        return FALSO;
    }
    muro->datosPlantas[indice].tipoApoyoEnMuro = nuevo;
    if (avisar) {
        const char *f = msg_texto(CATALOGO_UNIDIR, 1404);
        aviso_interno(f != NULL ? f : "", FALSO, (int)muro->id, (int)npl);
    }
    return CIERTO;
}

void obra_corrige_tipos_apoyo_muros(obra_t *obra)
{
    uint32_t n = obra->muros != NULL ? arr_GetNumElementos(obra->muros) : 0;
    for (uint32_t i = 0; i < n; i++) {
        muro_t *m = mur_muro(obra->muros, i);
        BOOL cambio = FALSO;
        // Each storey is corrected with a notice to the user, and a wall is marked for redrawing
        // just when one of its kinds changed.
        for (uint16_t k = 0; k < m->numPlantas; k++)
            if (mur_corrige_tipo_apoyo(obra, m, k, CIERTO)) cambio = CIERTO;
        if (cambio) m->rehacerDibujo = REH_POR_CAMBIOS_DE_ANCHOS;
    }
}

// ---------------------------------------------------------------- floor data

// Carries value v of storey i on one side (0 left, 1 right): upwards every
// storey wider than v takes v, downwards every narrower one, each scan
// stopping at the first storey that needs nothing.
static void arrastra(datos_planta_muro_t *d, uint16_t n, uint16_t i, int lado, double v)
{
    auto val = [&](uint16_t k) -> double & { return lado == 0 ? d[k].anchoIzq : d[k].anchoDer; };
    // With 0.3, 0.25, 0.2, 0.2 from the bottom, setting row 1 to 0.15 gives 0.3, 0.15, 0.15, 0.15,
    // and setting row 2 to 0.28 gives 0.3, 0.28, 0.28, 0.2. Stopping at the first row that fits is
    // enough because the values do not grow upwards.
    val(i) = v;
    for (uint16_t k = (uint16_t)(i + 1); k < n && val(k) > v; k++) val(k) = v;
    // The index is signed so that the loop can end below row 0.
    for (int k = (int)i - 1; k >= 0 && val((uint16_t)k) < v; k--) val((uint16_t)k) = v;
}

// Whether every storey but the edited one keeps the limits of the kind.
static BOOL otras_validas(const datos_planta_muro_t *d, uint16_t n, uint16_t editada, int32_t tipo)
{
    for (uint16_t k = 0; k < n; k++)
        if (k != editada && !espesor_valido(tipo, d[k].anchoIzq + d[k].anchoDer)) return FALSO;
    return CIERTO;
}

int mur_asigna_datos_planta(muro_t *muro, obra_t *obra, uint16_t npl, const double *anchoIzq,
                            const double *anchoDer, const int32_t *tipoApoyoEnMuro, const double *anchoViga,
                            const BOOL *marcaPlanta)
{
    uint16_t k = indice_planta(muro, npl);
    uint16_t n = muro->numPlantas;
    datos_planta_muro_t *actual = &muro->datosPlantas[k];
    double ai = anchoIzq != NULL ? *anchoIzq : actual->anchoIzq;
    double ad = anchoDer != NULL ? *anchoDer : actual->anchoDer;

    // Every given value is checked before anything is stored.
    if (!espesor_valido(muro->tipo, ai + ad))
        return muro->tipo == MURO_FABRICA ? MUR_ERR_ESPESOR_FABRICA : MUR_ERR_ESPESOR_HA;
    if (muro->cimentacion != NULL) {
        int e = error_total_cimentacion(muro->tipo_cimentacion,
                                        ai + ad + muro->cimentacion->vueloIzquierda + muro->cimentacion->vueloDerecha);
        if (e != 0) return e;
    }
    // The edit is made on a copy of the rows, so an error found halfway leaves the wall untouched
    // and just the copy has to be freed.
    datos_planta_muro_t *nuevo = (datos_planta_muro_t *)mem_calloc(n, sizeof *nuevo);
    memcpy(nuevo, muro->datosPlantas, n * sizeof *nuevo);
    int error = 0;
    if (anchoIzq != NULL) {
        arrastra(nuevo, n, k, 0, ai);
        // Carrying one side changes the total thickness of other storeys. In a basement wall with
        // halves 0.2 and 0.7 at the bottom, raising the left of the storey above to 0.35 makes the
        // bottom 1.05 thick and the edit is refused.
        if (!otras_validas(nuevo, n, k, muro->tipo)) error = MUR_ERR_SEMIANCHO_OTRAS;
    }
    if (error == 0 && anchoDer != NULL) {
        arrastra(nuevo, n, k, 1, ad);
        if (!otras_validas(nuevo, n, k, muro->tipo)) error = MUR_ERR_SEMIANCHO_OTRAS;
    }
    if (error == 0 && anchoIzq != NULL && fuera(ai, 0.0, 2.0)) error = MUR_ERR_SEMIANCHO;
    if (error == 0 && anchoDer != NULL && fuera(ad, 0.0, 2.0)) error = MUR_ERR_SEMIANCHO;
    if (error == 0 && tipoApoyoEnMuro != NULL) {
        ASERTO(*tipoApoyoEnMuro >= 1 && *tipoApoyoEnMuro <= 8);
        if (*tipoApoyoEnMuro >= 1 && *tipoApoyoEnMuro <= 8) nuevo[k].tipoApoyoEnMuro = *tipoApoyoEnMuro;
    }
    if (error == 0 && anchoViga != NULL && fuera(*anchoViga, 0.2, 1.0)) error = MUR_ERR_ANCHO_VIGA;
    if (error != 0) {
        mem_free(nuevo);
        return error;
    }
    if (anchoViga != NULL) nuevo[k].anchoViga = *anchoViga;
    if (marcaPlanta != NULL) nuevo[k].marcaPlanta = *marcaPlanta;
    BOOL anchos_cambian = FALSO;
    for (uint16_t j = 0; j < n; j++)
        if (nuevo[j].anchoIzq != muro->datosPlantas[j].anchoIzq || nuevo[j].anchoDer != muro->datosPlantas[j].anchoDer)
            anchos_cambian = CIERTO;
    mem_free(muro->datosPlantas);
    muro->datosPlantas = nuevo;
    // A changed thickness can alter the allowed kinds of the storeys on either side of each step,
    // so all the rows are checked again, after the new ones are in place.
    if (anchos_cambian)
        for (uint16_t j = 0; j < n; j++) mur_corrige_tipo_apoyo(obra, muro, j, FALSO);
    // The edited storey is checked even when its widths stay the same, because the kind just given
    // may not be allowed there. It is then replaced by the lowest allowed one without a notice,
    // and the result is still 0.
    if (obra != NULL) mur_corrige_tipo_apoyo(obra, muro, k, FALSO);
    return 0;
}

BOOL mur_asigna_anchos_planta(muro_t *muro, obra_t *obra, uint16_t npl, double *anchoIzq, double *anchoDer)
{
    int e = mur_asigna_datos_planta(muro, obra, npl, anchoIzq, anchoDer, NULL, NULL, NULL);
    if (e == 0) return CIERTO;
    char *t = mur_texto_error(e, npl);
    aviso_interno("%s", FALSO, t);
    cad_libera(t);
    // After a refused edit the caller's variables receive the values still stored in the wall,
    // overwriting the ones refused.
    mur_datos_planta(muro, npl, anchoIzq, anchoDer, NULL, NULL, NULL);
    return FALSO;
}

BOOL mur_corrige_anchos(muro_t *muro, int32_t tipo)
{
    ASERTO(tipo == MURO_HA_SOTANO || tipo == MURO_FABRICA);
    uint16_t n = muro->numPlantas;
    if (n == 0) return FALSO;
    datos_planta_muro_t *d = muro->datosPlantas;
    BOOL cambio = FALSO;
    auto pon = [&](uint16_t k, double i, double dd) {
        // The comparison is exact, so the result is CIERTO just when a stored value really differs
        // from before.
        if (d[k].anchoIzq != i || d[k].anchoDer != dd) cambio = CIERTO;
        d[k].anchoIzq = i;
        d[k].anchoDer = dd;
    };
    auto sobre_max = [&](uint16_t k) {
        double e = d[k].anchoIzq + d[k].anchoDer;
        return tipo == MURO_FABRICA ? e > MURO_FABRICA_ANCHO_MAX + TOL_LIMITE : e >= MURO_HA_ANCHO_MAX - TOL_LIMITE;
    };
    // Maximum, from the top down.
    double ri = tipo == MURO_FABRICA ? 1.0 : 0.49, rd = ri;
    for (int k = n - 1; k >= 0; k--) {
        if (!sobre_max((uint16_t)k)) {
            ri = d[k].anchoIzq;
            rd = d[k].anchoDer;
            continue;
        }
        // The storey and those below it take the halves of the last one within the limit. In a
        // basement wall with thicknesses 0.4, 0.6 and 1.2 from the top, the lowest becomes 0.6.
        // Going on down to row 0 suits a wall that does not get thinner downwards.
        for (int j = k; j >= 0; j--) pon((uint16_t)j, ri, rd);
        break;
    }
    // Minimum, from the bottom up.
    double mi = tipo == MURO_FABRICA ? 0.025 : 0.05, md = mi;
    for (uint16_t k = 0; k < n; k++) {
        if (d[k].anchoIzq + d[k].anchoDer >= espesor_min(tipo) - TOL_LIMITE) {
            mi = d[k].anchoIzq;
            md = d[k].anchoDer;
            continue;
        }
        // A storey below the minimum and those above it take the halves of the last good one
        // beneath. When masonry storeys of 0.2 and 0.08 become a basement wall, the upper one
        // turns into 0.2, which keeps the thickness from growing upwards.
        for (uint16_t j = k; j < n; j++) pon(j, mi, md);
        break;
    }
    return cambio;
}

// ---------------------------------------------------------------- messages

static char *formatea(const char *token, int n, double a, double b)
{
    char *t = obramsg_texto(token);
    char buf[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The catalogue text is itself the format, so n must match the number of real values it
    // expects. The result is cut to the local buffer and returned as a new string that the caller
    // frees with cad_libera.
    if (n == 0) snprintf(buf, sizeof buf, "%s", t != NULL ? t : "");
    else if (n == 1) snprintf(buf, sizeof buf, t != NULL ? t : "", a);
    else snprintf(buf, sizeof buf, t != NULL ? t : "", a, b);
#pragma GCC diagnostic pop
    if (t != NULL) msg_libera(t);
    return cad_duplica(buf);
}

static char *formatea_planta(const char *token, uint16_t npl)
{
    char *t = obramsg_texto(token);
    char buf[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Separate from formatea because these texts expect the floor as an integer, and passing a
    // double for it would not match the format.
    snprintf(buf, sizeof buf, t != NULL ? t : "", (int)npl);
#pragma GCC diagnostic pop
    if (t != NULL) msg_libera(t);
    return cad_duplica(buf);
}

char *mur_texto_error(int codigo, uint16_t npl)
{
    switch (codigo) {
    case MUR_ERR_BALASTO: return formatea("#1656#", 0, 0, 0);
    case MUR_ERR_TENSION: return formatea("#1657#", 0, 0, 0);
    case MUR_ERR_CANTO: return formatea("#1658#", 2, 0.0, 3.0);
    // Both depth errors share one text and differ in the upper limit shown. The limits here repeat
    // those tested in mur_asigna_datos_cimentacion and must change with them.
    case MUR_ERR_CANTO_ZAPATA: return formatea("#1658#", 2, 0.0, 2.0);
    case MUR_ERR_VUELO: return formatea("#1659#", 0, 0, 0);
    case MUR_ERR_SEMIANCHO: return formatea_planta("#1660#", npl);
    case MUR_ERR_ANCHO_VIGA: return formatea_planta("#1661#", npl);
    case MUR_ERR_SEMIANCHO_OTRAS: {
        char *a = formatea_planta("#1660#", npl);
        char *b = formatea("#1737#", 0, 0, 0);
        // Joins the half-thickness message and the note about the other storeys into a new string,
        // so the two parts are freed here and the caller frees one result, as in the other cases.
        char *r = cad_formato("%s %s", a, b);
        cad_libera(a);
        cad_libera(b);
        return r;
    }
    // The thickness texts take the maximum first and then the minimum, the reverse of the depth
    // text.
    case MUR_ERR_ESPESOR_HA: return formatea("#1738#", 2, 1.0, 0.1);
    case MUR_ERR_ESPESOR_FABRICA: return formatea("#1763#", 2, 2.0, 0.05);
    case MUR_ERR_TOTAL_VIGA: return formatea("#1764#", 1, 2.5, 0);
    case MUR_ERR_TOTAL_ZAPATA: return formatea("#1765#", 1, 5.0, 0);
    case MUR_ERR_TOTAL_SIN_VINC: return formatea("#1766#", 1, 2.5, 0);
    // An unknown code still returns an allocated string, so callers can pass the result to
    // cad_libera without a special case.
    default: ERROR_INTERNO(); return cad_duplica("");
    }
}
