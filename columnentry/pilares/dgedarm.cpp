// dgedarm.cpp - services on a column's reinforcement records (see dgedarm.h).
#define MODULO_FUENTE "dgedarm (PILARES)"

#include "dgedarm.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "armpilar.h"
#include "cuadtipo.h"
#include "descperf.h"
#include "datmater.h"
#include "dimenpil.h"
#include "obramsg.h"
#include "plat_proceso.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "piezas.h"
#include "placas.h"
#include "tablas.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Message numbers given to texto(), cabecera() and detalle() are looked up in this catalog. The
// brief references of the form #1031# do not pass through here; obramsg_texto() receives them with
// the rest of the assembled text.
#define CATALOGO "/usr/VELK/Q8W/ENTPIL2"

// ---------------------------------------------------------------- one span record

void dgedarm_libera_armado_tramo(const obra_t *obra, tramo_result_t *r)
{
    (void)obra;                    // the profile description owns itself
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    // The record's type decides which of the three parts owns memory, so tipoPil must still match
    // the pointers when this runs. Each pointer is set to NULL afterwards, so releasing the same
    // record twice does nothing the second time.
    switch (r->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // An insuficiente record owns no layout, so a pointer found in it is dropped without being
        // freed.
        if (!r->insuficiente && r->rr.disp_cercos != NULL) tabla_libera_disp_cercos(r->rr.disp_cercos);
        r->rr.disp_cercos = NULL;
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (!r->insuficiente && r->rc.disp_cercos != NULL) tabla_libera_disp_cercos(r->rc.disp_cercos);
        r->rc.disp_cercos = NULL;
        break;
    case DESCPIEZ_METALICA:
        if (!r->insuficiente && r->rm.perfil != NULL) descperf_libera(&r->rm.perfil);
        r->rm.perfil = NULL;
        break;
    default: ERROR_INTERNO();
    }
}

// The copy goes into a zeroed layout of its own, which the span record receiving it then owns and
// releases in dgedarm_libera_armado_tramo().
static disp_cercos_t *copia_cercos(const disp_cercos_t *o)
{
    if (o == NULL) return NULL;
    disp_cercos_t *d = (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t));
    dgtestr_CopiaCercos(d, o);
    return d;
}

// The structure is assigned whole, which carries over the plain values, and then the one pointer
// that matches the type is replaced by a deep copy. The job is used just for its profile series,
// when a steel profile has to be copied.
void dgedarm_copia_armado_tramo(const obra_t *obra, tramo_result_t *destino, const tramo_result_t *origen)
{
    ASERTO(destino != NULL && origen != NULL);
    if (destino == NULL || origen == NULL) return;
    if (origen->insuficiente) {
        *destino = *origen;   // owns nothing
        destino->rr.disp_cercos = destino->rc.disp_cercos = NULL;
        destino->rm.perfil = NULL;
        return;
    }
    // The assignment below overwrites these pointers without freeing them, so a layout or profile
    // still held here would be lost. Callers release the record first, as vacia() does.
    ASERTO(destino->rr.disp_cercos == NULL && destino->rc.disp_cercos == NULL && destino->rm.perfil == NULL);
    *destino = *origen;
    // At this point the pointers are still the source's. They are cleared before the switch so
    // that a type without a copy, or an unknown type, cannot leave both records owning the same
    // memory.
    destino->rr.disp_cercos = destino->rc.disp_cercos = NULL;
    destino->rm.perfil = NULL;
    switch (origen->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: destino->rr.disp_cercos = copia_cercos(origen->rr.disp_cercos); break;
    case DESCPIEZ_HORMIGON_CIRCULAR: destino->rc.disp_cercos = copia_cercos(origen->rc.disp_cercos); break;
    case DESCPIEZ_METALICA:
        if (origen->rm.perfil != NULL) destino->rm.perfil = descperf_copia(origen->rm.perfil, obra->datosRes.series_perfiles);
        break;
    default: ERROR_INTERNO();
    }
}

// Releases what the record owns and zeroes it, keeping the type because release and copy choose
// the owning pointer by it. The result is a record that owns nothing, as
// dgedarm_copia_armado_tramo() requires of its destination.
static void vacia(const obra_t *obra, tramo_result_t *r)
{
    dgedarm_libera_armado_tramo(obra, r);
    const int32_t tipo = r->tipoPil;
    memset(r, 0, sizeof *r);
    r->tipoPil = tipo;
}

