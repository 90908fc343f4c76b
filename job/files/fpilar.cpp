// fpilar.cpp - column records of the main job file, written at the current
// version and read from every version.
//
// A steel column piece of a file from before the profile series is the
// member its old reference gives in the file's old tables (pzmetold); of a
// file from before the piece library, the member of its one profile.
//
// Mended: an old reference beyond the file's tables, or a profile no member
// takes, was an assertion and then a piece on a profile that does not
// exist; the file is refused with its read error.
//
// A steel column of a file before the plate records takes the default plate
// data of its piece.  Where there are none the job would be read with a
// steel column and no plate, which its next save could not write: the job
// is refused instead ("#9602#", the column named).
//
// Mended: plate data whose stored steels no longer are the job's (another
// rolled-steel code, or a steel table changed under the stored index) were
// an assertion and then read with indices that named other steels; the
// plate takes the default steels, its results are dropped (the plate is
// dimensioned again) and the columns are named once in one warning
// ("#9606#").  Plate results that read whole but no longer fit the column
// are dropped with a warning naming it ("#9607#").
#define MODULO_FUENTE "fpilar (ENTPIL2)"

#include "fpilar.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "cotas.h"
#include "obcarpil.h"
#include "obra.h"
#include "obramsg.h"
#include "piezas.h"
#include "pzmetcal.h"
#include "pzmetopr.h"
#include "pzmetold.h"
#include "descpiez.h"
#include "pilares.h"
#include "placas.h"
#include "tablas.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Versions of the job file from which an item is stored (or, for the old
// forms, up to which).
#define FPIL_V_CARGAS_HORZ 11       // C17
#define FPIL_V_TRANSICION 28        // rr.armadura_transicion and the face split
#define FPIL_V_CALC_VALOR 33        // the f64 of the column's calculation data
#define FPIL_V_SERIES_PERFILES 40   // profiles by reference, no steel start result
#define FPIL_V_PLACA_ANTIGUA 41     // C12 and the obsolete plate result
#define FPIL_V_PLACA 42             // C13 read, res_placa_anclaje
#define FPIL_V_PLACA_AJUSTADA 44    // plates of 42 and 43 are checked against the member
#define FPIL_V_PIEZAS 44            // pieces by the piece library, result kinds as stored
#define FPIL_V_TIPO_TRAMO 45        // C9 and the span kinds
#define FPIL_V_CARGAS_VERT 47       // C18

#define FPIL_BARRAS_ESQUINA 4
#define FPIL_MIN_BARRAS_CIRCULAR 6

// A stored value the record cannot hold: the file is damaged and the rest
// of it would be read out of step, so it is refused as a short file is.
static void exige(bool condicion, FILE *f)
{
    if (!condicion) vio_error_lectura(f);
}

