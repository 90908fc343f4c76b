// opuniest.cpp - the join-stirrups option (opuniest.h).
#include "opuniest.h"

#include <algorithm>

#include "barra.h"
#include "defmath.h"
#include "dibport.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "opeditor.h"
#include "estribo.h"
#include "opmodest.h"
#include "opselest.h"
#include "portico.h"
#include "rcplinea.h"
#include "bucledlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigdatos.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "vigdatos.h"
#include "vigestr.h"

// Joins two touching stirrup zones of a span into one, driven by two clicks. The first click moves
// the selected zone from barraest to barraest_ant; the second runs opunie_UneIntervalos, which
// checks the pair, builds the joined set, deletes both zones and inserts the new one. Every
// outcome drops the selection, so the option returns to its first prompt after a refusal as well
// as after a join.
#define MODULO_FUENTE "opuniest (PORTICO)"

static opcome_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opcome_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOME_TIPO) : NULL;
}

// The zones are cleared together with the stirrups object they were selected from, so no zone is
// held without it.
static void suelta(opcome_datos_t *d)
{
    d->estribos = NULL;
    d->barraest = d->barraest_ant = NULL;
}

// The tests stop at the first failure, so one box at most is shown: same zone, then different
// spans, then zones that do not touch.
BOOL opunie_SonUnibles(const estribos_t *, const barraest_t *b, const barraest_t *a)
{
    if (be_GetId(b) == be_GetId(a)) {
        di_DlogError("%s", 0, opedit_texto(OPUNIE_TXT_MISMO));
        return FALSO;
    }
    if (be_GetViga(b) != be_GetViga(a)) {
        di_DlogError("%s", 0, opedit_texto(OPUNIE_TXT_TRAMOS));
        return FALSO;
    }
    // The centres tell which zone is on the right, and so which ends must meet. With 0.00 to 1.50
    // held and 1.50 to 4.00 clicked, the centres are 0.75 and 2.75, so the clicked zone's start is
    // compared with the held zone's end, and 1.50 matches.
    const BOOL contiguas = ES_MAYOR_IGUAL(be_GetXZona(b, BE_X_CENTRO), be_GetXZona(a, BE_X_CENTRO))
                               ? SON_IGUALES(be_GetXZona(b, BE_X_INICIO), be_GetXZona(a, BE_X_FIN))
                               : SON_IGUALES(be_GetXZona(b, BE_X_FIN), be_GetXZona(a, BE_X_INICIO));
    if (!contiguas) {
        di_DlogError("%s", 0, opedit_texto(OPUNIE_TXT_SEPARADOS));
        return FALSO;
    }
    return CIERTO;
}