// Floors that already have results keep their array and their records' types, and just the
// contents are emptied. Floors without results get a new array with one record per span, typed
// from the floor's piece.
void dgedarm_inicia_resultados_pilar(const obra_t *obra, pilar_t *pilar)
{
    for (uint16_t k = 0; k < pilar->numPlantas; k++) {
        planta_pilar_t *pl = &pilar->planta[k];
        if (pl->result != NULL) {
            for (uint16_t t = 0; t < pl->result->numTramos; t++) vacia(obra, &pl->result->tramo[t]);
        } else {
            pl->result = pires_crea(pl->tramos.numTramos);
            for (uint16_t t = 0; t < pl->result->numTramos; t++) pl->result->tramo[t].tipoPil = descpiez_tipo(pl->pieza);
        }
    }
    // The start record lives inside the column's result holder. A column without a holder does not
    // get one here, and the base-plate results in the holder are left as they are.
    if (pilar->result != NULL) vacia(obra, &pilar->result->arranque);
}

// ---------------------------------------------------------------- snapshot

// A copy of base-plate results, by the base-plate module's copy (the
// schedule's slot); NULL when there are none.
resancl_t *dgedarm_copia_resultados_placa(const datancl_t *datos, const resancl_t *r)
{
    if (r == NULL) return NULL;
    const cuadtipo_servicios_t *s = cuadtipo_servicios();
    // NULL therefore means either no results or no copy function. A caller that must tell them
    // apart tests the slot itself, as the snapshot and the restore do.
    return s->resancl_copia != NULL ? s->resancl_copia(datos, r) : NULL;
}

// The results go first because releasing them takes the plate data as an argument. Both pointers
// end as NULL, so the restore can store new copies in them directly.
void dgedarm_libera_placa(pilar_t *pilar)
{
    if (pilar->result != NULL && pilar->result->res_placa_anclaje != NULL) {
        resancl_libera(pilar->dat_placa_anclaje, pilar->result->res_placa_anclaje);
        pilar->result->res_placa_anclaje = NULL;
    }
    if (pilar->dat_placa_anclaje != NULL) datancl_libera(pilar->dat_placa_anclaje);
    pilar->dat_placa_anclaje = NULL;
}

dgedarm_guarda_t *dgedarm_guarda_pilar(const obra_t *obra, const pilar_t *pilar)
{
    const resancl_t *rp = pilar->result != NULL ? pilar->result->res_placa_anclaje : NULL;
    // Tested before anything is allocated, so the refusal has nothing to undo.
    if (rp != NULL && cuadtipo_servicios()->resancl_copia == NULL) return NULL;   // could not be given back
    dgedarm_guarda_t *g = (dgedarm_guarda_t *)mem_calloc(1, sizeof(dgedarm_guarda_t));
    g->numPlantas = pilar->numPlantas;
    // A column with no floors still gets an array of one entry, which avoids a request for zero
    // bytes.
    g->planta = (planta_pilar_t *)mem_calloc(pilar->numPlantas > 0 ? pilar->numPlantas : 1, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < pilar->numPlantas; k++) {
        const planta_pilar_t &o = pilar->planta[k];
        planta_pilar_t &d = g->planta[k];
        // The assignment also copies the pointers. The piece and the results are replaced by
        // copies just below, but calc and tramos.tramo still point to the column's own arrays: the
        // snapshot does not own them, and dgedarm_libera_guarda() does not free them.
        d = o;
        d.pieza = o.pieza != NULL ? descpiez_copia(o.pieza, obra->datosRes.series_perfiles) : NULL;
        d.result = NULL;
        if (o.result != NULL) {
            d.result = pires_crea(o.result->numTramos);
            for (uint16_t t = 0; t < o.result->numTramos; t++)
                dgedarm_copia_armado_tramo(obra, &d.result->tramo[t], &o.result->tramo[t]);
        }
    }
    if (pilar->result != NULL) {
        // The start record is stored by value, so a zeroed one could not show that the column had
        // no result holder. This flag records it, and the restore compares it with the column.
        g->con_arranque = CIERTO;
        dgedarm_copia_armado_tramo(obra, &g->arranque, &pilar->result->arranque);
    }
    if (pilar->dat_placa_anclaje != NULL) g->dat_placa_anclaje = datancl_copia(pilar->dat_placa_anclaje);
    g->res_placa_anclaje = dgedarm_copia_resultados_placa(pilar->dat_placa_anclaje, rp);
    return g;
}