// A count read from the file must fit in what the file still holds, each
// element taking at least `tamanyo` bytes, before its list is allocated.
// Small counts cannot do harm and skip the look at the file.
static void exige_lista(FILE *f, uint16_t n, unsigned tamanyo)
{
    if (n <= 16) return;
    struct stat st;
    long pos = ftell(f);
    if (pos < 0 || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return;
    exige((uint64_t)st.st_size >= (uint64_t)pos + (uint64_t)n * tamanyo, f);
}

// A stored kind outside its values: the internal error, then the file is
// refused (its data for that kind cannot be told apart from what follows).
[[noreturn]] static void tipo_desconocido(FILE *f)
{
    ERROR_INTERNO();
    vio_error_lectura(f);
}

static bool pieza_metalica(const pilar_t *p)
{
    return p->numPlantas > 0 && p->planta != NULL && p->planta[0].pieza != NULL &&
           descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA;
}

// Kind of the first storey's piece; -1 when the column has none.
static int tipo_primera_pieza(const pilar_t *p)
{
    return p->numPlantas > 0 && p->planta != NULL && p->planta[0].pieza != NULL ? descpiez_tipo(p->planta[0].pieza) : -1;
}

static bool de_hormigon(int tipo) { return tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR; }

// ---------------------------------------------------------------- writing

static void graba_tramos(FILE *f, const tramos_pilar_t *t)
{
    bin_graba_ushort(t->numTramos, f);
    for (uint16_t i = 0; t->tramo != NULL && i < t->numTramos; i++) {
        bin_graba_double(t->tramo[i].cota_inferior, f);
        bin_graba_double(t->tramo[i].cota_superior, f);
        bin_graba_ushort((uint16_t)t->tramo[i].tipo_tramo, f);
    }
}

static void graba_calc_tramos(FILE *f, const calc_pilar_t *c, uint16_t numTramos)
{
    ASERTO(c->numTramos == numTramos);
    for (uint16_t i = 0; c->tramo != NULL && i < c->numTramos; i++) {
        const calc_tramo_t *e = &c->tramo[i];
        bin_graba_ulong(e->nudo, f);
        bin_graba_ulong(e->parte, f);
        bin_graba_ushort(e->numPuntosEsf, f);
        bin_graba_long(e->posEsfuerzos, f);
        bin_graba_long(e->posEnvolventes, f);
    }
}

static void graba_barras(FILE *f, const grupo_barras_t *g)
{
    bin_graba_byte(g->numBarras, f);
    if (g->numBarras == 0) return;
    bin_graba_byte(g->indDiam, f);
    bin_graba_double(g->solape, f);
}

static void graba_estribos(FILE *f, const grupo_estribos_t *e)
{
    ASERTO(e->numEstribos >= 1);
    bin_graba_byte(e->numEstribos, f);
    bin_graba_byte(e->indDiam, f);
    bin_graba_double(e->separacion, f);
}

static void graba_transicion(FILE *f, const transicion_cara_t *t)
{
    bin_graba_byte(t->numBarrasPasan, f);
    bin_graba_byte(t->numBarrasAdic, f);
}

static void graba_tramo_result(FILE *f, const tramo_result_t *t, array_t *series)
{
    if (t->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR && t->tipoPil != DESCPIEZ_HORMIGON_CIRCULAR && t->tipoPil != DESCPIEZ_METALICA) {
        ERROR_INTERNO();
        return;
    }
    bin_graba_ushort((uint16_t)t->tipoPil, f);
    // A span with no reinforcement stores its first flag alone.
    bin_graba_bool(t->insuficiente ? CIERTO : FALSO, f);
    if (t->insuficiente) return;
    bin_graba_bool(t->continua ? CIERTO : FALSO, f);
    if (t->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const armado_rect_t *r = &t->rr;
        ASERTO(r->esq.numBarras == FPIL_BARRAS_ESQUINA);
        ASERTO(r->caraX.numBarras % 2 == 0 && r->caraY.numBarras % 2 == 0);
        graba_barras(f, &r->esq);
        graba_barras(f, &r->caraX);
        graba_barras(f, &r->caraY);
        bin_graba_bool(r->armadura_transicion ? CIERTO : FALSO, f);
        if (r->armadura_transicion) {
            graba_transicion(f, &r->transCaraXSup);
            graba_transicion(f, &r->transCaraXInf);
            graba_transicion(f, &r->transCaraYIzq);
            graba_transicion(f, &r->transCaraYDer);
        }
        graba_estribos(f, &r->estrR);
        ASERTO_PUNTERO(r->disp_cercos);
        uint16_t barras = (uint16_t)(r->esq.numBarras + r->caraX.numBarras + r->caraY.numBarras);
        if (r->disp_cercos != NULL) tabla_graba_disp_cercos(f, barras, r->disp_cercos);
    } else if (t->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        const armado_circ_t *c = &t->rc;
        ASERTO(c->barras.numBarras >= FPIL_MIN_BARRAS_CIRCULAR);
        graba_barras(f, &c->barras);
        graba_estribos(f, &c->estrC);
        bin_graba_byte(c->numCercosTodaSeccion, f);
        ASERTO_PUNTERO(c->disp_cercos);
        if (c->disp_cercos != NULL) tabla_graba_disp_cercos(f, c->barras.numBarras, c->disp_cercos);
    } else {
        ASERTO_PUNTERO(t->rm.perfil);
        if (t->rm.perfil != NULL) descperf_graba(t->rm.perfil, f, series);
    }
}

void fpil_graba_pilar(FILE *f, const obra_t *obra, uint16_t indice)
{
    ASERTO(indice < obra->numPilares);
    if (indice >= obra->numPilares) return;
    const pilar_t *p = &obra->pilar[indice];
    array_t *series = obra->datosRes.series_perfiles;
    ASERTO_PUNTERO(p->ref);
    // C1..C10: placement, groups and the spans at the start group.
    bin_graba_cadena(p->ref != NULL ? p->ref : "", f);
    bin_graba_ushort(p->punto, f);
    bin_graba_char(p->cimentacion_o_apeo, f);
    bin_graba_double(p->giro, f);
    bin_graba_double(p->desplazamiento_x, f);
    bin_graba_double(p->desplazamiento_y, f);
    bin_graba_ushort((uint16_t)p->fijacion, f);
    bin_graba_ushort(p->gpi, f);
    bin_graba_ushort(p->gpf, f);
    bin_graba_ushort(p->primeraPlanta, f);
    bin_graba_ushort(p->numPlantas, f);
    bin_graba_double(p->cota_inf_apoyo_gpi, f);
    bin_graba_double(p->cota_sup_apoyo_gpi, f);
    bin_graba_ushort((uint16_t)p->tipo_tramo_apoyo_gpi, f);
    graba_tramos(f, &p->tramos_gpi);
    // C11: the storeys.
    for (uint16_t k = 0; p->planta != NULL && k < p->numPlantas; k++) {
        const planta_pilar_t *pp = &p->planta[k];
        for (double c : pp->coef) bin_graba_double(c, f);
        ASERTO_PUNTERO(pp->pieza);
        if (pp->pieza != NULL) descpiez_graba(pp->pieza, series, NULL, f);
        graba_tramos(f, &pp->tramos);
        ASERTO((pp->calc != NULL) == (obra->calculada != 0));
        if (obra->calculada && pp->calc != NULL) graba_calc_tramos(f, pp->calc, pp->tramos.numTramos);
        ASERTO((pp->result != NULL) == (obra->con_resultados != 0));
        if (obra->con_resultados && pp->result != NULL) {
            ASERTO(pp->tramos.numTramos >= 1 && pp->result->numTramos == pp->tramos.numTramos);
            for (uint16_t i = 0; pp->result->tramo != NULL && i < pp->result->numTramos; i++)
                graba_tramo_result(f, &pp->result->tramo[i], series);
        }
    }
    // C13: the base plate of a steel column.
    bool metalica = pieza_metalica(p);
    if (metalica) {
        ASERTO_PUNTERO(p->dat_placa_anclaje);
        datancl_graba(p->dat_placa_anclaje, f);   // NULL: written as no plate, default widths
    }
    // C14: the column's calculation data.
    ASERTO((p->calc != NULL) == (obra->calculada != 0));
    if (obra->calculada && p->calc != NULL) {
        bin_graba_ulong(p->calc->entero_1, f);
        bin_graba_ulong(p->calc->entero_2, f);
        bin_graba_long(p->calc->posArranques, f);
        bin_graba_double(p->calc->modulo_balasto_base, f);
        graba_calc_tramos(f, p->calc, p->tramos_gpi.numTramos);
    }
    // C15: the column's result.
    ASERTO((p->result != NULL) == (obra->con_resultados != 0));
    if (obra->con_resultados && p->result != NULL) {
        const result_pilar_t *r = p->result;
        int tipo = tipo_primera_pieza(p);
        if (de_hormigon(tipo)) {
            ASERTO(r->arranque.tipoPil == tipo);
            graba_tramo_result(f, &r->arranque, series);
        }
        bin_graba_double(r->valor_resultado, f);
        ASERTO(r->numTramos == p->tramos_gpi.numTramos);
        for (uint16_t i = 0; r->tramo != NULL && i < r->numTramos; i++) graba_tramo_result(f, &r->tramo[i], series);
        if (metalica) {
            // results only where a plate is asked for; NULL is written as none
            const BOOL placa = datancl_calcular_placa(p->dat_placa_anclaje);
            ASERTO(placa || r->res_placa_anclaje == NULL);
            resancl_graba(p->dat_placa_anclaje, placa ? r->res_placa_anclaje : NULL, f);
        }
    }
    // C16: label displacements, one entry a foundation-load plan.
    uint16_t planos = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosCargasCim : 0;
    ASERTO(planos == 0 || p->desplRotulos != NULL);
    for (uint16_t i = 0; p->desplRotulos != NULL && i < planos; i++)
        for (double d : p->desplRotulos[i]) bin_graba_double(d, f);
    // C17, C18: the loads.
    const carga_horz_pilar_t *ch = (const carga_horz_pilar_t *)p->cargaHorz;
    bin_graba_ushort(ch != NULL ? p->numCargasHorz : 0, f);
    for (uint16_t i = 0; ch != NULL && i < p->numCargasHorz; i++) {
        bin_graba_ushort((uint16_t)ch[i].direccion, f);
        bin_graba_ushort((uint16_t)ch[i].forma, f);
        bin_graba_ushort(ch[i].cce, f);
        if (ch[i].forma == CARGA_PUNTUAL) {
            bin_graba_double(ch[i].valor, f);
            bin_graba_double(ch[i].cota1, f);
        } else if (ch[i].forma == CARGA_UNIFORME) {
            bin_graba_double(ch[i].valor, f);
            bin_graba_double(ch[i].cota1, f);
            bin_graba_double(ch[i].cota2, f);
        } else {
            ERROR_INTERNO();
        }
    }
    const carga_vert_pilar_t *cv = (const carga_vert_pilar_t *)p->cargaVert;
    bin_graba_ushort(cv != NULL ? p->numCargasVert : 0, f);
    for (uint16_t i = 0; cv != NULL && i < p->numCargasVert; i++) {
        bin_graba_ushort((uint16_t)cv[i].tipo, f);
        if (cv[i].tipo < CARGA_N || cv[i].tipo > CARGA_T) {
            ERROR_INTERNO();
            continue;
        }
        bin_graba_ushort(cv[i].cce, f);
        bin_graba_double(cv[i].valor, f);
    }
}

// ---------------------------------------------------------------- reading

static void lee_tramos(FILE *f, uint16_t version, tramos_pilar_t *t)
{
    t->numTramos = bin_lee_ushort(f);
    exige_lista(f, t->numTramos, 16);
    t->tramo = t->numTramos > 0 ? (tramo_pilar_t *)mem_calloc(t->numTramos, sizeof(tramo_pilar_t)) : NULL;
    for (uint16_t i = 0; i < t->numTramos; i++) {
        t->tramo[i].cota_inferior = bin_lee_double(f);
        t->tramo[i].cota_superior = bin_lee_double(f);
        t->tramo[i].tipo_tramo = version >= FPIL_V_TIPO_TRAMO ? bin_lee_ushort(f) : TRAMO_PILAR_SIN_ASIGNAR;
    }
}

static void lee_calc_tramos(FILE *f, calc_pilar_t *c)
{
    for (uint16_t i = 0; i < c->numTramos; i++) {
        calc_tramo_t *e = &c->tramo[i];
        e->nudo = bin_lee_ulong(f);
        e->parte = bin_lee_ulong(f);
        e->numPuntosEsf = bin_lee_ushort(f);
        e->posEsfuerzos = bin_lee_long(f);
        e->posEnvolventes = bin_lee_long(f);
    }
}

static void lee_barras(FILE *f, grupo_barras_t *g)
{
    g->numBarras = bin_lee_byte(f);
    if (g->numBarras == 0) return;
    g->indDiam = bin_lee_byte(f);
    g->solape = bin_lee_double(f);
}

static void lee_estribos(FILE *f, grupo_estribos_t *e)
{
    e->numEstribos = bin_lee_byte(f);
    exige(e->numEstribos >= 1, f);
    e->indDiam = bin_lee_byte(f);
    e->separacion = bin_lee_double(f);
}

static void lee_transicion(FILE *f, transicion_cara_t *t)
{
    t->numBarrasPasan = bin_lee_byte(f);
    t->numBarrasAdic = bin_lee_byte(f);
}

// The section kind of a span result: as stored from the piece library's
// version on, before it 1 circle, 2 rectangle, 3 steel.
static int32_t lee_tipo_result(FILE *f, uint16_t version)
{
    uint16_t k = bin_lee_ushort(f);
    if (version >= FPIL_V_PIEZAS) {
        if (k == DESCPIEZ_HORMIGON_RECTANGULAR || k == DESCPIEZ_HORMIGON_CIRCULAR || k == DESCPIEZ_METALICA) return k;
    } else {
        if (k == 1) return DESCPIEZ_HORMIGON_CIRCULAR;
        if (k == 2) return DESCPIEZ_HORMIGON_RECTANGULAR;
        if (k == 3) return DESCPIEZ_METALICA;
    }
    tipo_desconocido(f);
}

// One span result.  Files before the profile series name a steel section by
// its index in the old series serie_antigua of the storey's piece (none for
// the start result, whose profile is then dropped).
static void lee_tramo_result(FILE *f, uint16_t version, tramo_result_t *t, array_t *series,
                             antperf_datos_t *antiguas, uint16_t serie_antigua)
{
    t->tipoPil = lee_tipo_result(f, version);
    t->insuficiente = bin_lee_bool(f);
    t->continua = FALSO;
    if (t->insuficiente) return;
    t->continua = bin_lee_bool(f);
    if (t->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        armado_rect_t *r = &t->rr;
        lee_barras(f, &r->esq);
        exige(r->esq.numBarras == FPIL_BARRAS_ESQUINA, f);
        lee_barras(f, &r->caraX);
        lee_barras(f, &r->caraY);
        exige(r->caraX.numBarras % 2 == 0 && r->caraY.numBarras % 2 == 0, f);
        pires_transicion_defecto(t);
        if (version >= FPIL_V_TRANSICION) {
            r->armadura_transicion = bin_lee_bool(f);
            if (r->armadura_transicion) {
                lee_transicion(f, &r->transCaraXSup);
                lee_transicion(f, &r->transCaraXInf);
                lee_transicion(f, &r->transCaraYIzq);
                lee_transicion(f, &r->transCaraYDer);
            }
        }
        lee_estribos(f, &r->estrR);
        uint16_t barras = (uint16_t)(r->esq.numBarras + r->caraX.numBarras + r->caraY.numBarras);
        tabla_lee_disp_cercos(f, barras, &r->disp_cercos);
    } else if (t->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        armado_circ_t *c = &t->rc;
        lee_barras(f, &c->barras);
        exige(c->barras.numBarras >= FPIL_MIN_BARRAS_CIRCULAR, f);
        lee_estribos(f, &c->estrC);
        c->numCercosTodaSeccion = bin_lee_byte(f);
        tabla_lee_disp_cercos(f, c->barras.numBarras, &c->disp_cercos);
    } else if (version >= FPIL_V_SERIES_PERFILES) {
        t->rm.perfil = descperf_lee(f, series, NULL);
    } else {
        ASERTO((serie_antigua != OBRA_NINGUNO) == (antiguas != NULL));
        uint16_t perfil = bin_lee_ushort(f);
        if (serie_antigua != OBRA_NINGUNO && antiguas != NULL)
            t->rm.perfil = perfil_de_tablas_antiguas(series, serie_antigua, perfil, antiguas, 0, 0, 0);
    }
}

static result_pilar_t *lee_result_tramos(FILE *f, uint16_t version, uint16_t numTramos, array_t *series,
                                         antperf_datos_t *antiguas, uint16_t serie_antigua)
{
    result_pilar_t *r = pires_crea(numTramos);
    for (uint16_t i = 0; i < numTramos; i++) lee_tramo_result(f, version, &r->tramo[i], series, antiguas, serie_antigua);
    return r;
}

// The piece of a storey in files before the piece library: a kind, its
// dimensions, and for steel a profile (a reference, or before the profile
// series an old series and profile index) and the transposed flag.
static descpiez_t *lee_pieza_antigua(FILE *f, uint16_t version, array_t *series, antperf_datos_t *antiguas,
                                     uint16_t *serie_antigua)
{
    uint16_t k = bin_lee_ushort(f);
    if (k == 1) return descpiez_crea_hormigon_circular(bin_lee_double(f));
    if (k == 2) {
        double b = bin_lee_double(f);
        return descpiez_crea_hormigon_rectangular(b, bin_lee_double(f));
    }
    if (k != 3) tipo_desconocido(f);
    descpiez_t *pieza = NULL;
    if (version >= FPIL_V_SERIES_PERFILES) {
        descr_perfil_t *perfil = descperf_lee(f, series, NULL);
        BOOL traspuesto = bin_lee_ushort(f) != 0 ? CIERTO : FALSO;
        pieza = descpiez_crea_metalica(perfil, series, traspuesto);
        descperf_libera(&perfil);
    } else {
        uint16_t serie = bin_lee_ushort(f);
        uint16_t indice = bin_lee_ushort(f);
        exige(antiguas != NULL, f);   // a steel piece names the old tables the file holds
        *serie_antigua = serie;
        array_t *s = series;   // the tables of a job file are its series: nothing is added
        miembro_metalico_t *miembro = pzmetold_crea_de_tabla_antigua(&s, serie, indice, antiguas, NULL, NULL, NULL);
        exige(miembro != NULL, f);
        BOOL traspuesto = bin_lee_ushort(f) != 0 ? CIERTO : FALSO;
        pieza = descpiez_crea_metalica(miembro, traspuesto);
    }
    exige(pieza != NULL, f);   // a reference no member takes
    return pieza;
}

// The default plate data of a steel column that the file does not give.
// Without them (base plates not available in this version) the column
// could not be written back: the job is refused, the column named, before
// anything is made of it (the end hook of the job's readers turns the end
// into the refusal; a step that reads the job ends with 4).
static datancl_t *placa_por_defecto(const descpiez_t *pieza, const char *ref)
{
    datancl_t *d = datancl_crea_por_defecto(pieza);
    if (d != NULL) return d;
    const bool activo = obramsg_catalogo_activo() != FALSO;
    if (!activo) obramsg_activa_catalogo();
    aviso_interno("#9602#", FALSO, ref != NULL ? ref : "");
    if (!activo) obramsg_restaura_catalogo();
    error_salir(4);
}

// Warnings of the job being read: the columns whose plate took the default
// steels, named together once the last column is read.
static char s_placas_cambiadas[512];

static void anota_placa_cambiada(const char *ref)
{
    const size_t n = strlen(s_placas_cambiadas);
    if (n + 8 >= sizeof s_placas_cambiadas) return;
    snprintf(s_placas_cambiadas + n, sizeof s_placas_cambiadas - n, "%s%s", n > 0 ? ", " : "",
             ref != NULL ? ref : "");
    if (strlen(s_placas_cambiadas) + 8 >= sizeof s_placas_cambiadas)
        snprintf(s_placas_cambiadas + sizeof s_placas_cambiadas - 8, 8, ", ...");
}

static void avisa_obra(const char *formato, const char *texto)
{
    const bool activo = obramsg_catalogo_activo() != FALSO;
    if (!activo) obramsg_activa_catalogo();
    aviso_interno(formato, FALSO, texto);
    if (!activo) obramsg_restaura_catalogo();
}

// The plate data of a steel column.  Plates of versions 42 and 43 whose
// anchorage is narrower than the member at its start take the defaults.
// *cambiada: the stored steels were no longer the job's.
static datancl_t *lee_placa(FILE *f, uint16_t version, const descpiez_t *pieza, array_t *series, const char *ref,
                            BOOL *cambiada)
{
    *cambiada = FALSO;
    if (version < FPIL_V_PLACA) {
        ASERTO(pieza != NULL && descpiez_piezamet(pieza) != NULL);
        return placa_por_defecto(pieza, ref);
    }
    datancl_t *d = datancl_lee_con_avisos(f, cambiada);
    if (version >= FPIL_V_PLACA_AJUSTADA || datancl_calcular_placa(d)) return d;
    const datancl_anclaje_t *a = d->anclaje;
    const BOOL anclaje = a != NULL ? CIERTO : FALSO;
    ASERTO(anclaje && !a->anchos_por_defecto);
    const double a1 = anclaje ? a->ancho_x_anclaje : 0.0, a2 = anclaje ? a->ancho_y_anclaje : 0.0;
    const miembro_metalico_t *m = descpiez_piezamet(pieza);
    ASERTO_PUNTERO(m);
    if (!anclaje || a->anchos_por_defecto || m == NULL) return d;
    double ancho = 0.0, canto = 0.0;
    pzmetcal_propiedades_en_posicion(m, series, descpiez_traspuesta(pieza), NULL, 0.0, NULL, NULL, &ancho, &canto);
    if (a1 < ancho || a2 < canto) {
        datancl_libera(d);
        d = placa_por_defecto(pieza, ref);
    }
    return d;
}

// The groups and floors of a column must be those of the job read so far.
static void comprueba_grupos(FILE *f, const obra_t *obra, const pilar_t *p)
{
    exige(p->gpi < p->gpf && p->gpf <= obra->numGrupos, f);
    unsigned primera = 0, num = 0;
    for (uint16_t g = 1; g <= p->gpi; g++) primera += obra->grupo[g - 1].numPlantas;
    for (uint16_t g = p->gpi + 1; g <= p->gpf; g++) num += obra->grupo[g - 1].numPlantas;
    exige(primera == p->primeraPlanta && num == p->numPlantas && primera + num <= obra->numPlantas, f);
}

void fpil_lee_pilar(FILE *f, uint16_t version, obra_t *obra, uint16_t indice, antperf_datos_t *antiguas)
{
    ASERTO(indice < obra->numPilares);
    if (indice >= obra->numPilares) return;
    pilar_t *p = &obra->pilar[indice];
    ASERTO(p->ref == NULL && p->planta == NULL && p->calc == NULL && p->result == NULL);
    array_t *series = obra->datosRes.series_perfiles;
    if (indice == 0) s_placas_cambiadas[0] = '\0';

    // C1..C10
    p->ref = bin_lee_cadena(f);
    p->punto = bin_lee_ushort(f);
    exige(obra->puntos != NULL && p->punto < obra->puntos->PunBase.numero, f);
    p->cimentacion_o_apeo = bin_lee_char(f);
    p->giro = bin_lee_double(f);
    p->desplazamiento_x = bin_lee_double(f);
    p->desplazamiento_y = bin_lee_double(f);
    p->fijacion = bin_lee_ushort(f);
    p->gpi = bin_lee_ushort(f);
    p->gpf = bin_lee_ushort(f);
    p->primeraPlanta = bin_lee_ushort(f);
    p->numPlantas = bin_lee_ushort(f);
    comprueba_grupos(f, obra, p);
    if (version == 0) cota_asocia_rango(p->punto, p->gpi, p->gpf, obra->puntos);
    p->cota_inf_apoyo_gpi = bin_lee_double(f);
    p->cota_sup_apoyo_gpi = bin_lee_double(f);
    p->tipo_tramo_apoyo_gpi = version >= FPIL_V_TIPO_TRAMO ? bin_lee_ushort(f) : TRAMO_PILAR_SIN_ASIGNAR;
    lee_tramos(f, version, &p->tramos_gpi);
    p->ejecucion = NULL;

    // C11: the storeys.  The old series of the first storey's steel piece
    // also serves the spans at the start group.
    uint16_t serie_arranque = OBRA_NINGUNO;
    p->planta = p->numPlantas > 0 ? (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t)) : NULL;
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        planta_pilar_t *pp = &p->planta[k];
        for (double &c : pp->coef) c = bin_lee_double(f);
        uint16_t serie_antigua = OBRA_NINGUNO;
        pp->pieza = version >= FPIL_V_PIEZAS ? descpiez_lee(series, NULL, f)
                                             : lee_pieza_antigua(f, version, series, antiguas, &serie_antigua);
        if (k == 0) serie_arranque = serie_antigua;
        // A storey is one section from floor to floor: the column and floor
        // code measure it once (the piece editor makes no other), so a
        // haunched or tapered member here is a file no road of ours writes.
        exige(descpiez_tipo(pp->pieza) != DESCPIEZ_METALICA ||
                  pzmetopr_seccion_constante(descpiez_piezamet(pp->pieza)) == CIERTO,
              f);
        lee_tramos(f, version, &pp->tramos);
        exige(pp->tramos.numTramos >= 1, f);
        if (obra->calculada) {
            pp->calc = pilcalc_crea(pp->tramos.numTramos);
            lee_calc_tramos(f, pp->calc);
        }
        if (obra->con_resultados)
            pp->result = lee_result_tramos(f, version, pp->tramos.numTramos, series, antiguas, serie_antigua);
    }
    bool metalica = pieza_metalica(p);
    const descpiez_t *pieza0 = p->numPlantas > 0 ? p->planta[0].pieza : NULL;

    // C12: the obsolete plate block of version 41.
    bool placa_antigua = false;
    if (version == FPIL_V_PLACA_ANTIGUA) {
        placa_antigua = bin_lee_bool(f) != 0;
        if (placa_antigua) {
            ASERTO(metalica);
            datancl_libera_placa(datancl_lee_placa(f, 0));
        }
    }
    // C13
    BOOL placa_cambiada = FALSO;
    p->dat_placa_anclaje = metalica ? lee_placa(f, version, pieza0, series, p->ref, &placa_cambiada) : NULL;
    if (placa_cambiada) anota_placa_cambiada(p->ref);

    // C14
    if (obra->calculada) {
        calc_pilar_t *c = pilcalc_crea(p->tramos_gpi.numTramos);
        p->calc = c;
        c->entero_1 = bin_lee_ulong(f);
        c->entero_2 = bin_lee_ulong(f);
        c->posArranques = bin_lee_long(f);
        c->modulo_balasto_base = version >= FPIL_V_CALC_VALOR ? bin_lee_double(f) : -1.0;
        lee_calc_tramos(f, c);
    }
    // C15
    if (obra->con_resultados) {
        result_pilar_t *r = pires_crea(p->tramos_gpi.numTramos);
        p->result = r;
        int tipo = tipo_primera_pieza(p);
        if (de_hormigon(tipo)) {
            lee_tramo_result(f, version, &r->arranque, series, NULL, OBRA_NINGUNO);
            exige(r->arranque.tipoPil == tipo, f);
        } else {
            // A steel start keeps no result; older files hold one, dropped.
            if (version < FPIL_V_SERIES_PERFILES) {
                lee_tramo_result(f, version, &r->arranque, series, NULL, OBRA_NINGUNO);
                pires_libera_armado(&r->arranque, series);
            }
            r->arranque = tramo_result_t{};
            r->arranque.tipoPil = DESCPIEZ_METALICA;
            r->arranque.insuficiente = CIERTO;
            r->arranque.continua = FALSO;
        }
        r->valor_resultado = bin_lee_double(f);
        for (uint16_t i = 0; i < r->numTramos; i++)
            lee_tramo_result(f, version, &r->tramo[i], series, antiguas, serie_arranque);
        if (placa_antigua && bin_lee_ushort(f) == 0) resancl_libera_placa(NULL, resancl_lee_placa(NULL, f, 0));
        if (metalica && version >= FPIL_V_PLACA) {
            BOOL descartados = FALSO;
            r->res_placa_anclaje = resancl_lee_con_avisos(p->dat_placa_anclaje, f, &descartados);
            if (placa_cambiada || !datancl_calcular_placa(p->dat_placa_anclaje)) {
                // designed with other steels, or no plate asked for: not valid
                resancl_libera(p->dat_placa_anclaje, r->res_placa_anclaje);
                r->res_placa_anclaje = NULL;
            } else if (descartados) {
                avisa_obra("#9607#", p->ref != NULL ? p->ref : "");
            }
        }
    }
    // C16
    uint16_t planos = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosCargasCim : 0;
    if (planos > 0) {
        p->desplRotulos = (double (*)[6])mem_calloc(planos, sizeof(double[6]));
        for (uint16_t i = 0; i < planos; i++)
            for (double &d : p->desplRotulos[i]) d = bin_lee_double(f);
    }
    // C17
    if (version >= FPIL_V_CARGAS_HORZ) {
        uint16_t n = bin_lee_ushort(f);
        exige_lista(f, n, 6 + 16);
        carga_horz_pilar_t *ch = n > 0 ? (carga_horz_pilar_t *)mem_calloc(n, sizeof(carga_horz_pilar_t)) : NULL;
        p->cargaHorz = ch;
        p->numCargasHorz = n;
        for (uint16_t i = 0; i < n; i++) {
            ch[i].direccion = bin_lee_ushort(f);
            ch[i].forma = bin_lee_ushort(f);
            ch[i].cce = bin_lee_ushort(f);
            if (ch[i].forma != CARGA_PUNTUAL && ch[i].forma != CARGA_UNIFORME) tipo_desconocido(f);
            ch[i].valor = bin_lee_double(f);
            ch[i].cota1 = bin_lee_double(f);
            if (ch[i].forma == CARGA_UNIFORME) ch[i].cota2 = bin_lee_double(f);
        }
    }
    // C18
    if (version >= FPIL_V_CARGAS_VERT) {
        uint16_t n = bin_lee_ushort(f);
        exige_lista(f, n, 4 + 8);
        carga_vert_pilar_t *cv = n > 0 ? (carga_vert_pilar_t *)mem_calloc(n, sizeof(carga_vert_pilar_t)) : NULL;
        p->cargaVert = cv;
        p->numCargasVert = n;
        for (uint16_t i = 0; i < n; i++) {
            cv[i].tipo = bin_lee_ushort(f);
            if (cv[i].tipo < CARGA_N || cv[i].tipo > CARGA_T) tipo_desconocido(f);
            cv[i].cce = bin_lee_ushort(f);
            cv[i].valor = bin_lee_double(f);
        }
    }
    if (indice + 1 == obra->numPilares && s_placas_cambiadas[0] != '\0') {
        avisa_obra("#9606#", s_placas_cambiadas);
        s_placas_cambiadas[0] = '\0';
    }
}