BOOL opunie_UneIntervalos(dlg_portico_t *dlgp, opcome_datos_t *d, vplan_salida_t *salida)
{
    ASERTO(dlgp != NULL && d != NULL && d->estribos != NULL && d->barraest != NULL && d->barraest_ant != NULL);
    if (dlgp == NULL || d == NULL || d->estribos == NULL || d->barraest == NULL || d->barraest_ant == NULL) {
        if (d != NULL) suelta(d);
        return FALSO;
    }
    if (!opunie_SonUnibles(d->estribos, d->barraest, d->barraest_ant)) {
        suelta(d);
        return FALSO;
    }
    const struct estribo *s = be_GetEstribo(d->barraest), *p = be_GetEstribo(d->barraest_ant);
    ASERTO(s->viga == p->viga && s->indSerieVigas == p->indSerieVigas && s->tipo == BARRA_ESTR && p->tipo == BARRA_ESTR);
    if (!(s->viga == p->viga && s->indSerieVigas == p->indSerieVigas && s->tipo == BARRA_ESTR && p->tipo == BARRA_ESTR)) {
        suelta(d);
        return FALSO;
    }
    // Compared now because s and p belong to zones deleted further down. Position and stirrup
    // count are left out, as they follow from the joined length.
    const BOOL iguales = s->num_cercos == p->num_cercos && s->cant_cercos == p->cant_cercos &&
                         s->num_ramas == p->num_ramas && s->cant_ramas == p->cant_ramas && s->ind_diam == p->ind_diam &&
                         s->ind_acero == p->ind_acero &&
                         SON_IGUALES(s->desplEstribosIguales.dl, p->desplEstribosIguales.dl);
    // The zone clicked second gives the values.
    struct estribo *u = (struct estribo *)mem_calloc(1, sizeof *u);
    *u = *s;
    // The structure copy also copied the bar pointer of s; clearing it keeps u from sharing bars
    // with a set about to be deleted.
    u->numBarras = 0;
    u->barra = NULL;
    u->sin_solucion = s->sin_solucion || p->sin_solucion;
    u->marca = FALSO;
    u->modificado = CIERTO;
    // Zones from 0.00 to 1.50 and from 1.50 to 4.00 become 0.00 to 4.00.
    u->dl_org = std::min(s->dl_org, p->dl_org);
    u->dl_ext = std::max(s->dl_ext, p->dl_ext);
    // Needs the new ends, and uses the values copied from the zone clicked second.
    u->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(u, u->dl_org, u->dl_ext);
    ASERTO(u->numEstribosIguales > 0);
    if (u->numEstribosIguales == 0) {
        // Nothing has been inserted yet, so u is still this function's to free and the frame is
        // unchanged.
        vig_libera_estribo(u);
        suelta(d);
        return FALSO;
    }
    est_BorraEstribo(d->estribos, be_GetId(d->barraest));
    est_BorraEstribo(d->estribos, be_GetId(d->barraest_ant));
    // Both zones are gone, so their pointers are cleared before the insertion works on the same
    // record.
    d->barraest = d->barraest_ant = NULL;
    opsele_InsertaEstribo(d, u);
    dibp_recalcula_limites(d->portico);
    dlgp_marca_guardar(opedit_dialogo(), dlgp);
    dlgp_marca_calcular(opedit_dialogo(), dlgp);
    dlgp_repinta(opedit_dialogo());
    // The join is already in the frame, marked and redrawn, so the function answers CIERTO
    // whatever happens in the dialog. The zone is found by the address of its set, since u was
    // handed over without getting its drawn zone back.
    if (!iguales) {
        // The joined zone is the one whose set is u.
        for (uint32_t i = 0; i < est_GetNumEstribos(d->estribos); i++)
            if (be_GetEstribo(est_GetEstribo(d->estribos, i)) == u) d->barraest = est_GetEstribo(d->estribos, i);
        if (d->barraest != NULL) opmode_ModificaIntervalo(dlgp, d, salida);
    }
    suelta(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- receiver */

static int16_t primer_punto(rcpOpc *, vplan_salida_t *, void *, void *datosK, const punto_t *)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL || d->barraest == NULL) return 0;
    ASERTO(d->barraest_ant == NULL);
    d->barraest_ant = d->barraest;
    d->barraest = NULL;
    dlgp_mensaje(opedit_dialogo(), opedit_texto(OPUNIE_TXT_SEGUNDO));
    return 1;
}

static int16_t segundo_punto(rcpOpc *, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL || d->barraest == NULL) return 0;
    // The result is not needed: joined or refused, the selection has been dropped and the first
    // prompt applies.
    opunie_UneIntervalos(d->dlg, d, salida);
    dlgp_mensaje(opedit_dialogo(), opedit_texto(OPUNIE_TXT_PROMPT));
    return 1;
}

static void dibuja_linea(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *, const punto_t *punto,
                         int16_t borrar)
{
    opcome_dibuja_seleccion(datos, datosK, salida, punto, borrar);
}

static int16_t escape_punto(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    // Forgets the zone of the first click, so the next click starts a new pair.
    opcome_datos_t *d = datos_de(datosK);
    if (d != NULL) suelta(d);
    dlgp_mensaje(opedit_dialogo(), opedit_texto(OPUNIE_TXT_PROMPT));
    return 1;
}

rcpOpc *opunie_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    // Zeroed, so no zone is selected at the start; opcome_libera frees the record with the
    // receiver.
    opcome_datos_t *d = (opcome_datos_t *)mem_calloc(1, sizeof *d);
    d->dlg = dlgp;
    return rcplinea_Crear(identificador, dgen_crea(d, OPCOME_TIPO), opcome_inicio, opcome_fin, opcome_captura,
                          primer_punto, segundo_punto, opcome_dibuja_seleccion, dibuja_linea, opcome_no_terminar,
                          escape_punto, opcome_libera);
}