// Works in two stages: first every count and holder is compared with nothing touched, then the
// column's contents are replaced. Pieces, span records and plate data are copied out of the
// snapshot, not moved, so it stays with its owner, who still has to free it.
BOOL dgedarm_restaura_pilar(const obra_t *obra, pilar_t *pilar, const dgedarm_guarda_t *g)
{
    ASERTO(g != NULL && g->numPlantas == pilar->numPlantas);
    if (g == NULL || g->numPlantas != pilar->numPlantas) return FALSO;
    // Both sides must have a result holder or both must lack one, since the restore neither
    // creates nor removes it.
    if ((g->con_arranque != FALSO) != (pilar->result != NULL)) return FALSO;
    if (g->res_placa_anclaje != NULL && cuadtipo_servicios()->resancl_copia == NULL) return FALSO;
    for (uint16_t k = 0; k < pilar->numPlantas; k++) {
        const planta_pilar_t &s = g->planta[k], &p = pilar->planta[k];
        // Span counts and the presence of results must agree floor by floor. The second stage
        // relies on this: it copies into the column's existing arrays without checking their sizes
        // again.
        const BOOL iguales = s.tramos.numTramos == p.tramos.numTramos && (s.result == NULL) == (p.result == NULL) &&
                             (s.result == NULL || s.result->numTramos == p.result->numTramos);
        ASERTO(iguales);
        if (!iguales) return FALSO;
    }
    // the snapshot matches: the column takes it
    dgedarm_libera_placa(pilar);
    for (uint16_t k = 0; k < pilar->numPlantas; k++) {
        planta_pilar_t &p = pilar->planta[k];
        const planta_pilar_t &s = g->planta[k];
        // The piece is freed before the assignment below, which overwrites the pointer to it.
        if (p.pieza != NULL) descpiez_libera(p.pieza, obra->datosRes.series_perfiles);
        // The column's own arrays are set aside because p = s would replace their pointers with
        // the snapshot's. They are put back right after it.
        result_pilar_t *propio = p.result;
        calc_pilar_t *calc = p.calc;
        tramo_pilar_t *tramos = p.tramos.tramo;
        p = s;
        p.result = propio;
        p.calc = calc;                    // the column keeps its own arrays
        p.tramos.tramo = tramos;
        // When both pointers are the same array there is nothing to copy, and memcpy does not
        // allow overlapping blocks. The size fits because the span counts were found equal above.
        if (tramos != NULL && s.tramos.tramo != NULL && tramos != s.tramos.tramo)
            memcpy(tramos, s.tramos.tramo, sizeof(tramo_pilar_t) * s.tramos.numTramos);
        p.pieza = s.pieza != NULL ? descpiez_copia(s.pieza, obra->datosRes.series_perfiles) : NULL;
        // If the column has results here, the snapshot has them too, with the same number of
        // spans, so s.result needs no test of its own.
        for (uint16_t t = 0; propio != NULL && t < propio->numTramos; t++) {
            // Emptied first because the copy overwrites the pointers without freeing them.
            vacia(obra, &propio->tramo[t]);
            dgedarm_copia_armado_tramo(obra, &propio->tramo[t], &s.result->tramo[t]);
        }
    }
    if (pilar->result != NULL) {
        vacia(obra, &pilar->result->arranque);
        dgedarm_copia_armado_tramo(obra, &pilar->result->arranque, &g->arranque);
    }
    // dgedarm_libera_placa() has already cleared the column's plate data and results, so these
    // assignments lose nothing. Without plate data in the snapshot the column is left with none.
    if (g->dat_placa_anclaje != NULL) pilar->dat_placa_anclaje = datancl_copia(g->dat_placa_anclaje);
    if (pilar->result != NULL)
        pilar->result->res_placa_anclaje = dgedarm_copia_resultados_placa(g->dat_placa_anclaje, g->res_placa_anclaje);
    return CIERTO;
}

// Takes the address of the caller's pointer so that it can be set to NULL; a second call then
// returns at once.
void dgedarm_libera_guarda(const obra_t *obra, dgedarm_guarda_t **guarda)
{
    if (guarda == NULL || *guarda == NULL) return;
    dgedarm_guarda_t *g = *guarda;
    for (uint16_t k = 0; k < g->numPlantas; k++) {
        planta_pilar_t &p = g->planta[k];
        if (p.result != NULL) {
            // What each record owns is released before the array holding the records. The release
            // sets the pointers to NULL, so pires_libera_planta() receives records that own
            // nothing.
            for (uint16_t t = 0; t < p.result->numTramos; t++) dgedarm_libera_armado_tramo(obra, &p.result->tramo[t]);
            pires_libera_planta(p.result, obra->datosRes.series_perfiles);
        }
        if (p.pieza != NULL) descpiez_libera(p.pieza, obra->datosRes.series_perfiles);
    }
    mem_free(g->planta);
    if (g->con_arranque) dgedarm_libera_armado_tramo(obra, &g->arranque);
    // Results before data, because releasing the results needs the plate data.
    if (g->res_placa_anclaje != NULL) resancl_libera(g->dat_placa_anclaje, g->res_placa_anclaje);
    if (g->dat_placa_anclaje != NULL) datancl_libera(g->dat_placa_anclaje);
    mem_free(g);
    *guarda = NULL;
}

// ---------------------------------------------------------------- warnings of a floor

static const char *texto(uint16_t n)
{
    // A missing text becomes a valid string, because the callers append it to a std::string or
    // build one from it, which NULL would break.
    const char *t = msg_texto(CATALOGO, n);
    return t != NULL ? t : "";
}

static void cabecera(std::string &s, uint16_t n)
{
    s += "\x03\x0d";
    s += texto(n);
    s += "\x03\xff\n";
}

// The detail of a text that carries one or two numbers.
static void detalle(std::string &s, uint16_t n, double a, double b = 0.0)
{
    // the catalog's text is the format
    const std::string formato = std::string(texto(n)) + "\n";
    // The first call just measures and the second writes into a buffer of that length plus the
    // terminator, which resize then drops. Both arguments are doubles, so the catalog text must
    // use floating-point conversions, two at most; a text with one ignores b. A negative length,
    // meaning a formatting error, adds nothing.
    const int len = snprintf(NULL, 0, formato.c_str(), a, b);
    if (len > 0) {
        std::string t((size_t)len + 1, '\0');
        snprintf(&t[0], t.size(), formato.c_str(), a, b);
        t.resize((size_t)len);
        s += t;
    }
}

// Collects the warnings into one string: slenderness of this floor's spans, sometimes of the floor
// above, then section proportions, then maximum reinforcement. The string passes through
// obramsg_texto() at the end, whether brief or full.
char *dgedarm_texto_avisos_planta(const obra_t *obra, const pilar_t *pilar, uint16_t planta, BOOL breve)
{
    ASERTO(planta >= 1 && planta <= obra->numPlantas);
    if (planta < 1 || planta > obra->numPlantas) return NULL;
    // Turns the job's floor, counted from 1, into the column's own index, counted from 0. With
    // primeraPlanta 1, job floor 4 gives 4 - 1 - 1 = 2, the column's third floor. The signed type
    // lets a floor below the column come out negative and be refused.
    const int ip = (int)planta - 1 - pilar->primeraPlanta;
    ASERTO(ip >= 0 && ip < pilar->numPlantas);
    if (ip < 0 || ip >= pilar->numPlantas) return NULL;
    const planta_pilar_t *pl = &pilar->planta[ip];
    const int tipo = descpiez_tipo(pl->pieza);
    if (tipo == DESCPIEZ_METALICA) return NULL;
    ASERTO(tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR);
    const int32_t norma = DatMater.normaHorm;
    ASERTO(norma >= 1 && norma <= 7);
    if (norma < 1 || norma > 7) return NULL;
    std::string s;
    const uint16_t n = obtramo_num_tramos(pilar);
    // the spans of this floor
    std::vector<uint16_t> tramos;
    for (uint16_t t = 0; t < n; t++) {
        int p;
        obtramo_planta_y_tramo(pilar, t, &p, NULL);
        // Spans below the column's first floor have a negative index and are counted with floor 0,
        // so their slenderness is checked there too.
        if ((p < 0 ? 0 : p) == ip) tramos.push_back(t);
    }
    ASERTO(!tramos.empty());
    BOOL excede = FALSO, dentro = CIERTO;
    for (uint16_t t : tramos) {
        double Lx, Ly, h;
        dimenpil_geometria_tramo(obra, pilar, t, &Lx, &Ly, &h, NULL, NULL);
        BOOL flag;
        // A false return means the maximum slenderness is exceeded, which settles the outcome and
        // ends the loop. A false flag means just the lower limit is passed; the loop goes on,
        // since a later span may still exceed the maximum.
        if (!dimenpil_esbeltez_pieza(norma, pl, Lx, Ly, &flag)) {
            excede = CIERTO;
            break;
        }
        if (!flag) dentro = FALSO;
    }
    if (excede) {
        if (breve) s += "#1031#";
        else {
            cabecera(s, 1032);
            detalle(s, 1033, armpilar_esbeltez_maxima(norma));
        }
    } else if (!dentro) {
        if (breve) s += "#1584#";
        else {
            cabecera(s, 1585);
            detalle(s, 1586, armpilar_esbeltez_limite_fluencia(norma));
        }
        // Reached when this floor passes the lower limit but not the maximum. The lowest span of
        // the floor above is then checked as well, with its own piece, and has its own pair of
        // warnings.
        if (ip + 1 < pilar->numPlantas) {
            const planta_pilar_t *sup = &pilar->planta[ip + 1];
            // Spans are numbered from the bottom up, so the one after this floor's last belongs to
            // the floor above: for spans 2 and 3 it is span 4. The list cannot be empty here,
            // because dentro becomes FALSO just inside the loop over it.
            const uint16_t t = (uint16_t)(tramos.back() + 1);
            double Lx, Ly, h;
            dimenpil_geometria_tramo(obra, pilar, t, &Lx, &Ly, &h, NULL, NULL);
            BOOL flag;
            if (!dimenpil_esbeltez_pieza(norma, sup, Lx, Ly, &flag)) {
                if (breve) s += "#1037#";
                else {
                    cabecera(s, 1038);
                    detalle(s, 1033, armpilar_esbeltez_maxima(norma));
                }
            } else if (!flag) {
                if (breve) s += "#1587#";
                else {
                    cabecera(s, 1588);
                    detalle(s, 1586, armpilar_esbeltez_limite_fluencia(norma));
                }
            }
        }
    }
    if (norma == 5 && tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const double x = descpiez_hdim_x(pl->pieza), y = descpiez_hdim_y(pl->pieza);
        // The longer side is compared with five times the shorter, whichever axis it lies on. With
        // a short side of 0.25, a long side of 1.30 exceeds 1.25 and is reported, while exactly
        // 1.25 is not.
        if (std::max(x, y) > 5 * std::min(x, y)) {
            if (breve) s += "#1034#";
            else {
                cabecera(s, 1896);
                s += texto(1897);
                s += "\n";
            }
        }
    }
    uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
    for (uint16_t t : tramos) {
        dimenpil_materiales_tramo(obra, pilar, t, &indHorm, &indAcero, &indHorSup);
        const tramo_result_t *r = obtramo_resultado(pilar, t);
        // Spans without a usable result are passed over, as are records whose type differs from
        // the floor's present piece, since their bars do not describe that section.
        if (r == NULL || r->insuficiente || r->tipoPil != tipo) continue;
        if (!dimenpil_cuantia_maxima_excedida(pl, NULL, indHorm, indAcero, r, obra)) continue;
        double mec, geo;
        dimenpil_cuantias_maximas(indHorm, indAcero, &mec, &geo);
        if (breve) s += "#931#";
        else {
            cabecera(s, 932);
            // The limits are fractions shown as percentages: 0.04 is printed as 4.
            detalle(s, norma == 2 ? 1613 : 933, mec * 100, geo * 100);
        }
        // One warning is enough for the floor; its figures come from the first span that exceeds
        // the limit.
        break;
    }
    if (s.empty()) return NULL;
    char *e = obramsg_texto(s.c_str());
    // The expanded text has its own release function, so the caller gets a duplicate to free with
    // cad_libera. If the expansion returns NULL, the unexpanded text is handed out instead.
    char *r = cad_duplica(e != NULL ? e : s.c_str());
    if (e != NULL) msg_libera(e);
    return r;
}

// ---------------------------------------------------------------- span levels of a floor

void dgedarm_lineas_tramos_planta(const obra_t *obra, const pilar_t *pilar, uint16_t indPlanta, char ***lineas,
                                  int32_t *numLineas, const char *formato, uint16_t *numTramos)
{
    ASERTO(indPlanta < pilar->numPlantas);
    // An index out of range leaves the lines and *numTramos untouched.
    if (indPlanta >= pilar->numPlantas) return;
    std::vector<uint16_t> tramos;   // bottom up
    const uint16_t n = obtramo_num_tramos(pilar);
    for (uint16_t t = 0; t < n; t++) {
        int p;
        obtramo_planta_y_tramo(pilar, t, &p, NULL);
        if (p == indPlanta || (indPlanta == 0 && p < 0)) tramos.push_back(t);
    }
    // The floor's own spans, plus those below the first floor when the index is 0: with 2 and 1 of
    // them, 3 lines are expected.
    const size_t esperados = pilar->planta[indPlanta].tramos.numTramos + (indPlanta == 0 ? pilar->tramos_gpi.numTramos : 0);
    ASERTO(tramos.size() == esperados);
    // Runs backwards to list the top span first. The test comes before the decrement takes effect,
    // so a size of 3 visits 2, 1 and 0, and an empty list never wraps the unsigned counter.
    for (size_t k = tramos.size(); k-- > 0;) {
        double abajo, arriba;
        obtramo_cotas(obra, pilar, tramos[k], NULL, &abajo, &arriba, NULL);
        char *l = cad_formato(formato, abajo, arriba);
        cad_anyade_linea_msg(lineas, l, numLineas);
        cad_libera(l);
    }
    if (numTramos != NULL) *numTramos = (uint16_t)tramos.size();
}

// ---------------------------------------------------------------- diameter lists

uint16_t *dgedarm_diametros_lista(const tab_diametros_pil_t *diametros, uint16_t indDiam, uint16_t *numero,
                                  BOOL incluir)
{
    std::vector<uint16_t> v;
    for (uint16_t i = 0; diametros != NULL && i < diametros->numDiams; i++) v.push_back(diametros->diam[i].indDiam);
    // The list is sorted just when the diameter is added, so positions may then differ from the
    // table's. With table 3, 5, 8 and diameter 6 the list is 3, 5, 6, 8: index 8 is at position 3
    // here, but dgedarm_posicion_diametro() gives 2.
    if (incluir && std::find(v.begin(), v.end(), indDiam) == v.end()) {
        v.push_back(indDiam);
        std::sort(v.begin(), v.end());
    }
    *numero = (uint16_t)v.size();
    // At least one element is allocated, so an empty list still gives the caller an array to free.
    uint16_t *r = (uint16_t *)mem_calloc(v.size() > 0 ? v.size() : 1, sizeof(uint16_t));
    for (size_t i = 0; i < v.size(); i++) r[i] = v[i];
    return r;
}

uint16_t dgedarm_posicion_diametro(const tab_diametros_pil_t *diametros, uint16_t indDiam)
{
    for (uint16_t i = 0; diametros != NULL && i < diametros->numDiams; i++)
        if (diametros->diam[i].indDiam == indDiam) return i;
    return USHRT_MAX;
}

BOOL dgedarm_unifica_solapes_tramo(const char *ref, tramo_result_t *r, int32_t tramo)
{
    ASERTO_PUNTERO(r);
    if (r == NULL || r->insuficiente || r->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR) return CIERTO;
    grupo_barras_t *g[3] = {&r->rr.esq, &r->rr.caraX, &r->rr.caraY};
    static const char *const nombres[3] = {"Esquina", "Cara X", "Cara Y"};
    static const int pares[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const bool prueba = plat_entorno_definido("ENPRUEBA") != 0;
    BOOL resuelto = CIERTO;
    // The exact comparison works because -1.0 is a marker that is assigned, not a computed length.
    // The answer is settled here, before the pairs, and unifying settled laps does not alter it.
    for (const grupo_barras_t *x : g)
        if (x->numBarras > 0 && x->solape == -1.0) resuelto = FALSO;
    // The order of the pairs lets the largest lap reach all groups of equal diameter. Laps 40, 50,
    // 60 for corners, X and Y become 50, 50, 60, then 60, 50, 60, and the third pair raises X to
    // 60.
    for (const auto &p : pares) {
        grupo_barras_t *a = g[p[0]], *b = g[p[1]];
        if (a->numBarras == 0 || b->numBarras == 0 || a->indDiam != b->indDiam || a->solape == b->solape) continue;
        // A pair with a lap still to compute is skipped, but the others are still unified. With
        // corners at -1.0, X at 40 and Y at 60, all of one diameter, both faces become 60 and the
        // function still returns FALSO.
        if (a->solape == -1.0 || b->solape == -1.0) continue;
        if (prueba) {
            if (tramo < 0)
                aviso_interno("Longitudes de solape diferentes en el pilar %s, arranque, %s=%g, %s=%g", FALSO,
                              ref != NULL ? ref : "", nombres[p[0]], a->solape, nombres[p[1]], b->solape);
            else
                aviso_interno("Longitudes de solape diferentes en el pilar %s, tramo %hu, %s=%g, %s=%g", FALSO,
                              ref != NULL ? ref : "", (unsigned short)tramo, nombres[p[0]], a->solape, nombres[p[1]],
                              b->solape);
            continue;
        }
        a->solape = b->solape = std::max(a->solape, b->solape);
    }
    return resuelto;
}

BOOL dgedarm_lee_num_barras(const char *texto, BOOL circular, uint16_t actual, uint16_t *n)
{
    if (texto == NULL || n == NULL) return FALSO;
    char *resto = NULL;
    // strtol sets errno on overflow but does not clear it on success, so an earlier error would
    // otherwise look like a failure here.
    errno = 0;
    const long v = strtol(texto, &resto, 10);
    if (resto == texto || errno != 0) return FALSO;
    while (*resto == ' ') resto++;
    // Trailing spaces are allowed, anything else after the number is not: "12 " gives 12, while
    // "12a" and "7" are refused. The stored count is refused too, so FALSO can also mean that
    // nothing changed; *n is not written in that case.
    if (*resto != '\0' || v < 0 || v > 99 || v % 2 != 0 || v == (long)actual) return FALSO;
    if (circular && v < 6) return FALSO;
    *n = (uint16_t)v;
    return CIERTO;
}

void dgedarm_pon_num_barras(tramo_result_t *r, int grupo, uint16_t n, BYTE primerDiam)
{
    ASERTO_PUNTERO(r);
    // The upper bound keeps the count within the BYTE it is stored in. Evenness is not tested
    // here; dgedarm_lee_num_barras() does that for typed counts.
    if (r == NULL || n > 99) return;
    grupo_barras_t *g = NULL;
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        ASERTO_TEXTO(grupo == 0 && n >= 6, "grupo == 0 && n >= 6");
        if (grupo != 0 || n < 6) return;
        g = &r->rc.barras;
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        if (grupo != 0 && grupo != 1) {
            ERROR_INTERNO();
            return;
        }
        // The corner bars cannot be chosen as a group, though their lap is reset below.
        g = grupo == 0 ? &r->rr.caraX : &r->rr.caraY;
    } else {
        ERROR_INTERNO();
        return;
    }
    // Must come before the new count is stored, because it tests the old one. A group that already
    // had bars keeps its diameter.
    if (g->numBarras == 0 && n > 0) g->indDiam = primerDiam;
    g->numBarras = (BYTE)n;
    if (n == 0) g->indDiam = 0, g->solape = 0.0;
    // A circular record has a single group, with at least 6 bars at this point, so its lap is
    // reset without a test and the rectangular groups below are not touched.
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        r->rc.barras.solape = -1.0;
        return;
    }
    // All groups with bars are reset, not just the changed one. Until their laps are computed
    // again, dgedarm_unifica_solapes_tramo() returns FALSO for this record. A group just set to 0
    // bars keeps its lap of 0.
    for (grupo_barras_t *x : {&r->rr.esq, &r->rr.caraX, &r->rr.caraY})
        if (x->numBarras > 0) x->solape = -1.0;
}
